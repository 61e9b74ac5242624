/*
 * Builds the canvas for rewards won in play and gives its IGMManager what it needs to show them.
 * Four currencies get a factory that makes a new pop-up per call. The loss message and the part
 * reward are instead built once, kept inactive and reused. The part reward also has links to nodes
 * it does not create, which it asks the SceneBuilder for by name.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/hints/HintPanels.h"
#include "engine/scene/SceneBuilder.h"
#include "merge/board/MergeBoardSlot.h"
#include "screens/popups/IGMManager.h"
#include "screens/popups/InGameReward.h"

namespace vantorq {
namespace {

using namespace kit;

/// The middle of the board's reward stage, above the screen's bottom edge.
constexpr float kPartSpotHeight = 560;

Node& MakeRewardPopUp(RewardType type, std::string_view icon) {
    Node& root = Node::Create("Reward Pop-up");
    UiRect::Of(root).Place(Center(0, 0, 460, 230));
    // Larger than the 460 by 230 card and added before it, so the rays show around its edges.
    AddRays(root, Center(0, 0, 620, 620), palette::kGold.WithAlpha(0.7f));
    Image& plate = AddCard(root, Fill());
    AddIcon(plate, Left(24, 4, 170, 170), icon);
    auto& popUp = root.Add<InGameReward>();
    popUp.rewardType = type;
    popUp.titleText = AddLabel(plate, TopRight(20, 28, 240, 60), "", 50, palette::kGold);
    popUp.countText = AddLabel(plate, BottomRight(20, 36, 240, 104), "", 92);
    return root;
}

InGameMessage& AddLossMessage(Node& root) {
    Image& plate = AddCard(root, Center(0, 200, 620, 160), palette::kRed);
    auto& message = plate.node().Add<InGameMessage>();
    message.titleText = AddLabel(plate, Fill(24), "", 92);
    plate.node().SetActive(false);
    return message;
}

/// Only the words: the part itself stands on the board's reward stage.
InGameReward& AddPartPopUp(SceneBuilder& scene, Node& root) {
    // The holder is what gets switched on and off, so the words, the card and the sparkle appear
    // and vanish together.
    Node& holder = AddGroup(root, "Part Reward");
    auto& popUp = holder.Add<InGameReward>();
    popUp.rewardType = RewardType::Currency_Mod;
    popUp.background = AddCard(holder, Bottom(0, 815, 700, 120), palette::kWell);
    PopInWhenShown(*popUp.background);
    popUp.titleText = AddLabel(*popUp.background, Fill(18), "", 68);
    AddLabel(holder, Bottom(0, 250, 900, 80), "DRAG IT ONTO YOUR CAR", 60, palette::kGold);
    // Where the part shows, so that the hint's hand starts on it and rises to the car.
    Node& partSpot = AddGroup(holder, "Part Spot", Bottom(0, kPartSpotHeight, 0, 0));
    // A child of the spot rather than of the card, so it keeps its place beside the part if the
    // spot is moved.
    popUp.rewardFX = AddIcon(partSpot, Center(-190, 170, 110, 110), "sparkle", palette::kGold).node();
    // The links go by name, so renaming either target node means changing the string here too.
    scene.Link(popUp.modPanel, "Reward Panel");
    scene.Link(popUp.modSlot, "RewardSlot");
    holder.SetActive(false);
    return popUp;
}

}  // namespace

void AddRewardPopUps(SceneBuilder& scene) {
    static constexpr std::pair<RewardType, std::string_view> kIcons[] = {{RewardType::Currency_Money, "cash"},
                                                                         {RewardType::Currency_Gem, "gem"},
                                                                         {RewardType::Currency_NOS, "nitro"},
                                                                         {RewardType::Currency_SkillPoint, "skill"}};

    Node& root = MakeCanvas("Reward Pop-ups", SortOrder::kRewardPopUp);
    auto& manager = root.Add<IGMManager>();
    // A sizeless parent, 100 off the centre, for the pop-ups made by the factories below.
    manager.rewardPanel = AddGroup(root, "Rewards", Center(0, 100, 0, 0));
    for (const auto& kind : kIcons) {
        // The pair is copied into the factory, which outlives this call; its icon name views a
        // string literal and so stays valid. The return type must be spelled out, because a lambda
        // would otherwise deduce Node and try to return a copy.
        manager.prefab_rewards[kind.first] = [kind]() -> Node& { return MakeRewardPopUp(kind.first, kind.second); };
    }
    manager.msg_lost = AddLossMessage(root);
    // Currency_Mod has no factory in the map above; this single pop-up serves it.
    manager.reward_mod = AddPartPopUp(scene, root);
    scene.Add(root);
}

}  // namespace vantorq
