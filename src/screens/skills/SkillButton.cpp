/*
 * Flies a skill's button between the NOS button and its resting place, and spends a charge when it
 * is pressed. Init has to store the resting place before a flight can head for it. A press that
 * passes the checks on panel, charges and lock saves the lower count, uses the skill, closes the
 * panel and puts the NOS button on cooldown.
 */
#include "screens/skills/SkillButton.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/audio/SoundManager.h"
#include "frame/store/PreferenceManager.h"
#include "merge/fever/FeverMode.h"
#include "race/drive/PlayerCar.h"
#include "race/powerups/CollectibleManager.h"
#include "race/powerups/FlightController.h"
#include "race/powerups/Shield.h"
#include "race/steering/PlayerSteering.h"
#include "screens/skills/NosButton.h"
#include "screens/skills/NosCanvas.h"

namespace vantorq {
namespace {

/// Keeps the car from braking in the frame in which the finger leaves the button.
void LockBrakeForAFrame() {
    PlayerSteering& steering = *Main::instance->playerSteering;
    steering.StartRoutine(steering.BrakingLockController(0));
}

/// The car collects it on the spot.
void DropRocketPickup() {
    const Template& rocket = CollectibleManager::instance->collectibleRocket;
    Log::Info("{}", Instantiate(rocket, PlayerCar().node().Position(), kNoRotation).Name());
}

}  // namespace

// The first match in list order wins. A type that is not in the list gives null, so callers have
// to check.
SkillButton* SkillButton::FirstOfType(const std::vector<Ref<SkillButton>>& buttons, SkillType type) {
    for (SkillButton* button : buttons) {
        if (button->type == type) return button;
    }
    return nullptr;
}

void SkillButton::Init() {
    // Stored before the move below; read afterwards, it would be the NOS button's place and the
    // button would have nowhere to fly.
    defaultPos_ = node().LocalPosition();
    node().SetLocalPosition(NosButtonPosition());
    node().SetActive(false);
}

Vec3 SkillButton::NosButtonPosition() const {
    // Turned from world space into the parent's, since defaultPos_ and the move tweens are local.
    return node().Parent()->InverseTransformPoint(NosCanvas::instance->nosButton->node().Position());
}

void SkillButton::SetActive(bool active, float duration, float delay) {
    constexpr float kSinkDepth = 25;
    // A flight home still under way would otherwise hide the node at its end, although the button
    // had been opened again.
    Tween::StopAll(node());
    touchGroup->blocksPointer = active;
    if (active) {
        node().SetLocalPosition(NosButtonPosition());
        UpdateState();
        Tween::LocalMove(node(), defaultPos_, duration).SetDelay(delay);
    } else {
        // Aims 25 units below the NOS button, while an opening flight starts at the NOS button
        // itself.
        Tween::LocalMove(node(), NosButtonPosition() - kUp * kSinkDepth, duration).SetDelay(delay).OnComplete([this] {
            node().SetActive(false);
        });
    }
}

void SkillButton::UpdateState() {
    // OnPress trusts this stored answer, which is read again at each opening.
    isUnlock_ = PreferenceManager::GetPlayerCarSkillLockState(type) == PurchaseState::Owned;
    lockIcon->SetActive(!isUnlock_);
    btnImage->color = isUnlock_ ? kWhite : buttonLockColor;
    highlightAnim->node().SetActive(isUnlock_);
    highlightAnim->Play(highlightAnim->defaultClip);
}

void SkillButton::OnPress(bool enableLockController) {
    // The buttons stay in sight while they fly back, but only one of them is taken.
    if (!NosCanvas::instance->panelActive) return;
    const int charges = PreferenceManager::GetSkillCount();
    Log::Info("pressed NOS ------------- ");
    // A locked skill costs nothing: the charge is kept and the panel stays open for another
    // choice.
    if (charges <= 0 || !isUnlock_) {
        Log::Info("pressed NOS ------------- {} : {}", charges, isUnlock_);
        return;
    }
    // Saved before the NOS button refreshes below, as that reads the saved count: with 3 charges
    // it then shows 2.
    PreferenceManager::SetSkillCount(charges - 1);
    UpdateState();
    UseSkill();
    if (enableLockController) LockBrakeForAFrame();

    NosCanvas& panel = *NosCanvas::instance;
    // Clears panelActive, which is what turns away a press on a second button during the flight
    // back.
    panel.PanelSetActive(false);
    panel.nosButton->UpdateState();
    panel.nosButton->CallDisableButton();
}

void SkillButton::UseSkill() {
    switch (type) {
        case SkillType::NOS:
            FeverMode::instance->FillTank(1);
            PlayerCar().isBraking = false;
            // Done for NOS whatever enableLockController says.
            LockBrakeForAFrame();
            Main::instance->playerSteering->CheckInput(true);
            break;
        case SkillType::Shield:
            Shield::Instance->AddDuration(Shield::kChargeSeconds);
            Shield::Instance->SetActive(true);
            SoundManager::Play(SoundFX::Pop, 1);
            break;
        case SkillType::Rocket: DropRocketPickup(); break;
        case SkillType::Flight: FlightController::instance->SetFlight(true); break;
        default: break;
    }
}

}  // namespace vantorq
