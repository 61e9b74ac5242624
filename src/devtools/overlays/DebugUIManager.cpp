/*
 * Shows reported values by name, each name holding one row from the pool under the manager's node.
 * Debug looks the name up or claims an inactive row, and Init activates that row, which takes it
 * out of the free ones. Later reports under the name only repaint it, as text or as a coloured
 * marker.
 */
#include "devtools/overlays/DebugUIManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vantorq {

void DebugUI::Init(std::string name) {
    node().SetActive(true);
    dbNameText->SetText(std::move(name));
}

void DebugUI::UpdateUI(bool value) {
    dbText->node().SetActive(false);
    dbBool->node().SetActive(true);
    dbBool->color = value ? kGreen : kRed;
}

void DebugUI::UpdateUI(std::string value) {
    dbBool->node().SetActive(false);
    dbText->node().SetActive(true);
    dbText->SetText(std::move(value));
}

void DebugUIManager::Debug(const std::string& name, std::string valueSTR, bool valueBool) {
    if (!instance) return;
    // A new name gets an empty entry here. If no row is free the entry stays empty, so the next
    // report under that name searches the pool again.
    Ref<DebugUI>& row = instance->registeredDebugUIs_[name];
    if (!row) {
        row = instance->GetDebugUIFromPool();
        if (!row) return;
        row->Init(name);
    }
    valueSTR.empty() ? row->UpdateUI(valueBool) : row->UpdateUI(std::move(valueSTR));
}

DebugUI* DebugUIManager::GetDebugUIFromPool() const {
    for (DebugUI* row : node().GetAllInChildren<DebugUI>(Search::IncludeInactive)) {
        if (!row->node().IsActive()) return row;
    }
    Log::Info("Error, an inactive debugUI cannot be found in pool, increase the limit to proceed.");
    return nullptr;
}

}  // namespace vantorq
