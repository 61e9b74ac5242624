/*
 * Builds the sky as one mesh and keeps it until its look changes. Build lays down the gradient,
 * then stars, sun and clouds; what comes later covers what came before, so the order of these
 * steps matters.
 */
#include "engine/render/SkyDome.h"

#include "engine/core/Random.h"
#include "engine/render/mesh/MeshBuilder.h"

namespace vantorq {
namespace {

constexpr int kSides = 12;
/// Degrees above the horizon.
constexpr float kHazeTop = 8, kGradientTop = 30;
// SkyColor changes slope at 8 and 30 degrees, so bands must end there for a plain blend across
// each quad to follow it.
constexpr float kBands[] = {1, kHazeTop, kGradientTop, 60, 90};

// At 4.5 degrees the colour is halfway from fog to horizon, at 19 halfway from horizon to zenith.
Color SkyColor(const Sky& sky, Color fog, float elevation) {
    if (elevation < kHazeTop) return Lerp(fog, sky.horizon, InverseLerp(kBands[0], kHazeTop, elevation));
    return Lerp(sky.horizon, sky.zenith, InverseLerp(kHazeTop, kGradientTop, elevation));
}

Vec3 Toward(float elevation, float bearing) {
    return FromEuler(-elevation, bearing, 0) * kForward;
}

/// A row of humps on a flat base, in the plane z = 1.
void AddCloud(MeshBuilder& mesh, Rng& rng, float size) {
    constexpr int kArcSteps = 7;
    const int humps = rng.Range(3, 6);
    for (int hump = 0; hump < humps; ++hump) {
        // The sine makes the middle humps biggest: of three, the outer ones get 0.575 of the size
        // and the middle one 0.9, before the random factor.
        const float along = (hump + 0.5f) / humps;
        const float radius = size * (0.25f + 0.65f * std::sin(kPi * along)) * rng.Range(0.75f, 1.15f);
        Ring arc;
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = kPi * step / kArcSteps;
            arc.emplace_back((along - 0.5f) * humps * size * 0.8f + radius * std::cos(angle),
                             0.85f * radius * std::sin(angle), 1);
        }
        mesh.Polygon(arc);
    }
}

}  // namespace

const MeshPtr& SkyDome::MeshFor(const Sky& sky, const Lighting& lighting) {
    const Look look{sky, lighting.fogColor, lighting.sunColor, lighting.sunAngles};
    if (!mesh_ || look != look_) {
        look_ = look;
        // The look is captured by value, since the mesh may be built after this call has returned.
        mesh_ = Mesh::From([look](MeshBuilder& mesh) { Build(mesh, look); });
    }
    return mesh_;
}

void SkyDome::Build(MeshBuilder& mesh, const Look& look) {
    const auto colorAt = [&](float elevation) { return SkyColor(look.sky, look.fog, elevation); };
    for (size_t band = 1; band < std::size(kBands); ++band) {
        const float low = kBands[band - 1], high = kBands[band], step = 360.f / kSides;
        mesh.Paint(colorAt(low)).Around(kUp, kSides, [&] {
            mesh.GradientQuad(Toward(low, 0), Toward(low, step), Toward(high, step), Toward(high, 0), colorAt(high));
        });
    }

    Rng rng;
    for (int star = 0; star < look.sky.stars; ++star) {
        const float elevation = rng.Range(kHazeTop, 50.f);
        const Vec3 place = Toward(elevation, rng.Range(0.f, 360.f));
        mesh.Paint(Lerp(colorAt(elevation), kWhite, rng.Range(0.5f, 1.f)));
        mesh.Disc(place, -place, rng.Range(0.0015f, 0.003f), 4);
    }

    // The angles say where the light goes, so the sun stands the opposite way.
    const Vec3 sun = FromEuler(look.sunAngles) * -kForward;
    // For a unit vector, the arcsine of y is the elevation. A sun below the horizon counts as 0.
    const Color behindSun = colorAt(Degrees(std::asin(Clamp01(sun.y))));
    // A wide, faint halo first, then the bright disc over it.
    mesh.Paint(Lerp(behindSun, look.sun, 0.35f)).Disc(sun, -sun, 0.085f, 24);
    mesh.Paint(Lerp(look.sun, kWhite, 0.5f)).Disc(sun, -sun, 0.06f, 24);

    // Twice as many as asked for fill the whole round; a camera in portrait sees only a narrow slice of it.
    const int clouds = look.sky.clouds * 2;
    for (int cloud = 0; cloud < clouds; ++cloud) {
        // Steps of 0.618 keep neighbours at different heights: 0, 0.618, 0.236, 0.854. Higher
        // clouds are also larger and closer to their own colour.
        const float height = Repeat(cloud * 0.618f, 1), elevation = Lerp(5, 24, height);
        mesh.Paint(Lerp(colorAt(elevation), look.sky.cloudColor, Lerp(0.6f, 0.95f, height)));
        // Each cloud lies at random within its own slice of the round, so they do not all bunch
        // up.
        mesh.At({}, {-elevation, (cloud + rng.Value()) * 360 / clouds, 0},
                [&] { AddCloud(mesh, rng, Lerp(0.025f, 0.05f, height)); });
    }
}

}  // namespace vantorq
