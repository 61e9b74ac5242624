#include "meta/offers/ModAdManager.h"

#include "engine/platform/WallClock.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

void ModAdManager::Awake() {
    if (!instance) instance = this;
}

void ModAdManager::Start() {
    // Reading the clock for the first time sets it going.
    PreferenceManager::GetDateTime();
    PreferenceManager::GetTimeSpan();
}

void ModAdManager::Repeat() {
    if (std::exchange(timeFlow_, true)) return;
    PreferenceManager::SetDateTime(WallClock::Now());
    PreferenceManager::SetTimeSpan({});
}

}  // namespace vantorq
