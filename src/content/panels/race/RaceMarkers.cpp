/*
 * Builds two pieces of the race display: the player's place, with its two change animations, and
 * the gauge of a running power-up. Both start hidden and are handed back to the caller, which
 * controls them through the returned references.
 */
#include "content/panels/race/RaceMarkers.h"

#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/models/race/PowerUpModels.h"
#include "engine/animation/Animator.h"
#include "race/flow/RankUI.h"

namespace vantorq {
namespace {

// The scale peaks at 0.12 s and settles by 0.5 s, while the colour starts at the full flash, holds
// it until 0.2 s and then returns to white. The label is captured by reference and must outlive
// the clip.
Clip PlaceChange(const char* name, Label& label, float peakScale, Color flash) {
    constexpr float kLength = 0.5f;
    return {.name = name,
            .tracks = {{{{0, 1}, {0.12f, peakScale}, {kLength, 1}}, [&label](float s) { label.node().SetScale(s); }},
                       {{{0, 1}, {0.2f, 1}, {kLength, 0}},
                        [&label, flash](float share) { label.color = Lerp(kWhite, flash, share); }}}};
}

}  // namespace

RankUI& AddPlayerRank(Node& hud) {
    Node& marker = kit::AddCanvas(hud, "Player Rank", SortOrder::kRaceHud);
    marker.Get<Canvas>()->SetEnabled(false);
    Label& label = kit::AddLabel(marker, kit::TopLeft(30, 150, 240, 190), RankUI::Format(1), 140);
    marker.Add<Animator>().clips = {PlaceChange("rank-up", label, 1.45f, palette::kGreen),
                                    PlaceChange("rank-down", label, 0.75f, palette::kRed)};
    auto& rank = marker.Add<RankUI>();
    rank.animate = true;
    return rank;
}

PowerUpGauge AddPowerUpGauge(Node& hud, CollectibleType type) {
    // Any type other than Shield gets the flight gauge's name, place and wing. The gauges are 80
    // high and 100 apart, so both fit on screen together.
    const bool shield = type == CollectibleType::Shield;
    Node& root = kit::AddGroup(hud, shield ? "Shield Gauge" : "Flight Gauge", kit::Top(0, shield ? 300 : 400, 380, 80));
    root.SetActive(false);
    kit::PopInWhenShown(root);
    Image& fill = kit::AddBar(root, kit::Center(0, 0, 380, 46), PowerUpColor(type));
    kit::AddIcon(root, kit::Left(-60, 0, 100, 100), shield ? "shield" : "wing");
    return {root, fill};
}

}  // namespace vantorq
