/*
 * Moves the cars' markers along the bar, and fills it to the player's position.
 */
#include "screens/hud/RaceProgressBar.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Slider.h"

namespace vantorq {
namespace {

// Only x changes, clamped to the bar: 0.5 lands at 530 of 1060, and 1.2 stops at 1060.
void PlaceMarker(UiRect& marker, double percent) {
    marker.SetAnchoredPosition(
        {RaceProgressBar::GetPositionX(static_cast<float>(percent)), marker.AnchoredPosition().y});
}

}  // namespace

void RaceProgressBar::SetProgress(int index, double percent) {
    PlaceMarker(*aiPos.at(index), percent);
}

void RaceProgressBar::SetPlayerProgress(double percent) {
    playerFill->SetValue(static_cast<float>(percent));
    PlaceMarker(*playerPos, percent);
}

}  // namespace vantorq
