/*
 * Turns keyframe curves into animation clips for the node that holds a car's build, on the merge
 * screen and in the shop. MakeClip folds the curves of a Motion into one track that writes the
 * holder's whole pose, and MakeShowcase adds tracks that show, size and move the props.
 * AddSkillShowcases appends to the Animator that AddCarAnimator adds, so it must come second on
 * the same holder, as in AddCarBuild. The tracks refer to the holder and the props, so those nodes
 * must outlive the clips.
 */
#include "content/templates/cars/CarMotions.h"

#include <memory>

#include "content/models/race/PowerUpModels.h"
#include "content/templates/cars/CarEffects.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "merge/car/CarAnimator.h"

namespace vantorq {
namespace {

/// From the middle of the car to an axle, about which it pitches.
constexpr float kHalfWheelbase = 1.45f;
// These two times are keys of the level-up curves and settings of CarAnimator, so both follow a
// change made here. They must keep their place among the other keys: the spin before 0.6, the
// landing between 0.85 and 1.2.
constexpr float kLevelUpSpinTime = 0.25f;
constexpr float kLevelUpLandingTime = 1.1f;

/// Curves over seconds; one that is left out stays at rest.
struct Motion {
    // Lift and surge are distances up and ahead. The other three are degrees, and a negative pitch
    // raises the nose.
    Curve lift{}, surge{}, pitch{}, yaw{}, roll{};
    bool loops = false;
};

// The track's own curve runs straight from 0 to the end of the longest motion, so the value handed
// to `pose` is the time itself. The accelerate clip lasts 1.1, where its surge ends, although its
// pitch is done at 0.95.
Clip MakeClip(Node& holder, std::string_view name, const Motion& motion) {
    const float length = std::max({motion.lift.EndTime(), motion.surge.EndTime(), motion.pitch.EndTime(),
                                   motion.yaw.EndTime(), motion.roll.EndTime()});
    // `motion` is copied, since the caller's is a temporary that is gone by the time the clip
    // plays.
    const auto pose = [&holder, motion](float time) {
        const float pitch = motion.pitch.Evaluate(time);
        // Pitching about the middle would push one axle down, so the holder is raised by as much:
        // at -13 degrees, 0.225 * 1.45 is about 0.33. The absolute value serves both directions.
        const float onAxle = std::abs(std::sin(Radians(pitch))) * kHalfWheelbase;
        holder.SetLocalPosition({0, motion.lift.Evaluate(time) + onAxle, motion.surge.Evaluate(time)});
        holder.SetLocalEuler({pitch, motion.yaw.Evaluate(time), motion.roll.Evaluate(time)});
    };
    return {std::string(name), {{Curve::Straight({{0, 0}, {length, length}}), pose}}, motion.loops};
}

/// What the car shop shows the skills with.
struct Props {
    Node &rocket, &shield, &wings;
    ParticleSystem &leftFlame, &rightFlame;
};

/// How much of each prop is seen, over seconds.
struct PropCues {
    Curve flames{}, rocketSize{}, rocketFlight{}, shieldSize{}, wingSpan{};
};

Clip::Track SizeTrack(Node& prop, const Curve& size) {
    // A prop at size 0 is switched off altogether, and its children with it, such as the rocket's
    // flame.
    return {size, [&prop](float scale) {
                prop.SetActive(scale > 0);
                prop.SetScale(scale);
            }};
}

Clip MakeShowcase(Node& holder, const Props& props, std::string_view name, const Motion& motion, const PropCues& cues) {
    constexpr Vec3 kRocketSeat{0, 2, 0};
    Clip clip = MakeClip(holder, name, motion);
    // Each showcase drives every prop, even those it has no cue for: a curve left out stays at 0
    // and so hides whatever an earlier clip left on show.
    clip.tracks.push_back(SizeTrack(props.rocket, cues.rocketSize));
    clip.tracks.push_back(SizeTrack(props.shield, cues.shieldSize));
    clip.tracks.push_back(SizeTrack(props.wings, cues.wingSpan));
    // Copying Props copies references, so this moves the real rocket. It climbs a tenth of the way
    // it flies: at 26 it is 26 ahead and 4.6 up.
    clip.tracks.push_back(
        {cues.rocketFlight, [=](float way) { props.rocket.SetLocalPosition(kRocketSeat + Vec3(0, 0.1f, 1) * way); }});
    // The cue is only a switch. In the nitro clip it falls from 1 at 1.6 to 0 at 1.8, and the
    // flames keep playing until it gets there.
    clip.tracks.push_back({cues.flames, [props](float on) {
                               props.leftFlame.SetPlaying(on > 0);
                               props.rightFlame.SetPlaying(on > 0);
                           }});
    return clip;
}

Node& AddProp(Node& holder, std::string name, Vec3 position, MeshPtr mesh, Material material = {}) {
    Node& prop = holder.AddChild(std::move(name), position);
    prop.SetActive(false);
    prop.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return prop;
}

void BuildWings(MeshBuilder& mesh) {
    mesh.Mirrored([&] { mesh.At({0.9f, 0, 0}, [&] { mesh.Append(*WingMesh()); }); });
}

Props AddProps(Node& holder) {
    const MeshPtr dome = Mesh::Shared("showcase-shield", [](MeshBuilder& mesh) {
        mesh.At({}, {}, {2.1f, 1.9f, 3.3f}, [&] { mesh.Append(*ShieldBubbleMesh()); });
    });
    const Material film{.color = PowerUpColor(CollectibleType::Shield).WithAlpha(0.35f), .blend = Blend::Alpha};
    Node& rocket = AddProp(holder, "Rocket", {}, PowerUpMesh(CollectibleType::Rocket));
    // No cue plays this flame, so it has to start by itself when the rocket is shown.
    AddTailFlame(rocket, {0, 0, -1}, false).playOnAwake = true;
    return {rocket, AddProp(holder, "Shield", {0, 0.6f, 0}, dome, film),
            AddProp(holder, "Wings", {0, 0.7f, 0}, Mesh::Shared("showcase-wings", BuildWings)),
            AddTailFlame(holder, {-0.55f, 0.45f, -2.4f}, true), AddTailFlame(holder, {0.55f, 0.45f, -2.4f}, true)};
}

/// Springs up, stays, and is gone at `end`.
Curve Appearance(float end, float size = 1) {
    // The keys must stay in order of time, so `end` has to be above 0.6. Appearance(1.9f, 0.7f)
    // overshoots to 0.784, settles at 0.7, holds until 1.65 and is gone at 1.9.
    return {{0, 0}, {0.2f, size * 1.12f}, {0.35f, size}, {end - 0.25f, size}, {end, 0}};
}

}  // namespace

void AddCarAnimator(Node& holder) {
    auto& animator = holder.Add<Animator>();
    const auto add = [&](std::string_view name, const Motion& motion) {
        animator.clips.push_back(MakeClip(holder, name, motion));
    };
    // A looping clip has to end on the values it starts with, or the car would jump each time
    // round. Surge and roll come back to 0 here, and the fever's pitch to -1.
    add(CarAnimator::kIdle, {.surge = {{0, 0}, {1.6f, 0.12f}, {3.2f, 0}},
                             .roll = {{0, 0}, {0.8f, 0.5f}, {2.4f, -0.5f}, {3.2f, 0}},
                             .loops = true});
    add(CarAnimator::kFever, {.surge = {{0, 0}, {0.5f, 0.45f}, {1.2f, 0}},
                              .pitch = {{0, -1}, {0.3f, -6}, {0.6f, -4}, {0.9f, -6}, {1.2f, -1}},
                              .yaw = {{0, 0}, {0.3f, 2}, {0.9f, -2}, {1.2f, 0}},
                              .loops = true});
    add(CarAnimator::kAccelerate, {.surge = {{0, 0}, {0.1f, -0.2f}, {0.45f, 0.8f}, {1.1f, 0}},
                                   .pitch = {{0, 0}, {0.3f, -13}, {0.7f, 0}, {0.82f, -2}, {0.95f, 0}}});
    add(CarAnimator::kReaction,
        {.surge = {{0, 0}, {0.08f, 0.18f}, {0.3f, 0}}, .pitch = {{0, 0}, {0.08f, -2.5f}, {0.3f, 0}}});
    // The turn is over at 1, just before the landing. It ends on 360, which looks the same as 0,
    // so the next clip can start unturned without a visible jump.
    add(CarAnimator::kLevelUp,
        {.lift = {{0, 0}, {0.45f, 1.5f}, {0.85f, 1.5f}, {kLevelUpLandingTime, 0}, {1.2f, 0.15f}, {1.3f, 0}},
         .yaw = {{kLevelUpSpinTime, 0}, {0.6f, 180}, {1, 360}}});
    // With no curves at all, it puts the holder back at its rest pose.
    add(CarAnimator::kReset, {});

    auto& director = holder.Add<CarAnimator>();
    director.levelUpSpinTime = kLevelUpSpinTime;
    director.levelUpLandingTime = kLevelUpLandingTime;
}

void AddSkillShowcases(Node& holder) {
    const Props props = AddProps(holder);
    const auto add = [&](std::string_view name, const Motion& motion, const PropCues& cues) {
        // Get finds the Animator that AddCarAnimator put on this holder.
        holder.Get<Animator>()->clips.push_back(MakeShowcase(holder, props, name, motion, cues));
    };
    add(CarAnimator::kRestartShowcase, {}, {});
    add("showcase-nitro", {.pitch = {{0, 0}, {0.4f, -10}, {1.6f, -7}, {2, 0}}},
        {.flames = {{0, 1}, {1.6f, 1}, {1.8f, 0}}});
    // The car recoils from 0.9, the moment the rocket sets off. Size and flight both end at 1.9,
    // so it vanishes at its farthest point.
    add("showcase-rocket", {.surge = {{0.9f, 0}, {1, -0.3f}, {1.5f, 0}}},
        {.rocketSize = Appearance(1.9f, 0.7f), .rocketFlight = {{0.9f, 0}, {1.3f, 4}, {1.9f, 26}}});
    add("showcase-shield", {}, {.shieldSize = Appearance(2.2f)});
    // The roll, from 0.7 to 2.3, lies within the lift, from 0.3 to 2.5, so the car banks only
    // while it is off the ground.
    add("showcase-flight",
        {.lift = {{0.3f, 0}, {1, 0.45f}, {1.9f, 0.45f}, {2.5f, 0}},
         .roll = {{0.7f, 0}, {1.2f, 9}, {1.8f, -9}, {2.3f, 0}}},
        {.wingSpan = Appearance(2.8f)});
}

}  // namespace vantorq
