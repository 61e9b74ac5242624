/*
 * Sends one request on waking, polls it once a frame and stores the resulting country code, with
 * the default standing in until a usable answer replaces it.
 */
#include "meta/profile/GeoPluginManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

void GeoPluginManager::Awake() {
    if (!instance) instance = this;
    StartRoutine(UpdateData());
}

Routine GeoPluginManager::UpdateData() {
    if (!host.empty()) {
        const HttpRequest request(host + "/json.gp");
        while (!request.IsDone()) co_await NextFrame();
        if (const auto answer = request.Body()) ReadAnswer(*answer);
    }
    // This runs after a failed request or with an empty host too, so the preference then receives
    // the default code.
    PreferenceManager::SetPlayerCountryCode(geoLocation.geoplugin_countryCode);
}

void GeoPluginManager::ReadAnswer(const std::string& json) {
    try {
        // Malformed text, a missing key and a value that is not a string all throw, and the code
        // held so far stays.
        const auto code = nlohmann::json::parse(json).at("geoplugin_countryCode").get<std::string>();
        if (!code.empty()) geoLocation.geoplugin_countryCode = code;
    } catch (const nlohmann::json::exception& error) {
        Log::Info("The geolocation answer names no country: {}", error.what());
    }
}

}  // namespace vantorq
