#include "devtools/editor/DebugMain.h"

#include <utility>

#include "devtools/editor/DebugOutput.h"
#include "devtools/editor/DebugRequiredModManager.h"
#include "engine/ui/controls/Button.h"
#include "frame/data/Data.h"
#include "frame/flow/Loading.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {

namespace {

/// The game brings the challenger at the lowest level that starts it, and a later row would only show it again on the
/// level map. The editor holds that one alone, so that any Apply writes it so.
void KeepFirstChallenger(std::vector<DebugLevelData>& rows) {
    constexpr RewardType kChallenger = RewardType::DragIntro;
    const int first = DebugParameters::RewardLevel(rows, kChallenger);
    bool isKept = false;
    for (DebugLevelData& row : rows) {
        if (row.startReward != kChallenger) continue;
        // Of two rows on that level, the first stays.
        if (row.level == first && !std::exchange(isKept, true)) continue;
        row.startReward = RewardType::None;
        if (row.viewReward == kChallenger) row.viewReward = RewardType::None;
    }
}

}  // namespace

void DebugMain::Awake() {
    constexpr int kFrameRate = 60;
    Time::SetTargetFrameRate(kFrameRate);
    instance = this;
    LoadParameters();
}

void DebugMain::Init() {
    Data::isDataLoaded = false;
    for (EditorPage* page : pages) page->Init();
    UpdateButtons();
}

void DebugMain::UpdateButtons() {
    const bool changed = std::ranges::any_of(pages, [](const EditorPage* page) { return page->HasChange(); });
    const bool applicable = std::ranges::all_of(pages, [](const EditorPage* page) { return page->IsApplicable(); });
    button_apply->interactable = changed && applicable;
    button_reset->interactable = changed;
}

void DebugMain::Apply() {
    for (EditorPage* page : pages) page->Save();
    // Every Apply writes the whole record, with the levels where the game gives them.
    moved.clear();
    Data::isDataLoaded = false;
    UpdateButtons();
}

void DebugMain::Restart() {
    for (EditorPage* page : pages) page->Revert();
    UpdateButtons();
}

void DebugMain::Continue() {
    Loading::instance->LoadFirstTime();
    node().SetActive(false);
}

void DebugMain::ResetAllData() {
    PreferenceManager::DeleteAll();
    Data::DeletePlayerData();
    Data::DeleteDebugParameters();
    LoadParameters();
    Init();
}

void DebugMain::ClearAllOverridden() {
    DebugRequiredModManager::instance->ClearOverridden();
}

void DebugMain::ShowAllData() {
    output->node().SetActive(true);
    output->Print();
}

void DebugMain::LoadParameters() {
    parameters = Data::LoadDebugParametersData(&moved);
    KeepFirstChallenger(parameters.levelData);
}

void DebugMain::SaveParameters() const {
    Data::SaveDebugParametersData(parameters);
}

}  // namespace vantorq
