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
constexpr float kPitch = 153;

std::string ButtonName(MergeType type) {
    return type == MergeType::Tires ? "buy" : "buy-" + std::string(PartIcon(type));
}

const char* Caption(MergeType type) {
    switch (type) {
        case MergeType::Exhaust: return "EXHAUST";
        case MergeType::Engine: return "ENGINE";
        case MergeType::Spoilers: return "SPOILER";
        default: return "TIRE";
    }
}

/// A purple button over the green one, hidden until it is offered.
AdStatus& AddOffer(ModPurchaseButton& owner, const std::string& suffix, Placement at, Placement videoAt) {
    Button& button = kit::AddButton(owner, ButtonName(owner.type) + suffix, at, palette::kPurple);
    button.node().SetActive(false);
    button.onClick.Add(owner, &ModPurchaseButton::PressAD);
    auto& status = button.node().Add<AdStatus>();
    status.icon = kit::AddIcon(button, videoAt, "video");
    kit::Pulse(*status.icon, 0.12f);
    return status;
}

void AddOffers(ModPurchaseButton& buy) {
    const Placement whole = kit::Sized(kButtonSize.x, kButtonSize.y);
    const Placement corner = kit::TopRight(-6, -24, 66, 66);
    const Placement picture = kit::Top(0, 32, 92, 92);
    const Placement caption = kit::BottomBand(22, 46, 10);

    buy.adUnlock = AddOffer(buy, "-unlock", whole, corner);
    kit::AddIcon(*buy.adUnlock, picture, PartIcon(buy.type));
    kit::AddLabel(*buy.adUnlock, caption, "UNLOCK", 36);

    buy.adIncome = AddOffer(buy, "-money", whole, corner);
    kit::AddIcon(*buy.adIncome, picture, "cash");
    buy.incomeText = kit::AddLabel(*buy.adIncome, caption, "", 36);

    // This one stays until its video is watched, so it leaves the button below it in reach.
    buy.adBonusMod = AddOffer(buy, "-bonus", kit::Top(0, -42, kButtonSize.x, 96), kit::Left(10, 4, 56, 56));
    kit::AddLabel(*buy.adBonusMod, kit::TopRight(10, 9, 72, 28), "FREE", 26);
    buy.modBonusLevelText = kit::AddLabel(*buy.adBonusMod, kit::TopRight(10, 34, 72, 46), "", 44, palette::kGold);
}

void AddStates(ModPurchaseButton& buy) {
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

    Image& glow = kit::AddBox(root, kit::Fill(-16), palette::kGold, 50);
    glow.shape.softness = 14;
    kit::Pulse(glow, 0.1f);
    glow.node().SetActive(false);
    buy.highlightObj = glow.node();

    Button& button = kit::AddButton(root, ButtonName(type), kit::Sized(kButtonSize.x, kButtonSize.y), palette::kGreen);
    button.onClick.Add(bar, [&bar, &button] { bar.ButtonPressOP(button); });
    button.onClick.Add(buy, &ModPurchaseButton::PressOP);
    buy.button = button;
    buy.icon = kit::AddIcon(button, kit::Top(0, 14, 96, 96), PartIcon(type));
    buy.labelText = kit::AddLabel(button, kit::BottomBand(64, 28, 12), Caption(type), 26);

    Node& pin = kit::AddGroup(buy.labelText->node(), "Level Pin", kit::Center(52, 92, 52, 50));
    Image& disc = kit::AddBox(pin, kit::Fill(), palette::kInk, Shape::kRound);
    Image& ring = kit::AddBox(pin, kit::Fill(3), kWhite, Shape::kRound);
    ring.shape.hollow = true;
    ring.shape.border = 4;
    buy.levelText = kit::AddLabel(disc, kit::Fill(9), "", 30);
    buy.levelPin = pin;
    bar.tabMarks.emplace_back(ring);
    bar.Buttons.emplace_back(button);

    // The price lies over the button rather than in it, so that its red is not greyed out with the rest.
    buy.costText = kit::AddLabel(root, kit::BottomBand(21, 44, 10), "", 38);
    AddStates(buy);
    AddOffers(buy);
    return buy;
}

}  // namespace

void AddBuyBar(Node& canvas, MergeUI& hud) {
    hud.buttonPanel = kit::AddGroup(canvas, "Buy Bar", kit::BottomLeft(163, 18, 4 * kPitch, kButtonSize.y));
    auto& bar = hud.buttonPanel->Add<ModButtonsManager>();
    float x = 0;
    for (MergeType type : kPartKinds) {
        const ModPurchaseButton& buy = AddPurchaseButton(bar, type, x);
        if (type == MergeType::Tires) hud.button_mod = bar.WheelButton = buy.button;
        x += kPitch;
    }
}

}  // namespace vantorq
