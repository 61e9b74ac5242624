/*
 * Builds the game scene's developer canvas: two edge buttons, a modal menu of cheats, skips and
 * level exits, a steering panel and a fake video dialog. The builders make the widgets, store
 * those that change later in the fields of the managers, and connect presses and changes to the
 * managers' methods. The menu, the panel and the dialog all start hidden. The dialog is left to a
 * later callback, because it can't be wired up without the ad manager.
 */
#include "content/kit/SortOrder.h"
#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/DeveloperPanels.h"
#include "devtools/menu/DebugControlsManager.h"
#include "devtools/menu/DebugLevelSkip.h"
#include "devtools/menu/DebugMenuManager.h"
#include "devtools/menu/DebugTimerSkip.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/ads/ADManager.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

namespace {

using Menu = DebugMenuManager;

/// Beside the level map, where no screen has a button of its own.
constexpr float kButtonsTop = 150;

// `caption` goes on the button, while the label handed back, to the left of it, is blank for the
// caller to fill or store. `menu` is both the owner of the press handler and the object on which
// `cheat` is called.
Label& AddCheatRow(Node& rows, Menu& menu, const char* name, const char* icon, std::string caption,
                   void (Menu::*cheat)()) {
    // The caption is empty because the icon and the label take up the space where AddRow would
    // write it.
    Node& row = devkit::AddRow(rows, "");
    kit::AddIcon(row, kit::Left(20, 0, 84, 84), icon);
    kit::AddButton(row, name, kit::Right(8, 0, 400, devkit::kButtonSize), palette::kGreen, std::move(caption))
        .onClick.Add(menu, cheat);
    return kit::AddLabel(row, kit::Left(124, 0, 440, 80), "", 46, kWhite, Align::Left);
}

void AddCheats(Node& rows, Menu& menu) {
    // The button captions below are fixed text, so an amount and its caption must be changed
    // together: 10'000 goes with "+10k" and 100 with "+100".
    menu.cheatMoneyAmount = 10'000;
    menu.cheatGemAmount = 100;
    menu.text_money = AddCheatRow(rows, menu, "cheat-money", "coin", "+10k", &Menu::OnCheatMoney);
    menu.text_gem = AddCheatRow(rows, menu, "cheat-gems", "gem", "+100", &Menu::OnCheatDiamond);
    // The menu keeps no label for this row, so its text is set once here.
    AddCheatRow(rows, menu, "cheat-part", "wrench", "+1 LEVEL", &Menu::OnCheatMod).SetText("Weakest part");
    menu.bypass_ad = devkit::AddToggleRow(rows, "Fake videos", "fake-videos");
    menu.bypass_ad->onValueChanged.Add(menu, &Menu::OnValueChanged_Bypass);
}

void AddSkips(Node& rows, Menu& menu) {
    devkit::AddHeading(rows, "SKIP");
    // The two skip components sit on the node that holds the rows and keep the value labels, but
    // the presses go to the menu. Each component must be added before its labels can be stored
    // through it.
    menu.skip_level = rows.Add<DebugLevelSkip>();
    menu.skip_level->skipText = devkit::AddStepperRow(rows, "To level", "skip-level", menu,
                                                      [&menu](int step) { menu.OnModifyLevelSkipCount(step); });
    menu.skip_timer = rows.Add<DebugTimerSkip>();
    menu.skip_timer->text_currentHours =
        devkit::AddStepperRow(rows, "Hours", "skip-hours", menu, [&menu](int step) { menu.OnModifyHours(step); });
    menu.skip_timer->text_currentMins =
        devkit::AddStepperRow(rows, "Minutes", "skip-minutes", menu, [&menu](int step) { menu.OnModifyMinutes(step); });
    menu.toggle_skip_time = devkit::AddToggleRow(rows, "Earn for skipped time", "skip-earns");
    menu.toggle_skip_time->onValueChanged.Add(menu, &Menu::OnValueChanged_Earn_Skip);
}

// The component lives on the modal's root, which ends up inactive, so whatever opens the menu has
// to sit outside it.
Menu& AddMenu(Node& canvas) {
    const kit::Modal modal = kit::AddModal(canvas, "DEVELOPER", {1050, 1420});
    auto& menu = modal.root.Add<Menu>();
    // Closing goes through the same method that opens the menu, so the component hears of both.
    modal.close->onClick.Add(menu, [&menu] { menu.OnEnableDebugMenu(false); });
    kit::ImageOf(modal.body).color = palette::kWell;
    UiRect::Of(*modal.close).Place(kit::TopRight(0, -40, 116, 116));

    // The height has little to spare: eight rows of 108, one heading of 76 and eight gaps of 8
    // take 1004 of the 1020 units. Another row needs a taller column.
    Node& rows = kit::AddColumn(modal.body, kit::TopBand(110, 1020), devkit::kRowGap);
    AddCheats(rows, menu);
    AddSkips(rows, menu);
    menu.tipObj = kit::AddLabel(modal.body, kit::BottomBand(190, 70, 40), "Skips take effect when this menu closes", 42,
                                palette::kGold)
                      .node();

    // Three buttons of 320 and two gaps of 14 take 988 of the modal's 1050 units, so a fourth exit
    // would need narrower buttons.
    Node& exits = kit::AddRow(modal.body, kit::BottomBand(44, 126), 14);
    kit::AddButton(exits, "win-level", kit::Sized(320, 126), palette::kGreen, "WIN")
        .onClick.Add(menu, &Menu::OnNextLevel);
    kit::AddButton(exits, "restart", kit::Sized(320, 126), palette::kOrange, "RESTART")
        .onClick.Add(menu, &Menu::OnRestartLevel);
    kit::AddButton(exits, "tuning", kit::Sized(320, 126), palette::kBlue, "TUNING")
        .onClick.Add(menu, &Menu::OnLoadLoadingMenu);
    modal.root.SetActive(false);
    return menu;
}

// Hands back two things: the slider as the result, and the label for its number through `value`,
// for which callers pass the manager's own field. `y` is the top of the caption, and the slider
// begins 60 units below it.
Slider& AddSteeringSlider(Node& panel, float y, const char* caption, const char* name, float most, Ref<Label>& value) {
    kit::AddLabel(panel, kit::TopLeft(40, y, 400, 60), caption, 42, palette::kPale, Align::Left);
    value = kit::AddLabel(panel, kit::TopRight(40, y, 200, 60), "", 46, kWhite, Align::Right);
    Slider& slider = kit::AddSlider(panel, name, kit::TopBand(y + 60, devkit::kButtonSize, 60));
    // The range is set before the caller connects onValueChanged, so a change of value that it
    // causes doesn't reach the manager.
    slider.SetRange(0, most);
    return slider;
}

// The component sits on the canvas and not on the panel, so it stays active while the panel is
// switched off and can still take the press that opens it.
DebugControlsManager& AddSteeringPanel(Node& canvas) {
    using Controls = DebugControlsManager;
    auto& controls = canvas.Add<Controls>();
    controls.popUpCurve = CurveManager::GetCurve(CurveType::Logarithmic);
    controls.closeCurve = CurveManager::GetCurve(CurveType::Exponential);

    Node& panel = kit::AddPanel(canvas, kit::Center(0, -400, 760, 560)).node();
    controls.slider_rotationSpeed =
        AddSteeringSlider(panel, 36, "Turn rate", "turn-rate", 300, controls.text_rotationSpeed);
    controls.slider_rotationSpeed->onValueChanged.Add(controls, &Controls::OnValueChangedRotation);
    controls.slider_sensitivity =
        AddSteeringSlider(panel, 210, "Sensitivity", "sensitivity", 5, controls.text_sensitivity);
    controls.slider_sensitivity->onValueChanged.Add(controls, &Controls::OnValueChangedSensitivity);
    kit::AddButton(panel, "default-steering", kit::BottomLeft(40, 40, 325, 110), palette::kBlue, "DEFAULT")
        .onClick.Add(controls, &Controls::OnDefaultPressed);
    kit::AddButton(panel, "reset-car", kit::BottomRight(40, 40, 325, 110), palette::kRed, "RESET CAR")
        .onClick.Add(controls, &Controls::OnResetCarPressed);
    controls.panel = panel;
    panel.SetActive(false);
    return controls;
}

// The dialog isn't closable, so its two buttons are the only answers it offers. Both report to the
// same method of the ad manager, with true for a watched video and false for a skipped one.
Node& AddFakeVideo(Node& canvas, ADManager& ads) {
    const kit::Modal modal = kit::AddModal(canvas, "FAKE VIDEO", {860, 620}, /*closable=*/false);
    kit::AddIcon(modal.body, kit::Center(0, 50, 240, 240), "video");
    kit::AddButton(modal.body, "not-watched", kit::BottomLeft(40, 50, 375, 130), palette::kRed, "SKIPPED")
        .onClick.Add(ads, [&ads] { ads.OnClickFakeAd(false); });
    kit::AddButton(modal.body, "watched", kit::BottomRight(40, 50, 375, 130), palette::kPurple, "WATCHED")
        .onClick.Add(ads, [&ads] { ads.OnClickFakeAd(true); });
    modal.root.SetActive(false);
    return modal.root;
}

}  // namespace

