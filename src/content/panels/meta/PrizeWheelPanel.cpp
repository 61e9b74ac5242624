/*
 * Builds the prize wheel: the HUD button that opens it, and a full-screen panel with the wheel,
 * the spin button and the countdown. The SpinManager sits on a group above both, so it stays
 * active while the panel is hidden. AddWheel makes one slot for each row of the wheel table, and
 * LookOf picks its icon and caption. AddPrizeWheel returns the manager with the two countdown
 * labels, which are left empty for a timer to fill.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/kit/VideoBadge.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/sounds/Sounds.h"
#include "content/templates/meta/MetaTables.h"
#include "engine/audio/AudioSource.h"
#include "frame/widgets/ColorGroup.h"
#include "meta/wheel/SpinButton.h"
#include "meta/wheel/SpinManager.h"
#include "meta/wheel/SpinPanelButton.h"

namespace vantorq {
namespace {

constexpr float kWheelSize = 980;
/// A wedge's picture, drawn so that its arc runs just under the rim.
constexpr Vec2 kWedgeSize = Vec2(160, 208) * 2.14f;
// Puts the pivot 4/208 of the way up the picture, about 8.6 of its 445 units, and sets that point
// on the wheel's centre. Turning the wedge then swings it around the hub, and its top edge reaches
// about 437, short of the wheel's radius of 490.
constexpr Placement kWedgePlace{.anchorMin = {0.5f, 0.5f},
                                .anchorMax = {0.5f, 0.5f},
                                .pivot = {0.5f, 4 / 208.f},
                                .position = {0, 0},
                                .size = kWedgeSize};

struct PrizeLook {
    std::string_view icon;
    /// The slot writes the amounts of money and gems itself.
    std::string caption;
};

// An amount of 3 reads "x3" for nitro and "+3" for skill points. A type without a case of its own
// is captioned as a part, so a new kind of currency needs a case here.
PrizeLook LookOf(const Prize& prize) {
    switch (prize.type) {
        case RewardType::Currency_Money: return {"cash", ""};
        case RewardType::Currency_Gem: return {"gem", ""};
        case RewardType::Currency_NOS: return {"nitro", fmt::format("x{}", prize.amount)};
        case RewardType::Currency_SkillPoint: return {"skill", fmt::format("+{}", prize.amount)};
        default: return {"gift", "PART"};
    }
}

void AddSlot(Node& wheel, const MetaTables::WheelRow& row, int index, float angle) {
    const Sprite wedge("meta/wheel/wedge.svg");
    Image& face = kit::AddPicture(wheel, kWedgePlace, wedge);
    face.color = row.color;
    // The slot's other pictures are children of the wedge, so they turn with it.
    face.node().SetLocalEuler({0, 0, angle});

    SpinSlot& slot = face.node().Add<SpinSlot>();
    slot.spinPrize = row.prize;
    slot.weight = row.weight;
    slot.index = index;
    slot.hapticStrength = row.haptic;
    slot.deActiveColor = Rgb(0x6a7090);
    slot.highlightObj = kit::AddPicture(face, kit::Fill(), Sprite("meta/wheel/wedge-glow.svg")).node();

    // The shade reuses the wedge's picture so that it covers exactly the same shape. It is added
    // before the icon and the caption, which therefore stay on top of it.
    Image& shade = kit::AddPicture(face, kit::Fill(), wedge);
    shade.color = palette::kInk.WithAlpha(0.65f);
    kit::AddIcon(shade, kit::Top(0, 236, 72, 72), "check", palette::kGreen);
    slot.earnedObj = shade.node();

    const PrizeLook look = LookOf(row.prize);
    Image& icon = kit::AddIcon(face, kit::Top(0, 28, 128, 128), look.icon);
    slot.text = kit::AddLabel(face, kit::Top(0, 158, 160, 62), look.caption, 56);
    slot.colorGroup = face.node().Add<ColorGroup>();
    slot.colorGroup->gfx = {icon, slot.text};
}

Node& AddWheel(Node& panel) {
    Node& stand = kit::AddGroup(panel, "Stand", kit::Center(0, 60, kWheelSize, kWheelSize));
    kit::AddRays(stand, kit::Fill(-170), palette::kGold.WithAlpha(0.7f));
    Node& wheel = kit::AddGroup(stand, "Wheel");
    const auto& rows = MetaTables::Get().wheel;
    const int count = static_cast<int>(rows.size());
    // Spreads the slots evenly, with the first one upright. With eight rows, row 3 is turned by
    // -1080 / 8 = -135 degrees. An empty table never reaches the division.
    for (int i = 0; i < count; ++i) AddSlot(wheel, rows[i], i, static_cast<float>(-360 * i / count));
    // The rim belongs to the wheel and turns with it, covering the wedges' outer edge. The hub and
    // pointer belong to the stand, so they keep still while the wheel spins.
    kit::AddPicture(wheel, kit::Fill(), Sprite("meta/wheel/rim.svg"));
    kit::AddPicture(stand, kit::Sized(180, 180), Sprite("meta/wheel/hub.svg"));
    kit::AddPicture(stand, kit::Top(0, -50, 160, 160), Sprite("meta/wheel/pointer.svg"));
    return wheel;
}

SpinButton& AddSpinButton(Node& panel) {
    SpinButton& spin = kit::AddGroup(panel, "Spin", kit::Center(0, -580, 560, 180)).Add<SpinButton>();
    // The glow is added before the button so that it lies behind it, and reaches 44 beyond it on
    // every side.
    Image& glow = kit::AddBox(spin, kit::Fill(-44), palette::kGold.WithAlpha(0.8f), 90);
    glow.shape.softness = 70;
    kit::Pulse(glow);
    spin.outlineEffect = glow.node();
    spin.spinButton = kit::AddButton(spin, "spin", kit::Fill(), palette::kGreen, "SPIN");
    spin.spinButton->onClick.Add(spin, &SpinButton::SpinButtonClicked);
    spin.spinText = kit::LabelOf(*spin.spinButton);
    spin.adStatus = kit::AddVideoBadge(*spin.spinButton, kit::Center(130, 6, 108, 108));
    spin.face = kit::ImageOf(*spin.spinButton);
    spin.freeColor = palette::kGreen;
    spin.videoColor = palette::kPurple;
    return spin;
}

Label& AddCountdown(SpinButton& spin) {
    // The group holds both the fixed caption and the clock, so switching it off hides the two
    // together. Just the clock label is returned.
    spin.countdown = kit::AddGroup(spin, "Countdown", kit::BottomBand(-180, 120));
    kit::AddLabel(*spin.countdown, kit::TopBand(0, 50), "NEXT FREE SPIN IN", 38, palette::kPale);
    return kit::AddLabel(*spin.countdown, kit::BottomBand(0, 70), "", 58, palette::kGold);
}

/// Hands back the label of the free spin's countdown.
Label& AddOpenButton(SpinManager& manager) {
    Button& button = kit::AddIconButton(manager, "wheel", kit::TopRight(20, 272, 130, 134), "wheel", palette::kPink);
    button.onClick.Add(manager, &SpinManager::OnClickSpinPanelButton);
    SpinPanelButton& faces = button.node().Add<SpinPanelButton>();
    manager.panelButton = faces;

    // The button has two faces in the same place, one for a free spin and one for a video spin.
    faces.parent_free = kit::AddGroup(button, "Free");
    Image& tag = kit::AddCard(*faces.parent_free, kit::BottomBand(-22, 50, 6), palette::kGreen);
    tag.shape.lip = 0;
    kit::AddLabel(tag, kit::Fill(6), "FREE", 32);
    kit::Pulse(tag, 0.12f);

    faces.parent_ad = kit::AddGroup(button, "Video");
    kit::AddVideoBadge(*faces.parent_ad, kit::TopLeft(-14, -8, 54, 54));
    // This label is inside the video face, so the countdown is seen only while that face is
    // active.
    return kit::AddLabel(*faces.parent_ad, kit::BottomBand(-18, 40, -12), "", 30);
}

}  // namespace

PrizeWheelPieces AddPrizeWheel(Node& hud) {
    SpinManager& manager = kit::AddGroup(hud, "Prize Wheel").Add<SpinManager>();
    manager.audioSource = manager.node().Add<AudioSource>();
    // Takes the first tap sound, so that list must not be empty.
    manager.audioSource->clip = Sounds::Tap().front();
    manager.audioSource->volume = 0.45f;
    manager.audioSource->pitch = 1.4f;
    Label& buttonCountdown = AddOpenButton(manager);

    Node& panel = kit::AddCanvas(manager, "Wheel Panel", SortOrder::kFullScreen);
    kit::AddBackdrop(panel, Rgb(0x7a3fe0), Rgb(0x23155e));
    manager.spinWheel = AddWheel(panel);
    kit::AddTitle(panel, kit::Center(0, 730, 700, 150), "PRIZE WHEEL");
    SpinButton& spin = AddSpinButton(panel);
    manager.spinButton = spin.node();
    Label& panelCountdown = AddCountdown(spin);

    Button& close = kit::AddCloseButton(panel, kit::TopRight(30, 30, 120, 124));
    close.onClick.Add(manager, [&manager] { manager.SetActive(false); });
    manager.quitButton = close.node();
    manager.panel = panel.Get<CanvasGroup>();
    // Hides the panel alone. The opening button is its sibling under the manager and stays in
    // view.
    panel.SetActive(false);
    return {manager, buttonCountdown, panelCountdown};
}

}  // namespace vantorq
