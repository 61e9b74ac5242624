/*
 * Darkens the screen with one filter and switches on a mask for each area asked for, until
 * DisableAll clears them together. Only the area focused last is tracked: if it is CarSlot, its
 * mask follows the tire slot at every fixed step.
 */
#include "screens/tutorial/FocusManager.h"

#include "engine/core/Log.h"
#include "merge/board/TireSlot.h"
#include "screens/tutorial/Landmarks.h"

namespace vantorq {

void FocusManager::FocusArea(FocusAreaName areaName) {
    mainFilter->SetActive(true);
    const vantorq::FocusArea* area = GetArea(areaName);
    if (!area) return Log::Info("FOCUS AREA COULD NOT BE FOUND --- ");
    area->SetActive(true);
    // Points into `areas`, so that vector must not be resized afterwards.
    currentArea_ = area;
}

const FocusArea* FocusManager::GetArea(FocusAreaName areaName) const {
    const auto match = std::ranges::find(areas, areaName, &vantorq::FocusArea::areaName);
    return match == areas.end() ? nullptr : &*match;
}

void FocusManager::DisableAll() {
    mainFilter->SetActive(false);
    for (const vantorq::FocusArea& area : areas) area.SetActive(false);
}

void FocusManager::CurrentAreaMove() {
    if (!currentArea_ || currentArea_->areaName != FocusAreaName::CarSlot) return;
    currentArea_->mask->SetPosition({ScreenPoint::OnBoard(TireSlot().node()), 0});
}

}  // namespace vantorq
