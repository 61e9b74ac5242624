/*
 * Moves a component through its life-cycle by comparing what its flags and its node ask for with
 * what it has already been told. Changes of either end in Refresh, which sends Awake, OnEnable and
 * OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scene.h"

namespace vantorq {
namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (awake_) Refresh();
}

void Component::Destroy() {
    Scene::Current().doomedComponents_.emplace_back(this);
}

void Component::DestroyNow() {
    if (dying_) return;
    // Set before Refresh, which then sees an inactive component: a live one gets OnDisable ahead
    // of OnDestroy, and one that never woke stays asleep.
    dying_ = true;
    Refresh();
    if (awake_) Guarded(this, [this] { OnDestroy(); });
    Invalidate();
    Scene::Current().Bury(node_->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying_ || !node_->IsActiveInHierarchy()) return {};
    return Scene::Current().routines_.Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::WatchNode() {
    watchesNode_ = true;
    node_->watched_ = true;
}

void Component::Refresh() {
    const auto isActive = [this] { return !dying_ && node_->IsActiveInHierarchy(); };
    if (!awake_) {
        if (!isActive() || Scene::Current().building_) return;
        // Set before the call, so that a Refresh from within Awake does not wake it again.
        awake_ = true;
        Guarded(this, [this] { Awake(); });
    }

    // Worked out after Awake, which may have disabled the component; OnEnable is then not called.
    const bool live = enabled_ && isActive();
    if (live == live_) return;
    live_ = live;
    if (live) Scene::Current().Enlist(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::StartOnce() {
    if (started_ || !live_) return;
    started_ = true;
    Scene::Current().Enlist(*this);
    Guarded(this, [this] { Start(); });
}

}  // namespace vantorq
