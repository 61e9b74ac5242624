#include "content/kit/Kit.h"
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
    struct Milestone {
        float progress;
        const char* place;
        Color color;
    };
    static constexpr Milestone kMilestones[] = {
        {0.3f, "3", Rgb(0xe08a4a)}, {0.62f, "2", Rgb(0xc9d3e8)}, {0.96f, "1", palette::kGold}};

    Slider& bar = AddProgress(canvas, Top(100, kBarTop, kDriftBarWidth, 44), palette::kPink);
    bar.node().SetName("Drift Progress");
    for (const Milestone& milestone : kMilestones) {
        UiRect& medal = AddMarker(bar, 80, milestone.color);
        medal.SetAnchoredPosition({milestone.progress * kDriftBarWidth, 0});
        AddLabel(medal, Fill(8), milestone.place, 46);
    }
    bar.node().SetActive(false);
}

}  // namespace vantorq
