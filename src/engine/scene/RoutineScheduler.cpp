/*
 * Keeps each started routine together with its owner and its current wait, and resumes it at the
 * moments of a frame. Start runs the first stretch at once; Resume later passes over the list and
 * advances what is due. Stopping only marks a routine, so one may stop itself while it runs, and
 * its coroutine stays allocated until Sweep.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Guarded.h"

namespace vantorq {

class RunningRoutine : public Object {
public:
    RunningRoutine(Component& owner, Routine routine)
        : owner_(owner), epoch_(owner.routineEpoch_), routine_(std::move(routine)) {}

    // A changed epoch on the owner ends the routines it started before the change.
    bool IsRunning() const { return IsAlive() && owner_ && owner_->routineEpoch_ == epoch_; }
    void Stop() { Invalidate(); }

    bool IsDue(RoutineScheduler::Moment moment) const {
        using Moment = RoutineScheduler::Moment;
        // A frame or timed wait begun in frame 10 is not over in frame 10, even for zero seconds;
        // the AfterUpdates pass of frame 11 is the earliest.
        const bool frameHasPassed = moment == Moment::AfterUpdates && Time::Frame() != waitFrame_;
        switch (waitsFor_) {
            case Wait::Kind::Frame: return frameHasPassed;
            case Wait::Kind::Seconds: return frameHasPassed && Time::Now() >= dueTime_;
            case Wait::Kind::RealSeconds: return frameHasPassed && Time::UnscaledNow() >= dueTime_;
            case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
            case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep;
        }
        return false;
    }

    void Advance() {
        const Wait* wait = nullptr;
        Guarded(owner_.Get(), [&] { wait = routine_.Advance(); });
        // Still null when the routine has ended or thrown.
        if (!wait) return Stop();

        // Frame times are rounded, so six frames of 1/60 s may fall a hair short of 0.1 s.
        constexpr double kSlack = 1e-6;
        waitsFor_ = wait->kind;
        waitFrame_ = Time::Frame();
        dueTime_ = (waitsFor_ == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + wait->seconds - kSlack;
    }

private:
    Ref<Component> owner_;
    uint32_t epoch_;
    Routine routine_;
    Wait::Kind waitsFor_ = Wait::Kind::Frame;
    uint64_t waitFrame_ = 0;
    double dueTime_ = 0;
};

bool RoutineHandle::IsRunning() const {
    return routine_ && routine_->IsRunning();
}

void RoutineHandle::Stop() {
    if (routine_) routine_->Stop();
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Held by pointer so that `running` stays valid when the routine's first stretch starts others
    // and the vector grows.
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    RoutineHandle handle;
    handle.routine_ = running;
    running.Advance();
    return handle;
}

void RoutineScheduler::Resume(Moment moment) {
    // Routines started on the way have just run, so they are left for the next moment.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (routine.IsDue(moment) && routine.IsRunning()) routine.Advance();
    }
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines_, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace vantorq
