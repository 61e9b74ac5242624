/*
 * Runs the prize wheel from panel to payout. Init collects the slots and restores from the
 * preferences which of them are still in the draw. Opening the panel resets the board; Spin then
 * draws a slot by weight, marks it won and saves the reduced draw before the wheel has landed, so
 * the turn only shows a result already settled. After landing, the slot pays, the panel closes and
 * onSpinFinished fires. Only Init fills allSlots_, while activeSlots_ shrinks with each win.
 */
#include "meta/wheel/SpinManager.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"
#include "frame/ads/ADManager.h"
#include "frame/audio/SoundManager.h"
#include "frame/settings/HapticManager.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/TimeManager.h"
#include "frame/store/PreferenceManager.h"
#include "frame/store/PreferenceStore.h"
#include "meta/timers/TimeEventsManager.h"
#include "meta/wheel/SpinPanelButton.h"
#include "meta/wheel/SpinSlot.h"

namespace vantorq {
namespace {

constexpr float kRestAngle = -90;
/// A spin is a whole number of laps within this range.
constexpr int kFewestLaps = 2, kMostLaps = 3;
constexpr float kSecondsPerLap = 2;
constexpr float kDegreesPerLap = 720;
constexpr float kFadeSeconds = 0.25f;
// Must stay longer than the slot's pay delay of 2 seconds, as reopening the panel resets the slots
// and stops their routines, a pending payment among them.
constexpr float kCloseDelay = 2.5f;
/// The last ticks of a spin are this many times as far apart as the first.
constexpr float kTickSlowdown = 64;

// Gives nullopt for text that is not JSON, has no "list" or holds the wrong type there, so the
// caller can fall back on a full draw.
std::optional<std::vector<int>> ParseIndexes(const std::string& text) {
    try {
        return nlohmann::json::parse(text).at("list").get<std::vector<int>>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void SpinManager::Init() {
    node().SetActive(PreferenceManager::IsSpinUnlocked());
    // A locked wheel gets no slots, and isInited_ is not set, which makes ResetAvailableSlotIndex
    // leave the saved draw alone.
    if (!node().IsActive()) return;

    spinning_ = false;
    const auto found = node().GetAllInChildren<SpinSlot>(Search::IncludeInactive);
    allSlots_.assign(found.begin(), found.end());
    anglePerItem_ = allSlots_.empty() ? 0 : static_cast<float>(360 / allSlots_.size());
    InitSlots();
    panelButton->UpdateState(PurchaseState::Unlocked);
    isInited_ = true;
}

void SpinManager::InitSlots() {
    const std::vector<int> available = GetAvailableSlots(static_cast<int>(allSlots_.size()));
    activeSlots_ = allSlots_;
    std::erase_if(activeSlots_, [&](const SpinSlot* slot) { return std::ranges::count(available, slot->index) == 0; });
    // A saved list that matches no slot would leave nothing to draw, so all slots go back in.
    if (activeSlots_.empty()) activeSlots_ = allSlots_;
    Log::Info("INITING SLOTS ----------");
}

void SpinManager::SetActive(bool active) {
    if (active) {
        panel->node().SetActive(true);
        QuitButtonSetActive(true);
        ResetSpinBoard();
    }
    for (SpinSlot* slot : allSlots_) slot->SlotActive(std::ranges::count(activeSlots_, slot, &Ref<SpinSlot>::Get) > 0);

    fade_.Stop();
    panel->alpha = active ? 0 : 1;
    panel->interactable = active;
    fade_ = UiTween::Fade(*panel, active ? 1 : 0, kFadeSeconds).SetEase(Ease::Linear);
    if (!active) fade_.OnComplete([this] { panel->node().SetActive(false); });
}

bool SpinManager::GetActivePanel() const {
    return panel->node().IsActive();
}

void SpinManager::ResetSpinBoard() {
    spinButton->SetActive(true);
    for (SpinSlot* slot : allSlots_) slot->ResetState();
    spinWheel->SetLocalEuler({0, 0, kRestAngle});
}

void SpinManager::Spin() {
    if (spinning_) return;
    if (PreferenceManager::GetFreeSpinActive()) {
        PreferenceManager::SetFreeSpinActive(false);
        TimeEventsManager::instance->ResetRecurring(TimeEventType::FreeSpin);
    }
    QuitButtonSetActive(false);
    spinButton->SetActive(false);
    panelButton->UpdateState(PurchaseState::Unlocked);

    const auto laps = static_cast<float>(Random::Range(kFewestLaps, kMostLaps + 1));
    SpinSlot& won = GetSlot(GetRandomSlotIndex());
    const float jitter = Random::Range(-anglePerItem_ / 2, anglePerItem_ / 2);
    const float slotAngle = anglePerItem_ * static_cast<float>(won.index);
    // With 45 degrees a slot, index 3 and 2 laps, the wheel turns for 4 seconds to 135 + 1440 =
    // 1575 degrees, give or take 22.5. A lap of 720 degrees is two full circles, so the number of
    // laps does not change which slot ends under the pointer.
    StartRoutine(Turn(won, laps * kSecondsPerLap, jitter + slotAngle + laps * kDegreesPerLap));
    // Done now rather than on landing: the prize is owed and the slot is out of the saved draw
    // even if the game quits in mid-turn.
    won.Win();
    RemoveSlot(won);
    SoundManager::Play(SoundFX::Tap);
    HapticManager::Haptic(won.hapticStrength);
}

Routine SpinManager::Turn(Ref<SpinSlot> won, float duration, float endAngle) {
    spinning_ = true;
    const float startAngle = spinWheel->LocalEuler().z;
    const Curve curve = CurveManager::GetCurve(CurveType::Logarithmic);
    const bool audible = PreferenceManager::GetSoundState();
    float lastTick = 0;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float progress = curve.Evaluate(elapsed / duration);
        spinWheel->SetLocalEuler({0, 0, LerpUnclamped(startAngle, endAngle, progress)});
        // A 4 second spin asks for 0.004 seconds between ticks at the start and 0.256 near the
        // end. The test runs once a frame, so the early ticks come no faster than the frames do.
        if (elapsed > lastTick + duration * Lerp(1.f, kTickSlowdown, progress) / 1000) {
            lastTick = elapsed;
            if (audible) audioSource->PlayOneShot(audioSource->clip);
        }
        co_await NextFrame();
    }
    spinWheel->SetLocalEuler({0, 0, endAngle});
    spinning_ = false;
    won->GiftSpinReward();
    HapticManager::Haptic(won->hapticStrength);

    co_await Seconds(kCloseDelay);
    SetActive(false);
    onSpinFinished();
}

int SpinManager::GetRandomSlotIndex() const {
    float total = 0;
    for (const SpinSlot* slot : activeSlots_) total += slot->weight;
    // Weights 1, 3 and 4 total 8; a draw of 3.5 passes the first sum, 1, and falls below the
    // second, 4, so the second slot wins, with 3 chances in 8.
    const float draw = Random::Range(0.f, total);
    float sum = 0;
    for (const SpinSlot* slot : activeSlots_) {
        sum += slot->weight;
        if (draw < sum) return slot->index;
    }
    return 0;
}

SpinSlot& SpinManager::GetSlot(int index) const {
    const auto match = std::ranges::find(allSlots_, index, &SpinSlot::index);
    // An unknown index leaves match at the end, and at() then throws instead of reading past the
    // slots.
    return *allSlots_.at(match - allSlots_.begin());
}

void SpinManager::RemoveSlot(const SpinSlot& slot) {
    Log::Info("REMOVING SLOT INDEX {} ----------", slot.index);
    std::erase_if(activeSlots_, [&](const SpinSlot* other) { return other == &slot; });
    // The last win empties the draw, so every slot returns at once, the one just won included, and
    // the next spin has something to draw from.
    if (activeSlots_.empty()) {
        ResetAvailableSlotIndex(false);
    } else {
        SetAvailableSlots(GetSlotIDs());
    }
}

std::vector<int> SpinManager::GetSlotIDs() const {
    std::vector<int> indexes;
    for (const SpinSlot* slot : activeSlots_) indexes.push_back(slot->index);
    return indexes;
}

void SpinManager::ResetAvailableSlotIndex(bool fromTimer) {
    if (!instance || !instance->isInited_) return;
    Log::Info("RESETING SLOTS BECAUSE NO SLOT REMAINS {}----------", fromTimer ? "(FROM TIMER)" : "");
    instance->activeSlots_ = instance->allSlots_;
    SetAvailableSlots(instance->GetSlotIDs());
}

std::vector<int> SpinManager::GetAvailableSlots(int defaultCount) {
    if (const auto stored = ParseIndexes(PreferenceStore::Current().GetString(availableSpinSlotsKey))) {
        Log::Info("GETTING SLOTS FROM THE PREFERENCES ----------");
        return *stored;
    }
    Log::Info("GETTING SLOTS FROM SCRATCH ----------");
    std::vector<int> all(defaultCount);
    // Three slots give 0, 1 and 2, so a slot joins a fresh draw only if its index is below the
    // slot count.
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void SpinManager::SetAvailableSlots(const std::vector<int>& indexes) {
    PreferenceStore::Current().SetString(availableSpinSlotsKey, nlohmann::json{{"list", indexes}}.dump());
}

void SpinManager::DeleteAvailableSlotIndex() {
    PreferenceStore::Current().DeleteKey(availableSpinSlotsKey);
}

void SpinManager::SpinButtonSetActive(bool active) {
    panelButton->node().SetActive(active);
}

bool SpinManager::SpinButtonGetActive() const {
    return panelButton->node().IsActive();
}

void SpinManager::QuitButtonSetActive(bool active) {
    quitButton->SetActive(active);
}

void SpinManager::OnClickSpinPanelButton() {
    if (panelButton->IsFree()) Log::Info("resetting recurring");
    SetActive(true);
}

void SpinManager::OnSpinAdClicked() {
    if (!ADManager::IsAdReady()) return;
    Log::Info("AD READY ----------");
    TimeManager::SetScale(0);
    ADManager::ShowRV(ADManager::spinRewardID, [wheel = Ref<SpinManager>(this)](bool watched) {
        if (wheel) wheel->OnSpinAdWatched(watched);
    });
}

void SpinManager::OnSpinAdWatched(bool watched) {
    // Undoes the pause from OnSpinAdClicked whether or not the video was watched.
    TimeManager::SetScale(1);
    if (watched) SetActive(true);
}

}  // namespace vantorq
