#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {
class Button;
class Canvas;
class CarBody;
class GarageCarSlot;
class Image;
class Label;
class MeshRenderer;
class ObjectiveArea;
class ParticleSystem;
}  // namespace vantorq

namespace vantorq::VantorqGarage {

/// The showroom, which offers three new cars at fixed levels until one has been bought there. It starts after Main.
class GarageManager : public Component {
public:
    static inline Ref<GarageManager> instance;

    // The room.
    /// Carries the car on show; its parent is the turntable.
    Ref<Node> viewCarParent;
    std::vector<Ref<Node>> wheels;
    Ref<MeshRenderer> garageMesh, spotMesh;
    /// Those of `garageMesh`'s materials that glow.
    std::vector<int> emissionIndex;
    Color glowBlue, glowRed;
    Ref<ParticleSystem> selectionFX, fireFX;

    // The panel.
    Ref<Canvas> canvas;
    std::vector<Ref<GarageCarSlot>> carSlots;
    Ref<Button> buyButton, continueButton;
    /// Offers a video for the missing gems.
    Ref<Node> button_rv;
    Ref<Label> diamondText, gemRVText;
    /// The closing fade; it must lie outside `canvas`.
    Ref<Image> resetEffect;
    Ref<ObjectiveArea> chooseYourCar;
    /// Shown when the first level's guidance ends.
    Ref<Node> focusParent;
    /// On the merge screen: the level of the next showroom.
    Ref<Label> newCarText;

    bool panelActive = false;

    static bool OpensAt(int level);
    static int NextShowroomLevel(int level);
    /// The ids of the cars on offer to the driver of a car.
    static std::vector<int> OfferedCars(int level, int activeCarId, int count);

    void SetActive(bool active);
    /// Puts a slot's car on show and moves the buttons to it.
    void Select(GarageCarSlot& slot);
    void AllHighlightDeActive();
    /// Points the first level's hand from that slot to the buy button.
    void GuideToPurchase(GarageCarSlot& slot);
    void LoadCar(const CarBody& carBody);
    void ChangeAtmosphere(bool isRed);

    // These three follow a change of the gem balance.
    void DiamondLabelUpdate();
    void CarCostsUpdate();
    void BuyButtonUpdate();
    /// What the video pays: the gap to the first car that is out of reach, but no more than a few gems.
    int CalculateRVamount() const;

    void BuyButtonClicked();
    void ContinueButtonOnClick();
    void HardButtonOnClick();

private:
    void Awake() override;
    void Start() override { Init(); }
    void Update() override;

    /// Opens the showroom if this level has one that is still unused, and else puts it away.
    void Init();
    void NewCarTextUpdate();
    void LoadCarData();
    void UpdateCosts();
    int CalculateCost(int carOrder) const;
    bool CanAffordSelection() const;
    void BuyButtonPosUpdate(Vec3 position);
    void ResetEffectActive();
    void HandScreenBack();
    void SetGlow(Color color);
    Routine TutorialActive();
    void HandsSetActive(bool active);
    /// The hand follows the node, which may move with the size of the window.
    void SetHandTargetPos(Node& target);

    int levelIndex_ = 0;
    int rvAmount_ = 0;
    Ref<GarageCarSlot> currentCarSlot_;
    Ref<Node> loadedCar_;
    Ref<Node> currentHand_;
    Ref<Node> handTarget_;
    double loadedAt_ = 0;
    /// A car has been bought, so prices and buttons stay as they are.
    bool readyToContinue_ = false;
    bool tutorialActive_ = false;
    bool isAtmosphereRed_ = false;
};

}  // namespace vantorq::VantorqGarage
