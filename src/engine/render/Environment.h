#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// A gradient from the fog's colour at the very horizon, through `horizon`, up to `zenith`.
struct Sky {
    Color zenith = Rgb(0x2b8cf2);
    Color horizon = Rgb(0x8fd6ff);
    Color cloudColor = kWhite;
    int clouds = 14;
    int stars = 0;

    bool operator==(const Sky&) const = default;
};

/// One sun, light from the sky above and from the ground below, and fog. As it stands, it is clear studio light.
struct Lighting {
    Color sunColor = Rgb(0xfff6e5);
    /// At 1 a face turned to the sun shows about its own colour.
    float sunIntensity = 1;
    /// Euler angles of the way the light travels.
    Vec3 sunAngles{50, 30, 0};
    Color skyAmbient = Rgb(0xa9b2c6);
    Color groundAmbient = Rgb(0x7a7470);
    /// How dark blob shadows are, 0..1.
    float shadowStrength = 0.7f;
    Color fogColor = Rgb(0xcdeeff);
    /// Fog sets in at 0.5 / density and hides everything from 2 / density on.
    float fogDensity = 0;
};

/// The scene's sky and light. The one enabled last is in force.
class Environment : public Component {
public:
    /// Null when the scene has none; it is then drawn with the defaults.
    static Environment* Current();

    Sky sky;
    Lighting lighting;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantorq
