/*
 * Emits particles and draws them without storing their motion. A particle keeps only its origin,
 * birth, lifetime and seed; each Draw replays its random choices from the seed and works out place
 * and colour from its age. LateUpdate moves the clock on, drops the dead, and then emits by rate
 * and by burst. Play, Stop and Clear act on the systems of the whole subtree.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/effects/SpriteBatch.h"

namespace vantorq {
namespace {

/// A longer way in one frame is a leap, such as a car put back on the road, and emits nothing.
constexpr float kLongestStep = 25;
/// Radians a second.
constexpr ParticleSystem::Range kTumbleSpeed{6, 14};
/// A sprite fades out as it comes this near the eye, in its own sizes, before it can fill the screen.
constexpr float kFadeNear = 1.5f, kFadeFar = 3;
/// As a share of the way to the eye.
constexpr float kFurthestPull = 0.4f;
/// In its own radii: a cut shows most on a ring, which is all edge.
constexpr float kRingPull = 3;

float Pick(Rng& rng, ParticleSystem::Range range) {
    return rng.Range(range.min, range.max);
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Shared by all systems, so that two alike do not emit the same particles.
Rng& Seeds() {
    static Rng seeds;
    return seeds;
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) {
        // A system that is already emitting carries on and does not restart its run.
        if (system->IsActiveAndEnabled() && !system->emitting_) system->Begin();
    }
}

void ParticleSystem::Stop() {
    // Particles already in the air live out their time.
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : node().GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Node::Pose pose = node().DrawPose();
    for (int i = 0; i < count; ++i) Spawn(pose, 0);
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Begin() {
    emitting_ = true;
    runTime_ = 0;
    owed_ = 0;
    // Forgets the old place, so that a move made while stopped emits nothing.
    lastPosition_.reset();
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    clock_ += seconds;
    // Comes before emission, to free room under maxParticles.
    std::erase_if(particles_, [this](const Particle& p) { return clock_ - p.birth >= p.lifetime; });
    if (!emitting_) return;

    EmitSteadily(seconds);
    // The start counts and the end does not, so a burst that falls just between two frames goes
    // off once, in the second.
    EmitBursts(runTime_, runTime_ + seconds);
    runTime_ += seconds;
    if (runTime_ >= duration) {
        emitting_ = looping;
        runTime_ = 0;
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

// The births are spread over the frame's time and way, so that a fast emitter leaves a line and not clumps.
void ParticleSystem::EmitSteadily(float seconds) {
    if (rateOverTime <= 0 && rateOverDistance <= 0) {
        // Otherwise a rate switched on later would count all the way travelled meanwhile.
        lastPosition_.reset();
        return;
    }
    const Node::Pose pose = node().DrawPose();
    Vec3 way = pose.position - lastPosition_.value_or(pose.position);
    // Written as a negation so that a length that is not a number counts as a leap too.
    if (!(Length(way) <= kLongestStep)) way = {};
    lastPosition_ = pose.position;

    const float earned = rateOverTime * seconds + rateOverDistance * Length(way);
    // Fractions carry over to later frames, so low rates still emit.
    owed_ += std::max(earned, 0.f);
    const float due = std::floor(owed_);
    owed_ -= due;
    const int count = std::min(ToInt(due), maxParticles - ParticleCount());
    for (int i = count - 1; i >= 0; --i) {
        // How long ago, as a share of the frame. With 0.5 owed and 2 earned, two are due and 0.5
        // stays owed: they were born 0.75 and 0.25 of a frame ago. If nothing was earned, nothing
        // is due, and this division is not reached.
        const float back = (i * due / count + owed_) / earned;
        Spawn({pose.position - way * back, pose.rotation}, seconds * back);
    }
}

void ParticleSystem::Spawn(const Node::Pose& origin, float age) {
    if (ParticleCount() >= maxParticles) return;
    // An earlier birth makes the particle start out already on its way.
    particles_.push_back({origin, clock_ - age, Pick(Seeds(), lifetime), Seeds().Range(0, 1 << 30)});
}

ParticleSystem::Launch ParticleSystem::DrawLaunch(Rng& rng) const {
    const Vec2 round = OnCircle(rng.Range(0.f, 2 * kPi));
    switch (emitter) {
        case Emitter::Cone: {
            // The square root spreads particles evenly over the disc: a quarter of them fall
            // within half the radius.
            const float out = std::sqrt(rng.Value());
            // The tilt grows with the distance from the axis: straight ahead at the centre, the
            // full cone angle at the rim.
            const Vec2 tilt = OnCircle(Radians(coneAngle) * out);
            return {{round * radius * out, 0}, {round * tilt.y, tilt.x}};
        }
        case Emitter::Sphere: {
            const Vec3 point = rng.InsideUnitSphere();
            return {point * radius, Normalized(point)};
        }
        case Emitter::Box: return {(Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f) * boxSize, kForward};
        case Emitter::Circle: return {Vec3(round.x, 0, round.y) * radius, {round.x, 0, round.y}};
    }
    return {};
}

void ParticleSystem::Draw(SpriteBatch& batch) const {
    if (particles_.empty() || colors.empty()) return;
    const Node::Pose pose = node().DrawPose();
    // In world space a particle keeps the pose it was born with; otherwise it moves along with the
    // node.
    for (const Particle& particle : particles_) DrawParticle(batch, particle, worldSpace ? particle.origin : pose);
}

ParticleSystem::Motion ParticleSystem::MotionOf(Rng& rng, float age, const Node::Pose& pose) const {
    const Launch launch = DrawLaunch(rng);
    const Vec3 thrown = launch.direction * Pick(rng, speed);
    // Drag makes the throw decay, and the way is the sum of that: with drag 2, after 0.5 s it has
    // gone as far as 0.32 s at full speed. Without drag the formula would divide by 0. The steady
    // velocity is not slowed.
    const float kept = std::exp(-drag * age);
    const Vec3 local = launch.position + thrown * (drag > 0 ? (1 - kept) / drag : age) + velocity * age;

    const Vec3 scale = node().WorldScale();
    const Quat turn = orbitalSpeed == 0 ? pose.rotation : pose.rotation * glm::angleAxis(orbitalSpeed * age, kUp);
    // Speed gained by falling; times half the age it gives the way fallen. It is not turned with
    // the node, so it stays vertical in the world.
    const Vec3 fall = kUp * (-gravity * std::abs(scale.y) * age);
    return {pose.position + turn * (local * scale) + fall * (age / 2),
            turn * ((thrown * kept + velocity) * scale) + fall};
}

void ParticleSystem::DrawParticle(SpriteBatch& batch, const Particle& particle, const Node::Pose& pose) const {
    // The order of the picks below, with those in MotionOf, must be the same in each frame, or a
    // particle would change its look in flight. The pick for tumbling comes last, so switching it
    // on disturbs no other.
    Rng rng(particle.seed);
    const auto age = static_cast<float>(clock_ - particle.birth);
    const float life = Ratio(age, particle.lifetime);
    const float half = Pick(rng, size) * sizeOverLife.Evaluate(life) * std::abs(node().WorldScale().x) / 2;
    if (half <= 0) return;

    auto [position, motion] = MotionOf(rng, age, pose);
    // The floor is a level plane at the height of the root node; only the drawn place is raised,
    // not the motion.
    if (collides) position.y = std::max(position.y, node().Root().Position().y + half * collisionRadiusScale);

    const Node::Pose& eye = batch.GetView().eye;
    Color color = rng.Pick(colors);
    if (endColor) color = Lerp(color, *endColor, life);
    color.a *= alphaOverLife.Evaluate(life);

    const float startAngle = Pick(rng, rotation);
    const Vec2 turn = OnCircle(Radians(startAngle + Pick(rng, spin) * age));
    const Quat facing = level ? AngleAxis(90, kRight) : eye.rotation;
    Vec3 right = facing * Vec3(turn.x, -turn.y, 0) * half, up = facing * Vec3(turn.y, turn.x, 0) * half;
    if (!level) color.a *= InverseLerp(kFadeNear, kFadeFar, Distance(position, eye.position) / half);
    if (stretch > 0 && Normalized(motion) != Vec3()) {
        // At right angles to both the motion and the line of sight, so the streak faces the eye.
        // Its length grows with speed: a half size of 0.1 at speed 4 and stretch 0.05 becomes 0.2.
        right = Normalized(cross(motion, eye.position - position)) * half;
        up = Normalized(motion) * half + motion * (stretch / 2);
    }
    // The width swings through 0 and back like a turning coin. The extra second puts particles
    // born together out of step from the start.
    if (tumbles) right *= std::cos(Pick(rng, kTumbleSpeed) * (age + 1));
    // Drawn nearer and smaller, a sprite looks the same but is not cut off by the ground or the car that it touches.
    const float reach = shape == ParticleShape::Ring ? half * kRingPull : half;
    // A sprite of half size 0.5 at distance 10 is pulled by 0.05: drawn at 9.5 and at 0.95 of its
    // size, it covers the same angle.
    const float pull = level ? 0 : std::min(Ratio(reach, Distance(position, eye.position)), kFurthestPull);
    batch.AddSprite(Lerp(position, eye.position, pull), right * (1 - pull), up * (1 - pull), shape, color, additive);
}

}  // namespace vantorq
