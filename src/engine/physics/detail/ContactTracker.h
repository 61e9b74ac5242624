#pragma once

#include <map>
#include <vector>

#include "engine/physics/Collider.h"

namespace vantorq::physics {

class Shape;

/// Remembers which colliders touch, and turns the changes from step to step into enter, stay and exit events.
class ContactTracker {
public:
    struct Touch {
        Vec3 point;
        /// Points away from the second shape.
        Vec3 normal;
        /// The second's less the first's.
        Vec3 relativeVelocity;
    };

    /// The two touch in this step.
    void Note(const Shape& a, const Shape& b, Touch touch = {});
    /// The shape is going away; its contacts end without an event.
    void Forget(const Shape& shape);
    /// Ends the pairs that were not noted although one side has moved, then tells the components.
    void Report(uint64_t step);

private:
    enum class Stage { Enter, Stay, Exit };

    struct Pair {
        const Shape* a;
        const Shape* b;
        Touch touch;
        bool noted = true;
        bool entered = false;
    };

    struct Event {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
        Stage stage;
        Touch touch;
    };

    static void Tell(const Event& event);

    std::map<std::pair<uint32_t, uint32_t>, Pair> pairs_;
    std::vector<Event> events_;
};

}  // namespace vantorq::physics
