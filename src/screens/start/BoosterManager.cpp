/*
 * Gathers the boosters at the start and sets each one waiting for its offer. Once all are owned it
 * takes the background filter away.
 */
#include "screens/start/BoosterManager.h"

#include "engine/core/Log.h"
#include "screens/start/Booster.h"
#include "screens/start/TapToStartPanel.h"
#include "screens/tutorial/TutorialManager.h"

namespace vantorq {

void BoosterManager::Start() {
    for (Booster* booster : node().GetAllInChildren<Booster>()) boosters.push_back(booster);
    bgFilter->SetActive(true);
    RefreshBoosterRVs();
}

void BoosterManager::RefreshBoosterRVs() {
    // Starts true, so a row without boosters also counts as all owned.
    bool allOwned = true;
    for (Booster* booster : boosters) {
        allOwned &= booster->state == PurchaseState::Owned;
        booster->StartRoutine(booster->RefreshRV());
    }
    if (allOwned) {
        bgFilter->SetActive(false);
        TapToStartPanel::instance->SetText(false);
    }
    if (Booster::AreFree() && !isBoosterOnboarding) {
        // Set before the tutorial starts: it bars a second introduction and lets the waits in
        // Booster::RefreshRV end without a video.
        isBoosterOnboarding = true;
        Log::Info("BOOSTER FREE MAN -------------------------------------------- ");
        StartRoutine(TutorialManager::instance->ActivateFreeBoostersTutorial());
    }
}

}  // namespace vantorq
