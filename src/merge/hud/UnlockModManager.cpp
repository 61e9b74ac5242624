/*
 * Unlocks a new kind of part and announces it, in two separate calls. SetUnlock changes the stored
 * state: it derives the price, marks the first video as due and highlights the button on the buy
 * bar. SetUnlockUI only picks the picture and text and fades the banner in; it unlocks nothing.
 * Update turns the rays while the banner is active.
 */
#include "merge/hud/UnlockModManager.h"

#include <fmt/core.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/flow/Main.h"
#include "frame/shared/Helper.h"
#include "frame/store/PreferenceManager.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"

namespace vantorq {
namespace {

constexpr float kRayDegreesPerSecond = 100;
constexpr float kFadeSeconds = 0.2f;

/// The kind that is unlocked before this one.
MergeType Predecessor(MergeType type) {
    // The chain runs tires, exhaust, engine, spoilers. Tires have nothing before them, so
    // SetUnlock leaves their price alone.
    switch (type) {
        case MergeType::Exhaust: return MergeType::Tires;
        case MergeType::Engine: return MergeType::Exhaust;
        case MergeType::Spoilers: return MergeType::Engine;
        default: return MergeType::None;
    }
}

}  // namespace

void UnlockModManager::Awake() {
    if (!instance) instance = this;
}

void UnlockModManager::Update() {
    if (banner->IsActive()) fx->Rotate(kForward * (kRayDegreesPerSecond * Time::Delta()));
}

void UnlockModManager::SetUnlock(RewardType type) {
    const MergeType kind = Helper::ToMergeType(type);
    // A kind that is already open keeps its price; without this check a second call would set it
    // again and ask for the first video once more.
    if (PreferenceManager::GetModUnlock(kind)) return;

    if (const MergeType before = Predecessor(kind); before != MergeType::None) {
        const int price = PreferenceManager::GetInflation(before);
        // The new kind starts from the current price of the one before it: at 200 and a rate of 2
        // it costs 400.
        PreferenceManager::SetInflation(Helper::SaturatingMultiply(price, Main::instance->newInflationRate), kind);
    }
    // ModPurchaseButton::Start reads this flag to decide whether to put the unlock offer on the
    // button.
    PreferenceManager::SetModFirstAdActive(true, kind);
    PreferenceManager::SetModUnlock(kind);
    if (ModPurchaseButton* button = ModButtonsManager::instance->GetButton(kind)) {
        button->ActivateNewUnlockedModHighlight();
    }
}

void UnlockModManager::SetUnlockUI(RewardType type) {
    switch (type) {
        case RewardType::Mod_Exhaust: Announce(*exhaust, "EXHAUSTS"); break;
        case RewardType::Mod_Engine: Announce(*engine, "ENGINE"); break;
        case RewardType::Mod_Spoiler: Announce(*spoiler, "SPOILER"); break;
        case RewardType::Drift: Announce(*drift, "DRIFT"); break;
        default: break;
    }
    SetCanvas(true);
}

void UnlockModManager::Announce(Node& picture, std::string_view what) {
    // Exactly one picture stays on, so the one from an earlier unlock is cleared.
    for (Node* each : {exhaust, engine, spoiler, drift}) each->SetActive(each == &picture);
    text->SetText(fmt::format("<color=green>{}</color> UNLOCKED!", what));
}

void UnlockModManager::SetCanvas(bool active) {
    // The banner must be active before it can be seen fading in; when closing, it is switched off
    // only once the fade is complete.
    if (active) banner->SetActive(true);
    auto& group = *banner->Get<CanvasGroup>();
    group.interactable = active;
    // Stops a fade still under way, so that a closing one cannot compete with the new one and
    // switch off a banner that has just been opened again.
    Tween::StopAll(group);
    UiTween::Fade(group, active ? 1 : 0, kFadeSeconds).OnComplete([&group, active] { group.node().SetActive(active); });
}

}  // namespace vantorq
