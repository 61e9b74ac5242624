/*
 * Presents the rivals one after another, then slides the whole panel off to the right and switches
 * it off. SlotsActive sets the pace and Introduce fills one row per AI car, raising a counter that
 * starts at 1. With three rivals the rows take 3 × 0.55 = 1.65 seconds and the counter ends at
 * 4/4.
 */
#include "screens/start/OtherPlayersPanel.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "meta/ranking/CarInfoHandler.h"
#include "race/ai/AIController.h"
#include "race/ai/AIManager.h"
#include "screens/start/OtherPlayerSlot.h"

namespace vantorq {
namespace {

constexpr float kOpeningDelay = 0.5f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSecondsPerRival = 0.55f;
constexpr float kLingerSeconds = 0.6f;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void OtherPlayersPanel::Awake() {
    if (!instance) instance = this;
    // Without the player's row, slot 0 belongs to aiCars[0], slot 1 to aiCars[1] and so on.
    std::erase_if(slots, [](const OtherPlayerSlot* slot) { return slot->isPlayer; });
    group->alpha = 0;
    node().SetActive(false);
}

Sprite OtherPlayersPanel::GetRandomIcon() {
    // Once all avatars are dealt, callers get an empty sprite; `last` would be -1 below.
    if (otherPlayerIcons.empty()) return {};
    const int last = static_cast<int>(otherPlayerIcons.size()) - 1;
    const auto drawn = otherPlayerIcons.begin() + Random::Range(0, last);
    Sprite icon = std::move(*drawn);
    otherPlayerIcons.erase(drawn);
    return icon;
}

Routine OtherPlayersPanel::SlotsActive() {
    ShowCount();
    co_await Seconds(kOpeningDelay);
    UiTween::Fade(*group, 1, kFadeSeconds);
    co_await Seconds(kFadeSeconds);

    for (size_t rival = 0; rival < std::min(slots.size(), AIManager::instance->aiCars.size()); ++rival) {
        Introduce(rival);
        co_await Seconds(kSecondsPerRival);
    }
    co_await Seconds(kLingerSeconds);
    Tween::Move(node(), node().Position() + kRight * Screen::Width(), kSlideSeconds).OnComplete([this] {
        node().SetActive(false);
    });
}

void OtherPlayersPanel::Introduce(size_t rivalIndex) {
    CarInfoHandler& racer = *AIManager::instance->aiCars[rivalIndex]->infoHandler;
    // The racer's flag field is reused for the avatar, so the flag is taken out in the same step.
    // The row needs both, and CallCompsUpdate runs with the avatar in place.
    const Sprite flag = std::exchange(racer.flag, GetRandomIcon());
    racer.CallCompsUpdate();
    slots[rivalIndex]->InfoUpdate(racer.name, flag, racer.flag);
    ++carCount_;
    ShowCount();
}

void OtherPlayersPanel::ShowCount() {
    carCountText->SetText(fmt::format("{}/4", carCount_));
}

}  // namespace vantorq
