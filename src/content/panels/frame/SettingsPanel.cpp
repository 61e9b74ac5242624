#include "content/kit/Kit.h"
#include "content/panels/frame/FramePanels.h"
#include "frame/flow/UIManager.h"
#include "frame/settings/SettingsManager.h"
#include "frame/widgets/CustomToggle.h"

namespace vantorq {
namespace {

constexpr int kSortOrder = 85;
constexpr float kKnob = 104;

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

/// The icon's name is also the switch's.
CustomToggle& AddSetting(Node& body, int row, const char* icon, std::string caption) {
    Image& card = kit::AddCard(body, kit::TopBand(135 + 180 * row, 160, 50));
    kit::AddIcon(card, kit::Left(34, 4, 96, 96), icon);
    kit::AddLabel(card, kit::Left(156, 4, 340, 80), std::move(caption), 56, kWhite, Align::Left);
    return AddSwitch(card, icon);
}

}  // namespace

Node& MakeSettingsPanel(UIManager& hud) {
    Node& root = kit::MakeCanvas("Settings Panel", kSortOrder);
    const kit::Modal modal = kit::AddModal(root, "SETTINGS", {880, 920});
    modal.close->onClick.Add(hud, &UIManager::Continue);
    kit::AddButton(modal.body, "continue", kit::Bottom(0, 60, 520, 150), palette::kGreen, "CONTINUE")
        .onClick.Add(hud, &UIManager::Continue);

    auto& settings = root.Add<SettingsManager>();
    settings.toggle_sound = AddSetting(modal.body, 0, "sound", "SOUND");
    settings.toggle_music = AddSetting(modal.body, 1, "music", "MUSIC");
    settings.toggle_haptic = AddSetting(modal.body, 2, "vibration", "VIBRATION");
    settings.toggle_sound->onToggle.Add(settings, &SettingsManager::SetSound);
    settings.toggle_music->onToggle.Add(settings, &SettingsManager::SetMusic);
    settings.toggle_haptic->onToggle.Add(settings, &SettingsManager::SetHaptic);
    return root;
}

}  // namespace vantorq
