/*
 * These functions fit out a node that the caller passes in: they add components, set them up and
 * return the one that the caller may want to adjust further. They store nothing themselves, so all
 * state lives in the node.
 */
#include "content/templates/track/Site.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "frame/shared/Layers.h"
#include "track/obstacles/KnockedClear.h"

namespace vantorq {
namespace site {

MeshRenderer& Show(Node& node, const std::string& name, Mesh::Recipe model, Material material) {
    return node.Add<MeshRenderer>(Mesh::Shared("track/" + name, std::move(model)), std::move(material));
}

Collider& AddTrigger(Node& node, std::string_view tag, Vec3 size, float centreZ) {
    node.SetTag(tag);
    return node.Add<BoxCollider>(size, Vec3(0, size.y / 2, centreZ)).SetTrigger();
}

RigidBody& MakeLoose(Node& node, std::string_view tag, Vec3 size, float mass) {
    // Clear of the road, so that nothing touches it before a car does.
    constexpr float kClearance = 0.15f;
    node.SetTag(tag);
    node.SetLayer(Layers::kObstacle);
    RigidBody& body = node.Add<RigidBody>();
    body.SetMass(mass);
    body.startsAsleep = true;
    body.drag = 0.5f;
    // The box loses the clearance at its foot and keeps its top at size.y. A height of 1.5 gives a
    // box 1.35 high, centred on 0.825, so it spans 0.15 to 1.5.
    node.Add<BoxCollider>(size - kUp * kClearance, kUp * ((size.y + kClearance) / 2));
    node.Add<KnockedClear>();
    return body;
}

Component& AddLoop(Node& node, float from, float to, float seconds, bool returns, std::function<void(float)> set) {
    // A returning loop lasts 2 * seconds. `seconds` must exceed 0.05, or the keys would be out of
    // order.
    const Curve curve = returns ? Curve{{0, from}, {0.05f, from}, {seconds, to}, {2 * seconds, from}}
                                : Curve::Straight({{0, from}, {seconds, to}});
    Animator& animator = node.Add<Animator>();
    animator.clips = {{"loop", {{curve, std::move(set)}}, true}};
    animator.defaultClip = "loop";
    return animator;
}

}  // namespace site

}  // namespace vantorq
