#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/Tracks.h"
#include "content/panels/frame/FramePanels.h"
#include "frame/economy/DiamondManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/flow/UIManager.h"
#include "screens/hud/CurrencyUI.h"

namespace vantorq {
namespace {

constexpr float kTop = 26, kHeight = 82;
constexpr int kSpentTextCount = 8;

Animator& AddPulse(Node& node, float size) {
    auto& animator = node.Add<Animator>();
    animator.clips = {{"pulse", {tracks::Scale(node, {{0, 1}, {0.05f, size}, {0.22f, 1}})}}};
    animator.unscaledTime = true;
    return animator;
}

Node& MakeFlyingSprite(std::string_view icon, float size, float textSize) {
    Node& root = Node::Create("Flying Sprite");
    UiRect::Of(root).Place(kit::Sized(size, size));
    kit::AddIcon(root, kit::Fill(), icon);
    root.Add<EarnedMoneySprite>().text =
        kit::AddLabel(root, kit::Left(size, 0, size * 4, size), "", textSize, kWhite, Align::Left);
    return root;
}

// Each hangs well below the node that rises, since there is little room above the counter.
void AddSpentTexts(Node& parent, MoneyManager& money) {
    for (int i = 0; i < kSpentTextCount; ++i) {
        Label& text = kit::AddLabel(parent, kit::Sized(360, 500), "", 64, palette::kRed);
        text.style.verticalAlign = VerticalAlign::Bottom;
        text.node().SetActive(false);
        money.spentMoneyTexts.emplace_back(text);
    }
}

void AddMoneyDisplay(Node& bar, MoneyManager& money) {
    money.MoneyLabelGroup = kit::AddFadeGroup(bar, "Money Display");
    Node& display = money.MoneyLabelGroup->node();

    money.moneyLabelText = kit::AddPill(display, kit::TopLeft(244, kTop, 302, kHeight), "coin", "");
    money.moneyLabel = money.moneyLabelText->node().Parent();
    money.moneyLabelAnim = AddPulse(money.moneyLabelText->node(), 1.1f);
    money.CompletePos = UiRect::Of(*money.moneyLabel).AnchoredPosition();

    Image& income = kit::AddBox(display, kit::TopLeft(558, kTop, 214, kHeight), palette::kGlass, Shape::kRound);
    kit::AddLabel(income, kit::TopBand(5, 28), "INCOME", 24, palette::kPale);
    money.incomeText = kit::AddLabel(income, kit::BottomBand(4, 48, 24), "", 44, palette::kGreen);
    money.incomeAnim = AddPulse(income.node(), 1.25f);

    AddSpentTexts(display, money);
    money.moneySprites.make = []() -> Node& { return MakeFlyingSprite("coin", 150, 124); };
    money.moneySprites.parent = kit::AddGroup(bar, "Flying Coins");
    money.moneySprites.scatter = 260;
    money.moneySpriteAnimCurve = {{0, 0.4f}, {0.18f, 1.1f}, {0.75f, 1}, {1, 0}};
}

// The one counter serves the merge screen and the result screens alike.
void AddGemDisplay(Node& bar, DiamondManager& gems) {
    Node& canvas = kit::AddGroup(bar, "Diamond Canvas");
    canvas.Add<Canvas>();
    Label& count = kit::AddPill(canvas, kit::TopRight(20, kTop, 254, kHeight), "gem", "");
    Node& pill = *count.node().Parent();
    gems.DiamondUI = gems.DiamondLabel = pill;
    gems.DiamondLabelText = gems.diamondLabelText_inGame = count;
    gems.diamondLabelIcon_inGame = gems.diamondSpriteTargetPos = pill.Find("Icon");
    gems.DiamondLabelAnim = AddPulse(count.node(), 1.15f);
    gems.diamondAnim = AddPulse(*gems.diamondLabelIcon_inGame, 1.3f);

    gems.DiamondSprites.make = []() -> Node& { return MakeFlyingSprite("gem", 84, 40); };
    gems.DiamondSprites.parent = gems.diamondSpriteSpawnPos = kit::AddGroup(canvas, "Flying Gems");
    gems.DiamondSprites.scatter = 110;
}

}  // namespace

void AddCurrencyBar(UIManager& hud, MoneyManager& money, DiamondManager& gems) {
    Node& canvas = kit::AddCanvas(*hud.mainCanvasGroup, "Currency Bar", SortOrder::kCurrencies);
    hud.currencyCanvas = canvas.Get<Canvas>();
    hud.currencyResultOrder = SortOrder::kCurrenciesOverResult;

    Node& bar = kit::AddGroup(canvas, "Counters");
    AddMoneyDisplay(bar, money);
    AddGemDisplay(bar, gems);

    constexpr float kOffScreen = 160;
    auto& slide = canvas.Add<Animator>();
    slide.clips = {{CurrencyUI::kAppearClip, {tracks::Y(bar, {{0, kOffScreen}, {0.25f, -12}, {0.4f, 0}})}},
                   {CurrencyUI::kDisappearClip, {tracks::Y(bar, {{0, 0}, {0.1f, -12}, {0.35f, kOffScreen}})}}};
    canvas.Add<CurrencyUI>().appearAnim = slide;
}

}  // namespace vantorq
