/*
 * Drives the button that opens the skill panel or, with no charge left, asks for a rewarded video.
 * OnPress and UpdateState copy the saved charges into count_, and the drawing methods work from
 * that copy, so a change to the saved number shows only after one of those two has run. While the
 * lock_ timer runs, the button takes no presses.
 */
#include "screens/skills/NosButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/store/PreferenceManager.h"
#include "screens/skills/NosCanvas.h"

namespace vantorq {
namespace {

constexpr float kCooldownSeconds = 3;
constexpr float kEmptyAlpha = 0.5f;

}  // namespace

void NosButton::Awake() {
    if (!instance) instance = this;
}

// With a charge left, CanBePressed is true whatever the ads do, so polling is needed only at zero.
void NosButton::Update() {
    // Videos come and go.
    if (count_ <= 0) UpdateButton();
}

void NosButton::OnPress() {
    count_ = PreferenceManager::GetSkillCount();
    Log::Info("pressed NOS ------------- ");
    if (count_ <= 0) {
        ADManager::instance->OnNosRewardedAdsButtonClicked();
    } else {
        NosCanvas::instance->PanelSetActive(true);
    }
}

void NosButton::UpdateState() {
    count_ = PreferenceManager::GetSkillCount();
    UpdateText();
    UpdateButton();
}

bool NosButton::CanBePressed() const {
    return count_ > 0 || ADManager::IsAdReady();
}

void NosButton::UpdateButton() {
    btnImg->SetEnabled(CanBePressed());
    // The lock affects only the button and the badge; the image goes by CanBePressed alone and
    // stays enabled through the cooldown.
    button->interactable = CanBePressed() && !lock_.IsRunning();
    adImg->SetActive(button->interactable && count_ <= 0);
}

void NosButton::UpdateText() {
    text->SetText(count_ > 0 ? std::to_string(count_) : "");
    text->color = kWhite.WithAlpha(count_ > 0 ? 1 : kEmptyAlpha);
}

void NosButton::CheatAmmo() {
    UpdateText();
    UpdateButton();
}

void NosButton::SetActive(bool activate) {
    node().SetActive(activate);
    if (activate) UpdateState();
}

void NosButton::DisableButton(float duration) {
    // A second call restarts the wait: locked for 3 seconds at 0 and again at 2, the button opens
    // at 5, not at 3.
    lock_.Stop();
    lock_ = After(duration, [this] {
        // Cleared first, because UpdateState goes on to ask lock_ whether it is running.
        lock_ = {};
        UpdateState();
    });
    UpdateButton();
}

void NosButton::CallDisableButton() {
    DisableButton(kCooldownSeconds);
}

void NosButton::HighlightAnim() {
    constexpr float kDepth = 0.25f, kRadiansPerSecond = 15;
    // The sine runs from -1 to 1, so the alpha swings between 1 - 0.25 - 0.25 = 0.5 and 1 - 0.25 +
    // 0.25 = 1.
    btnImg->SetAlpha(1 - kDepth + kDepth * static_cast<float>(std::sin(kRadiansPerSecond * Time::Now())));
}

void NosButton::UpdateButtonImage() {
    switch (type) {
        case CollectibleType::NOS: btnImg->sprite = button_nos; break;
        case CollectibleType::Rocket: btnImg->sprite = button_rocket; break;
        case CollectibleType::Shield: btnImg->sprite = button_shield; break;
        case CollectibleType::Wing: btnImg->sprite = button_wings; break;
        case CollectibleType::None: break;
    }
}

}  // namespace vantorq
