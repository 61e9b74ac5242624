/*
 * Builds the top speed dial and gives TopSpeedManager the parts that it moves or switches. Ticks,
 * crown and needle each hang from an arm about a common hub, so a part is placed by its arm's
 * angle alone. The scale runs from 50 degrees on the left to -50 on the right.
 */
#include "content/kit/Kit.h"
#include "content/panels/Ornaments.h"
#include "content/panels/Tracks.h"
#include "content/panels/hud/RaceHud.h"
#include "screens/hud/TopSpeedManager.h"

namespace vantorq {
namespace {

using namespace kit;

/// A holder that turns about the dial's hub.
Node& AddArm(Parent parent, std::string name, float degrees) {
    // The group has no size, so its place is the pivot, and a child's height above it becomes the
    // radius.
    Node& arm = AddGroup(parent, std::move(name), Center(0, -10, 0, 0));
    arm.SetLocalEuler({0, 0, degrees});
    return arm;
}

}  // namespace

void AddTopSpeedWidget(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Top Speed", TopRight(36, 170, 290, 300));
    auto& widget = group.node().Add<TopSpeedManager>();
    widget.canvasGroup = group;
    widget.enableEvery = 3;
    widget.goldColor = palette::kGold;

    Image& dial = AddCard(group, Fill(), palette::kWell);
    widget.baseImg = dial.node();
    AddLabel(dial, BottomBand(20, 36, 16), "TOP SPEED, M/S", 30, palette::kPale);
    // Gives ticks at 50, 30, 10, -10 and -30; the place at -50 is left to the crown. The share of
    // white falls from above 1 to about 0.29, so the ticks redden towards the crown.
    for (float degrees = 50; degrees > -50; degrees -= 20) {
        AddBox(AddArm(dial, "Tick", degrees), Center(0, 118, 10, 26), Lerp(palette::kRed, kWhite, (degrees + 50) / 70),
               5);
    }
    widget.topSpeedIndicator = AddIcon(AddArm(dial, "Record", -50), Center(0, 120, 60, 60), "crown").node();

    Node& needle = AddArm(group, "Needle", 50);
    // The bar is 100 long and centred 50 up, so its lower end sits on the hub.
    AddBox(needle, Center(0, 50, 12, 100), palette::kRed, 6);
    AddBox(needle, Center(0, 0, 30, 30), kWhite, Shape::kRound);
    widget.speedIndicator = needle;

    Label& speed = AddLabel(group, Center(0, -56, 220, 76), "", 68);
    widget.currentSpeedText = speed;
    // The plate hangs from the speed label, so it grows with the record clip's pulse.
    Image& record = AddCard(speed, Center(0, -132, 220, 58), palette::kOrange);
    AddLabel(record, Fill(16, 6, 16, 14), "NEW RECORD!", 32);
    record.node().SetActive(false);
    widget.speedTextAnim = speed.node().Add<Animator>();
    widget.speedTextAnim->clips = {
        {TopSpeedManager::kRecordClip, {tracks::Scale(speed.node(), {{0, 1}, {0.15f, 1.18f}, {0.3f, 1}})}, true}};
    widget.confettiFX = AddConfetti(group, Fill(), 240, 1.3f);
    widget.confettiFX->SetActive(false);
}

}  // namespace vantorq
