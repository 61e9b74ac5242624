/*
 * Builds the race button and the gauge on it that tells how ready the car is. A press opens the
 * level selection. One RaceDifficultyManager on the button's node holds the gauge's fill and pips,
 * the button's colours, its halo and its text, while MergeUI gets the area and the button.
 */
#include "content/kit/Kit.h"
#include "content/panels/Tracks.h"
#include "content/panels/merge/MergePanels.h"
#include "merge/hud/MergeUI.h"
#include "race/flow/RaceDifficultyManager.h"
#include "screens/start/LevelSelectionPanel.h"

namespace vantorq {
namespace {

constexpr Vec2 kButtonSize{282, 192};
constexpr Vec2 kGaugeSize{222, 30};
constexpr float kGaugeBorder = 5;

/// A bar that fills as the car gets ready, with a pip for each step that the race has got easier.
void AddGauge(Button& button, RaceDifficultyManager& rating) {
    Image& track = kit::AddBox(button, kit::Bottom(0, 68, kGaugeSize.x, kGaugeSize.y), palette::kInk, Shape::kRound);
    // The border comes off both sides: 222 by 30 leaves 212 by 20.
    const Vec2 inner = kGaugeSize - 2 * kGaugeBorder;
    // The image is made wider or narrower so that a fill amount of kFullFill, and not of 1, ends
    // exactly at the track's inner edge.
    const float fillWidth = inner.x / RaceDifficultyManager::kFullFill;
    Image& fill = kit::AddBox(track, kit::Left(kGaugeBorder, 0, fillWidth, inner.y), palette::kRed, Shape::kRound);
    fill.SetFill(RaceDifficultyManager::kEmptyFill);

    float x = 0;
    for (DashBar& dash : rating.dashBars) {
        // Steps on before placing, so each pip marks the end of its share and the last one stands
        // at the right end of the gauge.
        x += inner.x / static_cast<float>(rating.dashBars.size());
        Image& socket = kit::AddBox(track, kit::Left(x - 24, 0, 36, 36), palette::kWell, Shape::kRound);
        socket.shape.border = kGaugeBorder;
        socket.shape.borderColor = palette::kInk;
        // The pips share this one fill, so a change made through any dash shows on the whole
        // gauge.
        dash.fill = fill;
        dash.highlight = kit::AddBox(socket, kit::Fill(kGaugeBorder), kWhite, Shape::kRound);
        dash.highlight->shape.gloss = 0.5f;
    }
}

}  // namespace

void AddRaceButton(Node& canvas, MergeUI& hud) {
    Node& area = kit::AddGroup(canvas, "Race Button Area", kit::BottomRight(16, 18, kButtonSize.x, kButtonSize.y));
    Button& button = kit::AddButton(area, "race", kit::Sized(kButtonSize.x, kButtonSize.y), palette::kOrange);
    // The panel is looked up at the press, so it need not exist yet when the button is built.
    button.onClick.Add(button, [] { LevelSelectionPanel::instance->SetPanel(true); });
    hud.raceButtonUI = area;
    hud.button_go = button;

    Node& face = button.node();
    // Starts and ends at 1, so the button is back at its own size after 0.4 s.
    const Curve bounce{{0, 1}, {0.15f, 1.15f}, {0.4f, 1}};
    // MergeUI owns the clip's name, so both sides use the same constant to find it.
    face.Add<Animator>().clips = {{std::string(MergeUI::kGoClip), {tracks::Scale(face, bounce)}}};

    auto& rating = face.Add<RaceDifficultyManager>();
    rating.raceButton = button;
    rating.buttonImage = kit::ImageOf(button);
    rating.buttonColors = {Rgb(0xe8632c), Rgb(0xf57a24), palette::kOrange, Rgb(0xffa81f), Rgb(0xffb41f)};
    rating.difficultyColors = {palette::kRed, Rgb(0xff7a45), palette::kGold, palette::kGreen, palette::kCyan};

    Image& halo = kit::AddBox(button, kit::Fill(-5), Rgb(0xfff3a0), 48);
    halo.shape.hollow = true;
    halo.shape.border = 8;
    kit::Pulse(halo, 0.05f, 0.7f);
    rating.buttonHighlight = halo.node();

    kit::AddIcon(button, kit::TopLeft(22, 18, 66, 66), "flag");
    kit::AddLabel(button, kit::TopRight(20, 14, 172, 76), "RACE", 64);
    AddGauge(button, rating);
    rating.buttonText = kit::AddLabel(button, kit::BottomBand(22, 40, 16), "", 34);
}

}  // namespace vantorq
