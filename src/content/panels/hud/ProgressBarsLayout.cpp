#include "content/kit/Kit.h"
#include "content/panels/Ornaments.h"
#include "content/panels/hud/RaceHud.h"
#include "screens/hud/RaceProgressBar.h"

namespace vantorq {
namespace {

using namespace kit;

constexpr int kRivalCount = 3;
/// On the screen, clear of the settings button and the level.
constexpr float kBarWidth = 670;
constexpr float kDriftBarWidth = 780;
constexpr float kBarTop = 60;

/// It hangs from the left end of the bar, so that its anchored position is the distance from there.
UiRect& AddMarker(Parent bar, float size, Color color) {
    Image& marker = AddBox(bar, Left(-size / 2, 0, size, size), color, Shape::kRound);
    marker.shape.border = 7;
    marker.shape.borderColor = palette::kInk;
    return marker.rect();
}

}  // namespace

void AddRaceProgressBar(Node& canvas) {
    Node& root = AddGroup(canvas, "Race Progress Bar", Top(60, kBarTop - 10, RaceProgressBar::kLength, 56));
    root.SetScale(kBarWidth / RaceProgressBar::kLength);
    auto& bar = root.Add<RaceProgressBar>();
    bar.playerFill = AddProgress(root, Fill(), palette::kGold);
    AddIcon(root, Right(-140, 8, 130, 130), "flag");
    for (int rival = 0; rival < kRivalCount; ++rival) bar.aiPos.push_back(AddMarker(root, 62, palette::kRed));
    bar.playerPos = AddPicture(root, Left(-58, 0, 116, 116), Sprite("screens/player.svg")).rect();
}

void AddDriftProgressBar(Node& canvas) {
    // How far the bar must be filled for first, second and third place.
    constexpr float kMilestones[] = {0.96f, 0.62f, 0.3f};
    constexpr float kMedalSize = 80;
    Slider& bar = AddProgress(canvas, Top(100, kBarTop, kDriftBarWidth, 44), palette::kPink);
    bar.node().SetName("Drift Progress");
    int place = 0;
    for (const float progress : kMilestones) {
        AddMedal(bar, Left(progress * kDriftBarWidth - kMedalSize / 2, 0, kMedalSize, kMedalSize), ++place);
    }
    bar.node().SetActive(false);
}

}  // namespace vantorq
