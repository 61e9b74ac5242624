#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartModels.h"
#include "content/panels/Tracks.h"
#include "content/panels/result/ResultPanels.h"
#include "engine/render/Texture.h"
#include "frame/data/Data.h"
#include "frame/shared/Helper.h"
#include "screens/result/CompletePanel.h"
#include "screens/result/RankRewardViewManager.h"
#include "screens/result/RankRewardViewer.h"
#include "screens/result/RewardManager.h"

namespace vantorq {
namespace {

using namespace kit;

/// Takes the place of the unlock on a level that leads to none.
class WinnersCar : public Component {
    void Start() override {
        node().Get<Image>()->sprite = Data::GetActiveCarData()->image;
        node().SetActive(!RewardManager::instance->rewardImage->sprite);
    }
};

Sprite PictureOfUnlock(RewardType reward, int carIndex) {
    constexpr int kShownPartLevel = 8;
    if (reward == RewardType::Drift) return Icon("drift");
    if (reward == RewardType::Car) {
        return {fmt::format("car-{}", carIndex + 1), [carIndex] { return GetCarModel(carIndex + 1).picture.get(); }};
    }
    const MergeType part = Helper::ToMergeType(reward);
    return {fmt::format("unlock-{}", static_cast<int>(part)),
            [picture = PartPicture(part, kShownPartLevel)] { return picture.get(); }};
}

void AddCup(Node& root, CompletePanel& panel) {
    Node& cup = AddGroup(root, "Cup", Center(0, 590, 330, 330));
    AddRays(cup, Fill(-190), palette::kGold.WithAlpha(0.55f));
    AddIcon(cup, Fill(), "trophy");
    panel.CupText = AddLabel(cup, Center(0, 56, 150, 90), "", 76);
    AddTitle(cup, Center(0, -195, 640, 130), "YOU WON!");
    tracks::PlayWhenShown(cup, {"land", {tracks::Scale(cup, {{0, 0}, {0.3f, 1.15f}, {0.5f, 1}})}});
}

void AddRewardRow(Node& list, Placement at) {
    Image& row = AddCard(list, at);
    const Vec2 size = at.size;
    auto& viewer = row.node().Add<RankRewardViewer>();
    viewer.group = row.node().Add<CanvasGroup>();
    viewer.medalImage = AddIcon(row, Left(size.x * 0.025f, 3, size.y * 0.8f, size.y * 0.8f), "medal");
    const float height = size.y * 0.62f;
    viewer.softRewardText = AddPill(row, Left(size.x * 0.2f, 3, size.x * 0.44f, height), "coin", "");
    viewer.hardRewardText = AddPill(row, Right(size.x * 0.04f, 3, size.x * 0.27f, height), "gem", "");
    viewer.softRewardPanel = viewer.softRewardText->node().Parent();
    viewer.hardRewardPanel = viewer.hardRewardText->node().Parent();
}

void AddRewardRows(Node& root) {
    Node& list = AddGroup(root, "Rank Rewards", Center(0, 225, 1080, 150));
    auto& manager = list.Add<RankRewardViewManager>();
    manager.activeRankColor = palette::kCard;
    manager.inactiveRankColor = palette::kWell;
    AddRewardRow(list, Center(0, 0, 800, 150));
    // The lower places are seen only when no race can be lost.
    for (const float x : {-345.f, 0.f, 345.f}) AddRewardRow(list, Center(x, -118, 335, 70));
}

Node& AddAnnouncement(Node& parent, std::string text) {
    Node& label = AddLabel(parent, Center(0, 190, 800, 70), std::move(text), 58, palette::kGold).node();
    label.SetActive(false);
    return label;
}

void AddUnlockProgress(Node& root) {
    Node& holder = AddGroup(root, "Unlock Progress", Center(0, -170, 760, 480));
    auto& progress = holder.Add<RewardManager>();
    progress.pictureOf = PictureOfUnlock;
    progress.maxCarIndex = kCarModelCount;
    progress.fx = AddIcon(holder, Center(0, -10, 640, 640), "glow", palette::kCyan.WithAlpha(0.75f)).node();

    const Placement picture = Center(0, -5, 620, 400);
    progress.ShadowImage = AddPicture(holder, picture, {});
    progress.ShadowImage->color = palette::kInk;
    progress.rewardImage = AddPicture(holder, picture, {});
    progress.rewardImage->fillFrom = Image::FillFrom::Bottom;
    for (Node* hidden : {progress.fx.Get(), &progress.ShadowImage->node(), &progress.rewardImage->node()})
        hidden->SetActive(false);

    Node& car = AddPicture(holder, Center(0, 10, 740, 460), {}).node();
    car.Add<WinnersCar>();
    PopInWhenShown(car);

    progress.PercentageText = AddLabel(holder, Center(0, -205, 400, 90), "", 80);
    progress.rewardText_car = AddAnnouncement(holder, "NEW CAR!");
    progress.rewardText_mod = AddAnnouncement(holder, "NEW PART!");
    progress.rewardText_drift = AddAnnouncement(holder, "NEW RACE MODE!");
}

void AddButtons(Node& root, CompletePanel& panel) {
    Button& bonus = AddButton(root, "bonus", Center(0, -550, 800, 170), palette::kPurple);
    panel.rewardButton = bonus;
    panel.rewardPanelGroup = bonus.node().Add<CanvasGroup>();
    panel.adAvailable = AddIcon(bonus, Left(34, 6, 110, 110), "video").node();
    panel.adUnAvailable = AddIcon(bonus, Left(34, 6, 110, 110), "clock").node();
    panel.adMoneyText = AddLabel(bonus, Fill(160, 14, 30, 26), "", 62);
    bonus.onClick.Add(panel, &CompletePanel::CallRewardPressOP);

    Button& claim = AddButton(root, "claim", Center(0, -745, 620, 150), palette::kGreen);
    AddIcon(claim, Right(30, 6, 60, 60), "next");
    panel.ClaimButton = claim;
    panel.claimButtonText = AddLabel(claim, Fill(40, 12, 100, 24), "CONTINUE", 60);
    claim.onClick.Add(panel, &CompletePanel::CallClaimPressOP);
}

}  // namespace

void AddResultBackground(Node& canvas) {
    // Its colour fades in to full alpha; the gradient keeps a glimpse of the finish.
    Image& background = AddBox(canvas, Fill(-4), kWhite.WithAlpha(0));
    background.shape.top = Rgb(0x2a55c8, 0.8f);
    background.shape.bottom = Rgb(0x141a52, 0.94f);
    background.blocksPointer = true;
    background.node().SetName("Result Background");
    background.node().SetActive(false);
}

void AddCompletePanel(Node& canvas) {
    CanvasGroup& group = AddFadeGroup(canvas, "Complete Panel");
    Node& root = group.node();
    auto& panel = root.Add<CompletePanel>();
    panel.Cgroup = group;
    AddCup(root, panel);
    AddUnlockProgress(root);
    AddRewardRows(root);
    AddButtons(root, panel);
    tracks::PlayWhenShown(root, {"appear", {tracks::Alpha(group, {{0, 0}, {0.3f, 1}})}});
    root.SetActive(false);
}

}  // namespace vantorq
