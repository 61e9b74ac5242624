#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/frame/FramePanels.h"
#include "frame/flow/Main.h"
#include "frame/flow/UIManager.h"
#include "frame/settings/GraphicsSettingsManager.h"
#include "frame/settings/SettingsManager.h"
#include "frame/shared/LaunchOptions.h"
#include "frame/widgets/CustomToggle.h"

namespace vantorq {
namespace {

constexpr float kKnob = 104;
constexpr Vec2 kRowSize{780, 160};
constexpr float kRowGap = 20;

CustomToggle& AddSwitch(kit::Parent row, std::string name) {
    Image& track = kit::AddBox(row, kit::Right(30, 0, 230, kKnob), palette::kGreen, Shape::kRound);
    track.node().SetName(std::move(name));
    track.shape.border = 6;
    track.shape.borderColor = palette::kInk;
    track.shape.top = kWhite.Shaded(0.8f);
    // The knob covers whichever word does not hold.
    Label& on = kit::AddLabel(track, kit::Left(20, 0, 86, kKnob), "ON", 38);
    Label& off = kit::AddLabel(track, kit::Right(20, 0, 86, kKnob), "OFF", 36);

    Image& knob = kit::AddBox(track, kit::Sized(kKnob + 18, kKnob + 8), kWhite, Shape::kRound);
    knob.shape.border = 6;
    knob.shape.borderColor = palette::kInk;
    knob.shape.lip = 10;

    auto& toggle = track.node().Add<CustomToggle>();
    toggle.handle = knob.node();
    toggle.transform_on = off.node();
    toggle.transform_off = on.node();
    toggle.background = track;
    toggle.backgroundColor_on = palette::kGreen;
    toggle.backgroundColor_off = palette::kGrey;
    return toggle;
}

CustomToggle& AddSetting(Node& rows, std::string name, std::string_view icon, std::string caption) {
    Image& card = kit::AddCard(rows, kit::Sized(kRowSize.x, kRowSize.y));
    kit::AddIcon(card, kit::Left(34, 4, 96, 96), icon);
    kit::AddLabel(card, kit::Left(156, 4, 340, 80), std::move(caption), 56, kWhite, Align::Left);
    return AddSwitch(card, std::move(name));
}

void AddPlayerRows(Node& rows, SettingsManager& settings) {
    settings.toggle_sound = AddSetting(rows, "sound", "sound", "SOUND");
    settings.toggle_music = AddSetting(rows, "music", "music", "MUSIC");
    settings.toggle_haptic = AddSetting(rows, "vibration", "vibration", "VIBRATION");
    settings.toggle_sound->onToggle.Add(settings, &SettingsManager::SetSound);
    settings.toggle_music->onToggle.Add(settings, &SettingsManager::SetMusic);
    settings.toggle_haptic->onToggle.Add(settings, &SettingsManager::SetHaptic);
}

// The graphics switches last only for the level, so players are not shown them.
void AddDeveloperRows(Node& rows, UIManager& hud, GraphicsSettingsManager& graphics) {
    CustomToggle& shadows = AddSetting(rows, "shadows", "sparkle", "SHADOWS");
    CustomToggle& traffic = AddSetting(rows, "traffic", "car", "TRAFFIC");
    shadows.isOn = traffic.isOn = true;
    shadows.onToggle.Add(graphics, [&graphics, &shadows] { graphics.OnShadowChanged(shadows.isOn); });
    traffic.onToggle.Add(graphics, [&graphics, &traffic] { graphics.OnTrafficChanged(traffic.isOn); });

    kit::AddButton(rows, "screenshot", kit::Sized(kRowSize.x, kRowSize.y), palette::kPink, "SCREENSHOT")
        .onClick.Add(hud, [&hud] {
            hud.Continue();
            Main::TakeSS();
        });
}

}  // namespace

Node& MakeSettingsPanel(UIManager& hud, GraphicsSettingsManager& graphics) {
    const bool forDeveloper = LaunchOptions::Current().developerTools;
    const float rowsHeight = (forDeveloper ? 6 : 3) * (kRowSize.y + kRowGap) - kRowGap;

    Node& root = kit::MakeCanvas("Settings Panel", SortOrder::kSettings);
    const kit::Modal modal = kit::AddModal(root, "SETTINGS", {880, rowsHeight + 400});
    modal.close->onClick.Add(hud, &UIManager::Continue);
    kit::AddButton(modal.body, "continue", kit::Bottom(0, 60, 520, 150), palette::kGreen, "CONTINUE")
        .onClick.Add(hud, &UIManager::Continue);

    Node& rows = kit::AddColumn(modal.body, kit::TopBand(135, rowsHeight), kRowGap);
    AddPlayerRows(rows, root.Add<SettingsManager>());
    if (forDeveloper) AddDeveloperRows(rows, hud, graphics);
    return root;
}

}  // namespace vantorq
