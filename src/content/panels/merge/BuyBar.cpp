/*
 * Builds the row of buttons that buy parts, one for each kind in kPartKinds. A ModPurchaseButton
 * on each root holds the references to its caption, price, lock, full-level card and video offers,
 * and the ModButtonsManager on the bar holds the lists that span the row. The layers are stacked
 * by the order of building: glow, green button, price, states, then offers. A press on the green
 * button reaches both the bar and the purchase button, while the offers go to PressAD.
 */
#include "content/kit/Kit.h"
#include "content/panels/merge/MergePanels.h"
#include "content/templates/merge/PartTemplates.h"
#include "frame/ads/AdStatus.h"
#include "merge/PartKinds.h"
#include "merge/hud/MergeUI.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"

namespace vantorq {
namespace {

constexpr Vec2 kButtonSize{146, 192};
// The buttons are 146 wide, so this leaves a gap of 7.
constexpr float kPitch = 153;

// The tire button has the bare name, and the offers add a suffix to it: the tire's are
// "buy-unlock", "buy-money" and "buy-bonus".
std::string ButtonName(MergeType type) {
    return type == MergeType::Tires ? "buy" : "buy-" + std::string(PartIcon(type));
}

const char* Caption(MergeType type) {
    switch (type) {
        case MergeType::Exhaust: return "EXHAUST";
        case MergeType::Engine: return "ENGINE";
        case MergeType::Spoilers: return "SPOILER";
        // Tires end up here, and so would a new kind that has no case of its own.
        default: return "TIRE";
    }
}

/// Makes a button a video offer, hidden until it is offered.
AdStatus& MakeOffer(ModPurchaseButton& owner, Button& button, Placement videoAt) {
    // Both covers and the bonus tab pass through here, so none of them shows or takes presses
    // until its node is switched on.
    button.node().SetActive(false);
    button.onClick.Add(owner, &ModPurchaseButton::PressAD);
    auto& status = button.node().Add<AdStatus>();
    status.icon = kit::AddIcon(button, videoAt, "video");
    kit::Pulse(*status.icon, 0.12f);
    return status;
}

/// A purple button over the whole of the green one.
AdStatus& AddCover(ModPurchaseButton& buy, const std::string& suffix, std::string_view icon) {
    // The name is made from buy.type, which must therefore be set before the offers are added.
    Button& button =
        kit::AddButton(buy, ButtonName(buy.type) + suffix, kit::Sized(kButtonSize.x, kButtonSize.y), palette::kPurple);
    kit::AddIcon(button, kit::Top(0, 32, 92, 92), icon);
    return MakeOffer(buy, button, kit::TopRight(-6, -24, 66, 66));
}

/// This offer stays until its video is watched, so it is a slim tab that leaves the button below it in sight.
void AddBonusTab(ModPurchaseButton& buy) {
    // The area that takes the press is 96 high, though the tab drawn in it is 58. It begins 54
    // above the button and so reaches 42 down over its top edge.
    Node& reach = kit::AddGroup(buy, "", kit::Top(0, -54, kButtonSize.x, 96));
    Image& tab = kit::AddBox(reach, kit::TopBand(0, 58, 2), palette::kPurple, 22);
    tab.shape.border = 5;
    tab.shape.borderColor = palette::kInk;
    kit::AddLabel(tab, kit::Left(52, -2, 36, 34), "LV", 26);
    buy.modBonusLevelText = kit::AddLabel(tab, kit::Right(9, 0, 46, 46), "", 40, palette::kGold);
    buy.adBonusMod =
        MakeOffer(buy, kit::MakePressable(reach, ButtonName(buy.type) + "-bonus"), kit::TopLeft(6, 4, 48, 48));
}

void AddOffers(ModPurchaseButton& buy) {
    const Placement caption = kit::BottomBand(22, 46, 10);
    buy.adUnlock = AddCover(buy, "-unlock", PartIcon(buy.type));
    kit::AddLabel(*buy.adUnlock, caption, "UNLOCK", 36);
    buy.adIncome = AddCover(buy, "-money", "cash");
    buy.incomeText = kit::AddLabel(*buy.adIncome, caption, "", 36);
    AddBonusTab(buy);
}

void AddStates(ModPurchaseButton& buy) {
    // The lock is built on the green button itself, so buy.button must be set before this is
    // called. The full-level card goes on the root instead and covers that button.
    Node& face = buy.button->node();
    Node& lock = kit::AddGroup(face, "Lock");
    kit::AddIcon(lock, kit::TopRight(6, 8, 52, 52), "lock");
    buy.unlockInfoText = kit::AddLabel(lock, kit::BottomBand(20, 66, 10), "", 30);
    buy.lockIcon = lock;

    Image& maxed = kit::AddCard(buy, kit::Fill(), palette::kGold.Shaded(0.85f));
    kit::AddIcon(maxed, kit::Top(0, 24, 96, 96), PartIcon(buy.type));
    kit::AddLabel(maxed, kit::BottomBand(22, 50, 10), "MAX", 44);
    maxed.node().SetActive(false);
    buy.maxLevelPanel = maxed.node();
}

ModPurchaseButton& AddPurchaseButton(ModButtonsManager& bar, MergeType type, float x) {
    Node& root = kit::AddGroup(bar, "Purchase", kit::Left(x, 0, kButtonSize.x, kButtonSize.y));
    auto& buy = root.Add<ModPurchaseButton>();
    buy.type = type;

    // Built first and 16 larger on each side, so that it shows as a soft rim round the button that
    // covers it.
    Image& glow = kit::AddBox(root, kit::Fill(-16), palette::kGold, 50);
    glow.shape.softness = 14;
    kit::Pulse(glow, 0.1f);
    glow.node().SetActive(false);
    buy.highlightObj = glow.node();

    Button& button = kit::AddButton(root, ButtonName(type), kit::Sized(kButtonSize.x, kButtonSize.y), palette::kGreen);
    button.onClick.Add(bar, [&bar, &button] { bar.ButtonPressOP(button); });
    button.onClick.Add(buy, &ModPurchaseButton::PressOP);
    buy.button = button;
    buy.icon = kit::AddIcon(button, kit::Top(0, 10, 92, 92), PartIcon(type));
    buy.labelText = kit::AddLabel(button, kit::BottomBand(68, 28, 12), Caption(type), 26);

    // The pin is a child of the caption, so hiding the caption takes the level away as well.
    Node& pin = kit::AddGroup(buy.labelText->node(), "Level Pin", kit::Center(52, 82, 52, 50));
    Image& disc = kit::AddBox(pin, kit::Fill(), palette::kInk, Shape::kRound);
    Image& ring = kit::AddBox(pin, kit::Fill(3), kWhite, Shape::kRound);
    ring.shape.hollow = true;
    ring.shape.border = 4;
    buy.levelText = kit::AddLabel(disc, kit::Fill(9), "", 30);
    buy.levelPin = pin;
    // The mark and the button are added together, so that one index finds both in their lists.
    bar.tabMarks.emplace_back(ring);
    bar.Buttons.emplace_back(button);

    // The price lies over the button rather than in it, so that its red is not greyed out with the rest.
    // Its white tag comes and goes with the caption.
    kit::AddBox(*buy.labelText, kit::Center(0, -38, 122, 44), kWhite, 16);
    buy.costText = kit::AddLabel(root, kit::BottomBand(22, 44, 17), "", 38, palette::kInk);
    buy.costText->style.outline = buy.costText->style.shadow = 0;
    AddStates(buy);
    // The offers come last, so that a cover hides the price, the lock and the full-level card
    // under it.
    AddOffers(buy);
    return buy;
}

}  // namespace

void AddBuyBar(Node& canvas, MergeUI& hud) {
    // The width has room for four buttons, 4 * 153 = 612. A fifth kind in kPartKinds would begin
    // past the right edge.
    hud.buttonPanel = kit::AddGroup(canvas, "Buy Bar", kit::BottomLeft(163, 18, 4 * kPitch, kButtonSize.y));
    auto& bar = hud.buttonPanel->Add<ModButtonsManager>();
    float x = 0;
    for (MergeType type : kPartKinds) {
        const ModPurchaseButton& buy = AddPurchaseButton(bar, type, x);
        // The tire button serves two owners: the HUD knows it as button_mod and the bar as
        // WheelButton.
        if (type == MergeType::Tires) hud.button_mod = bar.WheelButton = buy.button;
        x += kPitch;
    }
}

}  // namespace vantorq
