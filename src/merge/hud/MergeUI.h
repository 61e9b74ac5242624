#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Button;
class Canvas;
class CanvasGroup;
class Label;

/// The merge screen's own controls: the buy bar's panel, the race button and the bin.
class MergeUI : public Component {
public:
    static constexpr std::string_view kGoClip = "go";
    static inline Ref<MergeUI> instance;

    /// `canvas` holds all of this HUD; `mergeCanvas`, within it, what goes away with the board.
    Ref<Node> canvas, mergeCanvas;
    Ref<Node> moneyUI, raceButtonUI, buttonPanel, discardPanel;
    Ref<Node> thrashCan_active, thrashCan_inactive;
    Ref<Button> button_mod, button_go;
    /// The price of the selected kind of part, and the level of the buy button.
    Ref<Label> cost_mod, modLevelText;
    Ref<Canvas> diamondCanvas;
    Ref<CanvasGroup> canvasGroup;
    int leaderboardSortOrder = 3;

    /// "$999", "$1.0K", "$12.3M": the digit after the point is cut, not rounded.
    static std::string PriceText(int price);

    /// Shows the price of the selected kind of part.
    void UpdateButtons();
    void SetModLevelText(int level, Color color);

    void SetCanvas(bool active) { canvas->SetActive(active); }
    void SetMergeCanvas(bool active) { mergeCanvas->SetActive(active); }
    void SetButtons(bool active) { buttonPanel->SetActive(active); }
    void SetActiveDiscard(bool active) { discardPanel->SetActive(active); }
    void ChangeDiscardSprite(bool isHovered);
    void SetCanvasGroupAlpha(float value, float time);
    /// Gives the HUD its place while the leaderboard is open.
    void SortingOrderOP();
    void DiamondCanvasSetLayer(int layerValue);

    void GoButtonDeActive();
    void AnimateGo();
    void DisablePurchase();
    static void SetButton(Button& button, bool activate);
    Vec3 GetPurchaseButtonPosition() const;

private:
    void Awake() override { instance = this; }
    Routine ModLevelTextLerp(Color color);
};

}  // namespace vantorq
