/*
 * Moves pieces by small components added to their nodes. PopIn starts a tween whenever its node is
 * enabled, while Pulse and Spin hand Idle a function of the time shown. All of them use unscaled
 * time, so slowing the game does not slow them.
 */
#include "content/kit/Kit.h"
#include "engine/animation/Tween.h"

namespace vantorq::kit {
namespace {

class PopIn : public Component {
    void OnEnable() override {
        // A tween left from an earlier showing would go on writing the same scale.
        tween_.Stop();
        node().SetScale(0.7f);
        tween_ = Tween::Scale(node(), 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
    }

    Tween tween_;
};

/// Poses its node by the real time for which it has been shown.
class Idle : public Component {
public:
    explicit Idle(std::function<void(Node&, float)> pose) : pose_(std::move(pose)) {}

private:
    void Update() override { pose_(node(), seconds_ += Time::UnscaledDelta()); }

    std::function<void(Node&, float)> pose_;
    float seconds_ = 0;
};

}  // namespace

void PopInWhenShown(Parent piece) {
    piece->Add<PopIn>();
}

void Pulse(Parent piece, float amount, float period) {
    // Swells from 1 to 1 + amount and back: with 0.06 and 0.9 it reaches 1.06 at 0.45 seconds. The
    // period must not be zero. The scale is set outright, as PopIn does, so the two would
    // overwrite each other on one node.
    piece->Add<Idle>(
        [=](Node& node, float seconds) { node.SetScale(1 + amount * (1 - std::cos(2 * kPi * seconds / period)) / 2); });
}

void Spin(Parent piece, float degreesPerSecond) {
    piece->Add<Idle>([=](Node& node, float seconds) { node.SetLocalEuler({0, 0, degreesPerSecond * seconds}); });
}

}  // namespace vantorq::kit
