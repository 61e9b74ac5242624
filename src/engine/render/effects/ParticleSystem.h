#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/effects/ParticleShape.h"

namespace vantorq {

/// Emits sprites along its node's +z. A particle only remembers its birth; where it is now is worked out when it is
/// drawn, so an effect that nobody sees costs next to nothing. Deactivating the node clears and stops it.
class ParticleSystem : public Effect {
public:
    /// Each particle draws its own value: `size = {0.2f, 0.5f}`, or `size = 1`.
    struct Range {
        constexpr Range(float value = 0) : min(value), max(value) {}
        constexpr Range(float low, float high) : min(low), max(high) {}

        float min, max;
    };

    struct Burst {
        int count = 0;
        /// Seconds into each run.
        float time = 0;
    };

    enum class Emitter {
        /// From a disc of `radius`, up to `coneAngle` off +z.
        Cone,
        /// From within `radius`, outward.
        Sphere,
        /// From within `boxSize`, along +z.
        Box,
        /// From a level circle of `radius`, outward.
        Circle
    };

    /// These three also reach the systems below this one. Playing one that is already emitting changes nothing.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    void SetPlaying(bool play) { play ? Play() : Stop(); }
    /// Emits at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(SpriteBatch& batch) const override;

    // When it emits.
    /// Plays whenever the node is activated.
    bool playOnAwake = true;
    bool looping = true;
    /// Seconds of one run.
    float duration = 1;
    float rateOverTime = 0;
    /// Particles for each unit that the node travels.
    float rateOverDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;
    /// Runs through a pause.
    bool unscaledTime = false;

    // Where particles start. Lengths and sizes scale with the node.
    Emitter emitter = Emitter::Cone;
    float radius = 0;
    float coneAngle = 15;
    Vec3 boxSize{1};
    /// Particles stay behind in the world rather than move with the node.
    bool worldSpace = false;

    // How they move.
    Range lifetime = 1;
    Range speed = 1;
    /// The rate, per second, at which the starting speed dies away.
    float drag = 0;
    /// Downward acceleration in the world; negative rises.
    float gravity = 0;
    /// Added to every particle's velocity, in the node's axes.
    Vec3 velocity;
    /// Radians a second about the node's y axis.
    float orbitalSpeed = 0;
    /// Keeps particles above the height of the root of the node's tree, by this share of their radius.
    bool collides = false;
    float collisionRadiusScale = 1;

    // How they look.
    ParticleShape shape = ParticleShape::Glow;
    bool additive = false;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    /// What its colour turns into over its life.
    std::optional<Color> endColor;
    Range size = 0.5f;
    /// Factors over a life of 0..1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
    /// Degrees at birth, and degrees a second.
    Range rotation = 0;
    Range spin = 0;
    /// Above 0 a particle is a streak along its motion, longer by the way it covers in this many seconds.
    float stretch = 0;
    /// Lies level instead of facing the camera: shock rings.
    bool level = false;
    /// Flips over as it flies: confetti, coins.
    bool tumbles = false;

private:
    struct Particle {
        /// The node's world pose at the birth.
        Node::Pose origin;
        double birth;
        float lifetime;
        int seed;
    };

    struct Launch {
        Vec3 position, direction;
    };

    struct Motion {
        Vec3 position, velocity;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void EmitBursts(float from, float to);
    void EmitSteadily(float seconds);
    void Spawn(const Node::Pose& origin, float age);
    Launch DrawLaunch(Rng& rng) const;
    Motion MotionOf(Rng& rng, float age, const Node::Pose& pose) const;
    void DrawParticle(SpriteBatch& batch, const Particle& particle, const Node::Pose& pose) const;

    std::vector<Particle> particles_;
    double clock_ = 0;
    float runTime_ = 0;
    /// The part of a particle that the rates have earned but not yet emitted.
    float owed_ = 0;
    std::optional<Vec3> lastPosition_;
    bool emitting_ = false;
};

}  // namespace vantorq
