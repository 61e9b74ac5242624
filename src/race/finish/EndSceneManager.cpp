/*
 * Paints the rows and numbers their labels once at the start, and offers the same palette as a
 * gradient.
 */
#include "race/finish/EndSceneManager.h"

#include "engine/core/Gradient.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"

namespace vantorq {

void EndSceneManager::Start() {
    PaintRows();
    RateMultipliers();
}

// A row's first mesh is its frame, which keeps its own colours.
void EndSceneManager::PaintRows() {
    // Without colours the modulo below would divide by zero.
    if (colors.empty()) return;
    for (int row = 0; row < node().ChildCount(); ++row) {
        const auto renderers = node().Child(row).GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
        // Colours repeat down the rows: with three of them, row 4 takes colour 1.
        for (size_t i = 1; i < renderers.size(); ++i) renderers[i]->material().color = colors[row % colors.size()];
    }
}

void EndSceneManager::RateMultipliers() {
    for (int rate = 1; Label * label : node().GetAllInChildren<Label>()) label->SetText("x" + std::to_string(rate++));
}

Gradient EndSceneManager::GetColors() const {
    constexpr size_t kMostKeys = 8;
    // A palette of ten gives a gradient of its first eight, all made opaque.
    const size_t count = std::min(colors.size(), kMostKeys);
    std::vector<Gradient::Key> keys;
    for (size_t i = 0; i < count; ++i) keys.push_back({Ratio(i, count), colors[i].WithAlpha(1)});
    return Gradient(std::move(keys));
}

}  // namespace vantorq
