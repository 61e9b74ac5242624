/*
 * Builds the texts that appear over the road during a drift and hands them to one DriftCanvas. A
 * text is a label inside a holder with an Animator; Flashing and Wobbling take that pair, give it
 * a clip under the shared name kClip and pass it on. The combo count gets no clip here, and the
 * whole group starts hidden.
 */
#include "content/kit/Kit.h"
#include "content/panels/Tracks.h"
#include "content/panels/hud/RaceHud.h"
#include "screens/hud/DriftCanvas.h"

namespace vantorq {
namespace {

using namespace kit;

/// The label sits inside the node that moves, so that its own scale stays free.
TextAnimation AddText(Node& root, Placement at, std::string text, float size, Color color = kWhite) {
    Node& holder = AddGroup(root, "Drift Text", at);
    return {holder.Add<Animator>(), AddLabel(holder, Fill(), std::move(text), size, color)};
}

TextAnimation Flashing(TextAnimation text) {
    // The text springs from nothing to 1.25 at 0.12 s, settles at full size by 0.24 s, holds until
    // 0.8 s and has shrunk away at 1 s.
    text.anim->clips = {{TextAnimation::kClip,
                         {tracks::Scale(text.anim->node(), {{0, 0}, {0.12f, 1.25f}, {0.24f, 1}, {0.8f, 1}, {1, 0}})}}};
    return text;
}

TextAnimation Wobbling(TextAnimation text, float period) {
    // A period of 0.2 s puts the keys at 0, 0.05, 0.15 and 0.2 s. The last angle equals the first,
    // so repeats join without a jump.
    text.anim->clips = {
        {TextAnimation::kClip,
         {tracks::Turn(text.anim->node(), {{0, 0}, {period / 4, 3}, {period * 3 / 4, -3}, {period, 0}})},
         true}};
    return text;
}

}  // namespace

void AddDriftCanvas(Node& canvas) {
    Node& root = AddGroup(canvas, "Drift Canvas");
    auto& hud = root.Add<DriftCanvas>();
    hud.gradient = {
        {0, kWhite}, {0.25f, palette::kGreen}, {0.5f, palette::kGold}, {0.75f, palette::kOrange}, {1, palette::kPink}};
    hud.textAnim = Wobbling(AddText(root, Top(0, 240, 380, 130), "0", 120), 0.2f);
    hud.comboAnim = AddText(root, Top(380, 260, 160, 100), "", 84);
    hud.comboFeedback = Flashing(AddText(root, Top(0, 410, 800, 110), "", 92));
    hud.warningTextAnim = Flashing(AddText(root, Top(0, 520, 500, 110), "", 96, palette::kRed));
    // The tops are 80 apart and each line is 80 high, so three can show at once without
    // overlapping.
    for (const float top : {520.f, 600.f, 680.f}) {
        hud.closeCallAnims.push_back(Flashing(AddText(root, Top(0, top, 600, 80), "", 64, palette::kCyan)));
        hud.closeCallAnims.back().SetActive(false);
    }
    hud.toRoadAnim = Wobbling(AddText(root, Top(0, 300, 900, 120), "BACK TO THE ROAD!", 88, palette::kRed), 0.6f);
    hud.toRoadAnim.anim->defaultClip = TextAnimation::kClip;
    hud.toRoadAnim.SetActive(false);
    root.SetActive(false);
}

}  // namespace vantorq
