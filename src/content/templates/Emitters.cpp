/*
 * Adds child nodes that carry particle systems and returns the systems for the caller to style.
 */
#include "content/templates/Emitters.h"

namespace vantorq {

ParticleSystem& AddBackwardEmitter(Node& parent, std::string name, Vec3 position) {
    Node& node = parent.AddChild(std::move(name), position);
    // Half a turn about y points the child's forward axis along the parent's -z.
    node.SetLocalEuler({0, 180, 0});
    return node.Add<ParticleSystem>();
}

ParticleSystem& AddBurstEmitter(Node& parent, std::string name, Vec3 position, ParticleShape shape, int count) {
    auto& burst = parent.AddChild(std::move(name), position).Add<ParticleSystem>();
    burst.playOnAwake = burst.looping = false;
    burst.bursts = {{.count = count}};
    burst.shape = shape;
    return burst;
}

}  // namespace vantorq
