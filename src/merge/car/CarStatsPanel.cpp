/*
 * Registers the first panel to wake as the shared one and switches the first of its lines on or
 * off.
 */
#include "merge/car/CarStatsPanel.h"

#include "frame/store/PreferenceManager.h"
#include "merge/PartKinds.h"

namespace vantorq {

void CarStatsPanel::Awake() {
    if (!instance) instance = this;
}

void CarStatsPanel::StatUpdate() {
    lines.at(0)->SetActive(PreferenceManager::GetModUnlock(MergeType::Tires) && !CanUnequip(MergeType::Tires));
}

}  // namespace vantorq
