#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vantorq {

/// Holds the running routines and resumes each when its wait is over, in the order they were started.
class RoutineScheduler {
public:
    enum class Moment { AfterUpdates, AfterPhysicsStep, EndOfFrame };

    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Resume(Moment moment);
    /// Frees the routines that have ended or were stopped. Not to be called from inside one.
    void Sweep();

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace vantorq
