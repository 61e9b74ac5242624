/*
 * Builds the full-screen car shop: a header, the stats, a catalogue with one tab per tier, and the
 * burst for an unlock. AddCatalogue walks kTiers and makes a tab and a scrolling list for each
 * row; tiers other than Common also get a timer page. One TimeEvent per such tier feeds both the
 * small timer on its tab and the large one on its page. ShopManager collects the tabs and pages,
 * while PurchasableItemManager collects the lists that entries go into.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/Tracks.h"
#include "content/panels/garage/GaragePanels.h"
#include "content/templates/meta/TimedEvents.h"
#include "frame/widgets/ColorGroup.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/PurchasableItemManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/TabButton.h"
#include "meta/shop/UnlockEffect.h"

namespace vantorq {
namespace {

using namespace kit;

struct TierLook {
    Tier tier;
    const char* button;
    const char* name;
    Color color;
};

// The order here is the order on screen and in ShopManager's lists. Common has to stay first,
// since the first tab gets the selected colour and the Common list is the one left active.
constexpr TierLook kTiers[] = {{Tier::Common, "tab-common", "COMMON", palette::kPale},
                               {Tier::Rare, "tab-rare", "RARE", palette::kCyan},
                               {Tier::Epic, "tab-epic", "EPIC", palette::kPink},
                               {Tier::Legendary, "tab-legendary", "LEGENDARY", palette::kGold}};

// Tells the first tab by tabButtons still being empty, so the new button must be appended at the
// end of this call, and the tab colours must be set before the first call.
TabButton& AddTab(Parent row, ShopManager& tabs, const TierLook& look) {
    const bool first = tabs.tabButtons.empty();
    Button& button = AddButton(row, look.button, Sized(250, 110), first ? tabs.selectedTab : tabs.idleTab, look.name);
    TabButton& tab = button.node().Add<TabButton>();
    button.onClick.Add(tab, &TabButton::OnClick);
    LabelOf(button).style.size = 40;
    tab.tier = look.tier;
    tab.button = button;
    tab.colorGroup = button.node().Add<ColorGroup>();
    // The group holds just the tab's name, so recolouring it leaves the timer and the lock as they
    // are.
    tab.colorGroup->gfx = {LabelOf(button)};
    Image& plate = AddBox(button, Bottom(0, -12, 190, 44), palette::kInk, Shape::kRound);
    tab.timerText = AddLabel(plate, Fill(16, 4, 16, 4), "", 32, look.color);
    tab.lockIcon = AddIcon(button, TopRight(-6, -10, 52, 52), "lock").node();
    tab.lockIcon->SetActive(false);
    tabs.tabButtons.emplace_back(button);
    return tab;
}

Node& AddTimerPage(Parent pages, const TierLook& look, TimeEvent& arrival) {
    Node& page = AddGroup(pages, "Timer Page");
    AddRays(page, Center(0, 120, 480, 480), look.color);
    AddIcon(page, Center(0, 120, 220, 220), "clock");
    AddLabel(page, Center(0, -70, 900, 70), std::string(look.name) + " CARS ARRIVE IN", 54, look.color);
    Image& well = AddWell(page, Center(0, -190, 520, 130), palette::kGlass);
    // The label joins the event's list next to the one on the tab, so both show the same
    // countdown.
    arrival.timerTexts.emplace_back(AddLabel(well, Fill(20), "", 84));
    page.SetActive(false);
    return page;
}

Animator& AddUnlockBurst(Parent canvas) {
    Image& rays = AddIcon(canvas, Sized(460, 460), "rays", palette::kGold.WithAlpha(0));
    Animator& animator = rays.node().Add<Animator>();
    animator.clips = {{"burst",
                       {tracks::Scale(rays.node(), {{0, 0.3f}, {0.35f, 1}}),
                        tracks::Turn(rays.node(), {{0, 0}, {1.4f, -70}}),
                        {{{0, 1}, {0.8f, 1}, {1.4f, 0}}, [&rays](float alpha) { rays.SetAlpha(alpha); }}}}};
    return animator;
}

/// The tabs and their pages fill the lower half of the screen.
void AddCatalogue(Node& canvas, GarageManager& shop, TimeEventsManager& timers) {
    Node& half = AddGroup(canvas, "Catalogue", {.anchorMax = {1, 0.5f}});
    ShopManager& tabs = half.Add<ShopManager>();
    tabs.ownedButton = palette::kBlue;
    tabs.availableButton = palette::kGreen;
    tabs.unavailableButton = palette::kGrey;
    // These two have to be set before the loop below, because AddTab reads them when it creates a
    // button.
    tabs.selectedTab = palette::kOrange;
    tabs.idleTab = Rgb(0x2a429e);
    tabs.greyColor = Rgb(0xd3d9e6);
    tabs.greenColor = Rgb(0xd6ffb0);

    PurchasableItemManager& entries = half.Add<PurchasableItemManager>();
    entries.purchasablePrefab = MakeShopEntry;
    shop.purchasableManager = entries;

    Image& pages = AddBox(half, Fill(0, 60, 0, 0), palette::kWell);
    pages.shape.bottom = kWhite.Shaded(0.7f);
    AddBox(pages, TopBand(0, 7), palette::kInk);
    // The tabs overlap the page box, which starts at 60. Their timer plates hang down to 110 + 12
    // = 122, and the lists start at 60 + 72 = 132, so the plates never cover an entry.
    Node& row = AddRow(half, TopBand(0, 110), 12);
    for (const TierLook& look : kTiers) {
        TabButton& tab = AddTab(row, tabs, look);
        ScrollView& page = AddScrollList(pages, Fill(0, 72, 0, 0), 22, 3);
        page.node().SetActive(look.tier == Tier::Common);
        tabs.shopTabs.emplace_back(page.node());
        entries.listParents.push_back({look.tier, page.content->node()});
        // Common cars have no arrival event, so timerTabs is one shorter than shopTabs: Rare is at
        // index 1 in shopTabs but at index 0 in timerTabs.
        if (look.tier == Tier::Common) continue;
        TimeEvent& arrival = SupercarEvent(timers, look.tier);
        arrival.timerTexts.push_back(tab.timerText);
        tabs.timerTabs.emplace_back(AddTimerPage(pages, look, arrival));
    }
}

}  // namespace

void AddShopPanel(GarageManager& shop, TimeEventsManager& timers) {
    Node& canvas = AddCanvas(shop, "Shop Canvas", SortOrder::kFullScreen);
    Button& leave = AddIconButton(canvas, "continue", TopLeft(28, 24, 124, 124), "back", palette::kOrange);
    leave.onClick.Add(shop, &GarageManager::OnContinue);
    shop.continueButton = leave.node();
    AddLabel(canvas, Top(0, 36, 480, 96), "GARAGE", 88, palette::kGold);
    shop.gemText = AddPill(canvas, TopRight(30, 44, 240, 80), "gem", "");
    // The pill returns its label, so the coloured plate is reached through the parent.
    ImageOf(*shop.gemText->node().Parent()).color = palette::kPanel;

    AddCarStats(canvas, shop);
    AddCatalogue(canvas, shop, timers);
    // The effect has to exist before its fx is set. The burst is added after the stats and the
    // catalogue so that it is drawn over them.
    shop.unlockEffect = shop.node().Add<UnlockEffect>();
    shop.unlockEffect->fx = AddUnlockBurst(canvas);
}

}  // namespace vantorq
