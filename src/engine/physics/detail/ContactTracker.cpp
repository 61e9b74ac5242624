/*
 * Turns the touches noted during a step into events for components. Note() keeps one Pair for two
 * shapes however often they touch, Report() decides the stage of each pair and queues its event,
 * and Tell() calls the listeners once from each side. Forget() must run before a shape is freed,
 * since pairs hold plain pointers.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/core/Guarded.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Shape.h"

namespace vantorq::physics {
namespace {

// By index, since a listener may add or remove components.
template <class Call>
void ForEachComponent(const Node& node, Call call) {
    // The size and the active state are read anew each time, so a listener that deactivates the
    // node ends the round.
    for (size_t i = 0; i < node.Components().size() && node.IsActiveInHierarchy(); ++i) {
        Component& component = *node.Components()[i];
        Guarded(&component, [&] { call(component); });
    }
}

template <class Call>
void ForEachListener(const Collider& collider, Call call) {
    const RigidBody* body = collider.AttachedBody();
    ForEachComponent(collider.node(), call);
    // A collider on the body's own node has been served already and must not hear twice.
    if (body && &body->node() != &collider.node()) ForEachComponent(body->node(), call);
}

}  // namespace

void ContactTracker::Note(const Shape& a, const Shape& b, Touch touch) {
    // The smaller id goes first, so that both orders find the same pair. Swapping the sides
    // reverses the normal and the relative velocity.
    if (a.Id() > b.Id()) return Note(b, a, {touch.point, -touch.normal, -touch.relativeVelocity});
    Pair& pair = pairs_.try_emplace({a.Id(), b.Id()}, Pair{&a, &b}).first->second;
    // Of several touches in one step the last is kept, while entered survives from earlier steps.
    pair.touch = touch;
    pair.noted = true;
}

void ContactTracker::Forget(const Shape& shape) {
    std::erase_if(pairs_, [&](const auto& entry) { return entry.second.a == &shape || entry.second.b == &shape; });
}

void ContactTracker::Report(uint64_t step) {
    events_.clear();
    for (auto entry = pairs_.begin(); entry != pairs_.end();) {
        Pair& pair = entry->second;
        const bool trigger = pair.a->IsTrigger() || pair.b->IsTrigger();
        // A missing note alone does not end a pair, since sleeping bodies give none; one side must
        // also have changed in this step.
        const bool parted = !pair.noted && (pair.a->ChangedAtStep() == step || pair.b->ChangedAtStep() == step);
        const Stage stage = parted ? Stage::Exit : pair.entered ? Stage::Stay : Stage::Enter;
        // Bodies that sleep against each other have nothing to tell.
        if (pair.noted || parted || trigger)
            events_.push_back({pair.a->GetCollider(), pair.b->GetCollider(), trigger, stage, pair.touch});
        pair.noted = false;
        pair.entered = true;
        entry = parted ? pairs_.erase(entry) : std::next(entry);
    }

    // Listeners run only after the loop over pairs_, because one that removes a collider may lead
    // to Forget() erasing entries.
    for (const Event& event : events_) {
        if (!event.a || !event.b || !event.a->IsActiveAndEnabled() || !event.b->IsActiveAndEnabled()) continue;
        Tell(event);
        Tell({event.b,
              event.a,
              event.trigger,
              event.stage,
              {event.touch.point, -event.touch.normal, -event.touch.relativeVelocity}});
    }
}

void ContactTracker::Tell(const Event& event) {
    // Indexed by Stage, so both tables must keep its order.
    static constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    // Listeners told from the first side may have destroyed either collider before the second
    // side's turn.
    if (!event.a || !event.b) return;

    Collider& other = *event.b;
    const auto stage = static_cast<size_t>(event.stage);
    if (event.trigger)
        return ForEachListener(*event.a, [&](Component& listener) { (listener.*kTriggerCalls[stage])(other); });

    RigidBody* body = other.AttachedBody();
    const Collision collision{body ? body->node() : other.node(), other, body, event.touch.point, event.touch.normal,
                              event.touch.relativeVelocity};
    ForEachListener(*event.a, [&](Component& listener) { (listener.*kCollisionCalls[stage])(collision); });
}

}  // namespace vantorq::physics
