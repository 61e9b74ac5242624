#include "content/kit/Kit.h"
#include "content/panels/Tracks.h"
#include "content/panels/tutorial/TutorialPanels.h"
#include "engine/platform/Screen.h"
#include "screens/tutorial/HandAnimator.h"

namespace vantorq {
namespace {

using namespace kit;

constexpr int kRippleCount = 5;
constexpr float kPressedScale = 0.8f;
constexpr float kHandSize = 200;

/// The hand hangs below and to the right of its finger's tip. Near those edges it swings round to stay on the screen.
class SwingFromEdges : public Component {
    void OnEnable() override { Turn(Wanted()); }
    void LateUpdate() override {
        constexpr float kDegreesPerSecond = 600;
        Turn(MoveTowards(degrees_, Wanted(), kDegreesPerSecond * Time::UnscaledDelta()));
    }

    float Wanted() const {
        const float reach = kHandSize * Canvas::ScaleFactor();
        const Vec3 tip = node().Position();
        if (tip.y < reach) return -150;
        return tip.x > Screen::Width() - reach ? -75 : 0;
    }

    void Turn(float degrees) {
        degrees_ = degrees;
        node().SetLocalEuler({0, 0, degrees});
    }

    float degrees_ = 0;
};

/// The picture, with its finger's tip on the parent's origin.
Node& AddHandPicture(Parent parent) {
    Placement at = Center(0, 0, kHandSize, kHandSize);
    at.pivot = {0.36f, 0.95f};
    return AddIcon(parent, at, "hand").node();
}

Node& AddRipple(Node& parent) {
    CanvasGroup& ripple = AddFadeGroup(parent, "Ripple", Center(0, 0, 220, 220));
    Image& ring = AddBox(ripple, Fill(), kWhite, Shape::kRound);
    ring.shape.hollow = true;
    ring.shape.border = 14;
    tracks::PlayWhenShown(ripple.node(), {"spread",
                                          {tracks::Scale(ring.node(), {{0, 0.1f}, {0.2f, 0.7f}, {0.6f, 1}}),
                                           tracks::Alpha(ripple, {{0.1f, 0.9f}, {0.6f, 0}})}})
        .unscaledTime = true;
    ripple.node().SetActive(false);
    return ripple.node();
}

/// Sends out a ripple each time the clip passes `moment`, unless the hand is still on its way.
Clip::Track RippleAt(HandAnimator& hand, float moment) {
    return {Curve::Straight({{0, 0}, {moment, 1}}), [&hand, wasDown = false, wasAt = Vec3()](float progress) mutable {
                constexpr float kStillPixels = 2;
                const bool isDown = progress >= 1;
                const bool isStill = Distance(hand.hand->Position(), wasAt) < kStillPixels;
                if (isDown && !wasDown && isStill && hand.hand->IsActive()) hand.PlayCircleFX();
                wasDown = isDown;
                wasAt = hand.hand->Position();
            }};
}

/// Every gesture sets the whole pose, so that none inherits a part of the last.
Clip MakeGesture(const char* name, Node& wrist, Curve scale, Curve turn, Curve x = Curve::Constant(0)) {
    return {
        name,
        {tracks::Scale(wrist, std::move(scale)), tracks::Turn(wrist, std::move(turn)), tracks::X(wrist, std::move(x))}};
}

Clip MakeTap(const char* name, HandAnimator& hand, Node& wrist, float period) {
    const float down = period * 0.35f;
    Clip tap = MakeGesture(name, wrist, {{0, 1}, {down, kPressedScale}, {period * 0.7f, 1}, {period, 1}},
                           {{0, 14}, {down, 24}, {period * 0.7f, 14}});
    tap.tracks.push_back(RippleAt(hand, down));
    tap.loops = true;
    return tap;
}

}  // namespace

HandAnimator& AddPointingHand(Node& host) {
    auto& hand = host.Add<HandAnimator>();
    hand.CircleFxParent = AddGroup(host, "Ripples");
    for (int count = 0; count < kRippleCount; ++count) hand.circleFxPool.push_back(AddRipple(*hand.CircleFxParent));

    // Its local origin is where the hand rests while it shows how to steer.
    hand.hand = AddGroup(AddGroup(host, "Hand Rest", Bottom(0, 370, 0, 0)), "Hand", Center(0, 0, 0, 0));
    Node& arm = AddGroup(*hand.hand, "Arm", Center(0, 0, 0, 0));
    arm.Add<SwingFromEdges>();
    Node& wrist = AddGroup(arm, "Wrist", Center(0, 0, 0, 0));
    hand.handImg = AddHandPicture(wrist);
    hand.hand->SetActive(false);

    Clip swerve =
        MakeGesture(Gesture::kSwerve, wrist, Curve::Constant(kPressedScale),
                    {{0, 14}, {0.45f, 0}, {1.35f, 28}, {1.8f, 14}}, {{0, 0}, {0.45f, 210}, {1.35f, -210}, {1.8f, 0}});
    swerve.loops = true;
    hand.animator = host.Add<Animator>();
    hand.animator->unscaledTime = true;
    hand.animator->clips = {MakeGesture(Gesture::kIdle, wrist, Curve::Constant(1), Curve::Constant(14)),
                            MakeGesture(Gesture::kTapHold, wrist, {{0, 1}, {0.1f, kPressedScale}}, Curve::Constant(20)),
                            MakeTap(Gesture::kTap, hand, wrist, 0.8f), MakeTap(Gesture::kTapFast, hand, wrist, 0.3f),
                            std::move(swerve)};

    // Beside the host, which is switched off once its lessons are over.
    Node& rewardHand = AddGroup(*host.Parent(), "Reward Hand", Bottom(0, 0, 0, 0));
    AddHandPicture(rewardHand);
    rewardHand.SetActive(false);
    hand.rewardHand = rewardHand;
    return hand;
}

}  // namespace vantorq
