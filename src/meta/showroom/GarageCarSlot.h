#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Image;
class Label;
struct CarData;
namespace VantorqGarage {
class GarageManager;
}

/// One car on offer in the showroom. Its node also carries its Button and its background Image.
class GarageCarSlot : public Component {
public:
    Ref<Image> carIcon;
    Ref<Label> nameText, carCost, carLevel;
    Ref<Node> highlightEffect;
    /// Where the showroom's buy button and video button stand for this slot; a child of it.
    Ref<Node> buyButtonPos;

    // For the first level, where the cars are a choice rather than an upgrade. The first two may be left out.
    Ref<Label> promptText;
    Ref<Node> levelIcon;
    Ref<Label> speedText;
    Color greenBackground;
    Ref<Node> hand;

    const CarData* carData = nullptr;
    /// In gems.
    int cost = 0;

    /// A fake click leaves the first level's hand alone.
    void OnClick(bool fakeClick);
    void AassignmentData(const CarData& data);
    void ChangeCost(int newCost);
    /// Shows the price in red while it is out of reach.
    void CostUpdate();
    /// Only one slot is lit at a time.
    void HighlightSetActive(bool active);
    void HandSetActive(bool active);
    bool IsOnTheRight() const;

    /// The bought car takes the middle; the others drop off the screen.
    void Buy();
    void DeActive();

private:
    void Start() override;
    void PromptUpdate();
    VantorqGarage::GarageManager& Manager() const;
};

}  // namespace vantorq