void AddDeveloperMenu(SceneBuilder& scene) {
    Node& canvas = scene.Add(kit::MakeCanvas("Developer Menu", SortOrder::kDeveloper));
    Button& open =
        kit::AddIconButton(canvas, "dev-menu", kit::TopRight(-8, kButtonsTop, 96, 96), "wrench", palette::kPink);
    Button& steering =
        kit::AddIconButton(canvas, "dev-steering", kit::TopLeft(-8, kButtonsTop, 96, 96), "drift", palette::kPink);
    // The panel is built as part of this call, and the component that comes back both owns the
    // handler and receives the press.
    steering.onClick.Add(AddSteeringPanel(canvas), &DebugControlsManager::SetActiveMenu);
    Menu& menu = AddMenu(canvas);
    open.onClick.Add(menu, [&menu] { menu.OnEnableDebugMenu(true); });

    // The captured names are themselves references, so the callback holds on to the canvas and the
    // button and not to locals of this function. It may run after the function has returned, as
    // long as those two still exist.
    scene.Later([&canvas, &open] {
        ADManager& ads = *SceneBuilder::Require<ADManager>();
        // The ad manager is given the button that opens the menu, but not the steering button.
        ads.debugButton = open.node();
        ads.bypassPanel = AddFakeVideo(canvas, ads);
    });
}

}  // namespace vantorq
