#include "content/kit/Kit.h"
#include "content/panels/Tracks.h"
#include "content/panels/hud/RaceHud.h"
#include "engine/core/Random.h"
#include "screens/hud/TopSpeedManager.h"

namespace vantorq {
namespace {

using namespace kit;

/// One burst of paper, thrown whenever it is shown.
Node& AddConfetti(Parent parent) {
    constexpr Color kColors[] = {palette::kGold, palette::kPink, palette::kCyan, palette::kGreen};
    constexpr int kPieceCount = 24;
    constexpr float kSeconds = 1.3f;

    Node& confetti = AddGroup(parent, "Confetti");
    Rng rng;
    Clip burst{.name = "burst", .tracks = {}};
    for (int index = 0; index < kPieceCount; ++index) {
        Node& piece = AddBox(confetti, Center(0, 0, 16, 26), rng.Pick(kColors), 3).node();
        const float reach = rng.Range(-240.f, 240.f);
        const float height = rng.Range(60.f, 220.f);
        burst.tracks.push_back(tracks::X(piece, {{0, 0}, {0.4f, reach * 0.75f}, {kSeconds, reach}}));
        burst.tracks.push_back(tracks::Y(piece, {{0, 0}, {0.35f, height}, {kSeconds, height - 280}}));
        burst.tracks.push_back(tracks::Turn(piece, {{0, 0}, {kSeconds, reach * 3}}));
        burst.tracks.push_back(tracks::Scale(piece, {{0.9f, 1}, {kSeconds, 0}}));
    }
    tracks::PlayWhenShown(confetti, std::move(burst));
    confetti.SetActive(false);
    return confetti;
}

/// A holder that turns about the dial's hub.
Node& AddArm(Parent parent, std::string name, float degrees) {
    Node& arm = AddGroup(parent, std::move(name), Center(0, -10, 0, 0));
    arm.SetLocalEuler({0, 0, degrees});
    return arm;
}

}  // namespace

void AddTopSpeedWidget(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Top Speed", TopRight(56, 190, 270, 290));
    auto& widget = group.node().Add<TopSpeedManager>();
    widget.canvasGroup = group;
    widget.enableEvery = 3;
    widget.goldColor = palette::kGold;

    Image& dial = AddBox(group, Fill(), palette::kGlass, 48);
    widget.baseImg = dial.node();
    AddLabel(dial, BottomBand(10, 40), "TOP SPEED", 32, palette::kPale);
    for (float degrees = 50; degrees > -50; degrees -= 20) {
        AddBox(AddArm(dial, "Tick", degrees), Center(0, 118, 10, 26), Lerp(palette::kRed, kWhite, (degrees + 50) / 70),
               5);
    }
    widget.topSpeedIndicator = AddIcon(AddArm(dial, "Record", -50), Center(0, 120, 60, 60), "crown").node();

    Node& needle = AddArm(group, "Needle", 50);
    AddBox(needle, Center(0, 50, 12, 100), palette::kRed, 6);
    AddBox(needle, Center(0, 0, 30, 30), kWhite, Shape::kRound);
    widget.speedIndicator = needle;

    Label& speed = AddLabel(group, Center(0, -60, 220, 76), "", 68);
    widget.currentSpeedText = speed;
    AddLabel(speed, Center(0, -118, 200, 44), "NEW RECORD!", 32, palette::kGold).node().SetActive(false);
    widget.speedTextAnim = speed.node().Add<Animator>();
    widget.speedTextAnim->clips = {
        {TopSpeedManager::kRecordClip, {tracks::Scale(speed.node(), {{0, 1}, {0.15f, 1.18f}, {0.3f, 1}})}, true}};
    widget.confettiFX = AddConfetti(group);
}

}  // namespace vantorq
