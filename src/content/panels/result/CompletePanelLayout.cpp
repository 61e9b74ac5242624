/*
 * Lays out the winner's result screen and the background behind it. AddCompletePanel puts a
 * CompletePanel on a fade group, and the helpers add the cup, the unlock progress, the rank
 * rewards and the buttons, storing the parts that change in their managers. The unlock area holds
 * two alternatives, a card for the next unlock and a picture of the player's car, and
 * InPlaceOfUnlock picks one of them. Background and panel start inactive, and showing the panel
 * plays its fade.
 */
#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartStickers.h"
#include "content/panels/Ornaments.h"
#include "content/panels/Tracks.h"
#include "content/panels/result/ResultPanels.h"
#include "engine/render/pictures/Texture.h"
#include "frame/shared/Helper.h"
#include "screens/result/CompletePanel.h"
#include "screens/result/RankRewardViewManager.h"
#include "screens/result/RankRewardViewer.h"
#include "screens/result/RewardManager.h"

namespace vantorq {
namespace {

using namespace kit;

/// Its node takes the place of the unlock's card when there is nothing to unlock.
class InPlaceOfUnlock : public Component {
    // An empty sprite on rewardImage is what counts as nothing to unlock. The RewardManager must
    // therefore exist and have chosen its picture before this runs; a picture set later does not
    // change the choice.
    void Start() override {
        const RewardManager& progress = *RewardManager::instance;
        const bool hasUnlock = static_cast<bool>(progress.rewardImage->sprite);
        progress.fx->SetActive(hasUnlock);
        node().SetActive(!hasUnlock);
    }
};

Sprite PictureOfUnlock(RewardType reward, int carIndex) {
    constexpr int kShownPartLevel = 8;
    if (reward == RewardType::Drift) return Icon("drift");
    if (reward == RewardType::Car) {
        // The index counts from 0 but the models from 1, so index 0 gives "car-1". The picture is
        // fetched when the function is called, and the index is captured by value so that it is
        // still valid then.
        return {fmt::format("car-{}", carIndex + 1), [carIndex] { return GetCarModel(carIndex + 1).picture.get(); }};
    }
    // Whatever is neither a drift mode nor a car is taken to be a part, and carIndex plays no
    // role.
    return PartSticker(Helper::ToMergeType(reward), kShownPartLevel);
}

void AddCup(Node& root, CompletePanel& panel) {
    Node& cup = AddGroup(root, "Cup", Center(0, 610, 330, 330));
    AddRays(cup, Fill(-190), palette::kGold.WithAlpha(0.55f));
    AddIcon(cup, Fill(), "trophy");
    panel.CupText = AddLabel(cup, Center(0, 56, 150, 90), "", 76);
    AddTitle(cup, Center(0, -195, 640, 130), "YOU WON!");
    // The cup grows from nothing to 1.15 times its size at 0.3 s and settles at 0.5 s. The title
    // is its child and so grows with it.
    tracks::PlayWhenShown(cup, {"land", {tracks::Scale(cup, {{0, 0}, {0.3f, 1.15f}, {0.5f, 1}})}});
}

Image& AddRewardRow(Node& list, Placement at) {
    Image& row = AddCard(list, at);
    // Sizes are shares of the row, so one layout serves both formats. In the 800-wide row the coin
    // pill covers 160 to 512 and the gem pill 552 to 768; the 342-wide rows keep the same
    // proportions.
    const Vec2 size = at.size;
    auto& viewer = row.node().Add<RankRewardViewer>();
    viewer.group = row.node().Add<CanvasGroup>();
    viewer.medalImage = AddIcon(row, Left(size.x * 0.025f, 3, size.y * 0.8f, size.y * 0.8f), "medal");
    const float height = size.y * 0.62f;
    viewer.softRewardText = AddPill(row, Left(size.x * 0.2f, 3, size.x * 0.44f, height), "coin", "");
    viewer.hardRewardText = AddPill(row, Right(size.x * 0.04f, 3, size.x * 0.27f, height), "gem", "");
    // The label's parent is the pill itself, so hiding the panel hides the icon and the amount
    // together.
    viewer.softRewardPanel = viewer.softRewardText->node().Parent();
    viewer.hardRewardPanel = viewer.hardRewardText->node().Parent();
    return row;
}

void AddRewardRows(Node& root) {
    Node& list = AddGroup(root, "Rank Rewards", Center(0, 262, 1080, 150));
    auto& manager = list.Add<RankRewardViewManager>();
    manager.activeRankColor = palette::kCard;
    manager.inactiveRankColor = palette::kWell;
    AddRewardRow(list, Center(0, 0, 800, 140));
    // The lower places are seen only when no race can be lost.
    for (const int place : {2, 3, 4}) {
        // Places 2, 3 and 4 land at x = -350, 0 and 350, which leaves 8 units between rows 342
        // wide. Their tops are at -75, just below the large row's bottom at -70.
        Image& row = AddRewardRow(list, Center(350 * static_cast<float>(place - 3), -112, 342, 74));
        AddMedal(row, Left(8, 3, 48, 48), place);
    }
}

Node& AddHeading(Node& card, std::string text, Color color) {
    Label& label = AddTitle(card, Top(0, -30, 520, 96), std::move(text), color);
    label.style.size = 52;
    // Returns the plate behind the text rather than the label, so that the two are switched and
    // scaled together.
    return *label.node().Parent();
}

/// It covers the card's everyday heading.
Node& AddAnnouncement(Node& card, std::string text) {
    Node& heading = AddHeading(card, std::move(text), palette::kGreen);
    Pulse(heading);
    heading.SetActive(false);
    return heading;
}

void AddUnlockProgress(Node& root) {
    Node& holder = AddGroup(root, "Unlock Progress", Center(0, -180, 700, 510));
    // The manager sits on the holder, not on the card, so it stays active while the card is
    // hidden.
    auto& progress = holder.Add<RewardManager>();
    progress.pictureOf = PictureOfUnlock;
    progress.maxCarIndex = kCarModelCount;

    Node& card = AddPanel(holder, Fill()).node();
    AddIcon(card, Center(0, 5, 520, 520), "glow", palette::kCyan);
    AddRays(card, Center(0, 5, 460, 460), kWhite.WithAlpha(0.45f));
    const Placement picture = Center(0, 12, 600, 380);
    // The same picture is laid down twice in one place: first inked as a silhouette, then in
    // colour on top. As the upper one fills from the bottom, it covers the silhouette bit by bit,
    // so the order of the two matters.
    progress.ShadowImage = AddPicture(card, picture, {});
    progress.ShadowImage->color = palette::kInk;
    progress.rewardImage = AddPicture(card, picture, {});
    progress.rewardImage->fillFrom = Image::FillFrom::Bottom;
    progress.PercentageText = AddLabel(card, Bottom(0, 30, 400, 84), "", 78, palette::kGold);
    AddHeading(card, "NEXT UNLOCK", palette::kBlue);
    progress.rewardText_car = AddAnnouncement(card, "NEW CAR!");
    progress.rewardText_mod = AddAnnouncement(card, "NEW PART!");
    progress.rewardText_drift = AddAnnouncement(card, "NEW RACE MODE!");
    // The card stays hidden until InPlaceOfUnlock finds a picture to unlock.
    card.SetActive(false);
    progress.fx = card;

    // A sibling of the card, not its child, since it has to be visible when the card is off.
    Node& winner = AddGroup(holder, "Winner");
    AddIcon(winner, Center(0, 0, 760, 760), "glow", palette::kCyan.WithAlpha(0.6f));
    AddPlayerCarPicture(winner, Center(0, 10, 740, 460));
    winner.Add<InPlaceOfUnlock>();
    PopInWhenShown(winner);
}

void AddButtons(Node& root, CompletePanel& panel) {
    Button& bonus = AddButton(root, "bonus", Center(0, -560, 800, 170), palette::kPurple);
    panel.rewardButton = bonus;
    panel.rewardPanelGroup = bonus.node().Add<CanvasGroup>();
    // The two icons share one spot, so swapping them moves nothing. They end at 144 and the text
    // begins at 160.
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
    // Presses are kept from whatever lies under the result screens.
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
    // Added last so that the confetti falls in front of the panel's other parts.
    AddConfetti(root, Center(0, 600, 0, 0), 620, 3);
    tracks::PlayWhenShown(root, {"appear", {tracks::Alpha(group, {{0, 0}, {0.3f, 1}})}});
    root.SetActive(false);
}

}  // namespace vantorq
