#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// Surrounds the standing car in the first level, and slides back a section for every lesson learnt.
class TutorialTunnel : public Component {
public:
    static constexpr float kSectionLength = 50;

    /// In driving order.
    std::vector<Ref<Node>> sections;
    std::vector<Color> colorOrder;

    void Paint();
    void MoveInTunnel();
    /// Releases the car and drifts away with the road.
    void ExitTunnel();
    bool IsLastSection() const { return currentSection_ == std::ssize(sections); }

private:
    void Awake() override;
    Routine MoveTunnel();
    Routine LeaveTunnel();
    void RememberTrails();
    /// Places the wheel trails this far behind their rest positions.
    void PlaceTrails(float distance);

    struct Trail {
        Ref<Node> node;
        Vec3 rest;
    };

    Vec3 origin_{};
    int currentSection_ = 0;
    std::vector<Trail> trails_;
    RoutineHandle move_;
};

}  // namespace vantorq
