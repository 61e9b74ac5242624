#pragma once

#include <functional>

#include "engine/ui/Canvas.h"

namespace vantorq {

/// The showroom has the screen to itself.
bool IsShowroomOpen();

/// Shows its node's canvas only while a condition holds.
class ShownWhile : public Component {
public:
    explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

private:
    void Awake() override { canvas_ = node().Get<Canvas>(); }
    void LateUpdate() override { canvas_->SetEnabled(condition_()); }

    std::function<bool()> condition_;
    Ref<Canvas> canvas_;
};

}  // namespace vantorq
