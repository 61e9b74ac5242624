#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorq {

/// What the game reads of the geolocation service's answer. The member's name is the service's.
struct GeoLocation {
    std::string geoplugin_countryCode = "US";
};

/// Asks a web service, once a scene, which country the player is in.
class GeoPluginManager : public Component {
public:
    static inline Ref<GeoPluginManager> instance;

    /// Scheme and host, such as "https://example.org". While it is empty nothing is sent.
    std::string host;
    GeoLocation geoLocation;

private:
    void Awake() override;

    Routine UpdateData();
    void ReadAnswer(const std::string& json);
};

}  // namespace vantorq
