/*
 * Lists a lost race's finishers with the player among the rivals, and restarts by reloading the
 * scene. Awake grows the panel and ActivePanel fades it in, both after the same delay, while Start
 * fills the rows once.
 */
#include "screens/result/FailPanel.h"

#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "frame/store/PreferenceManager.h"
#include "meta/profile/FlagManager.h"
#include "meta/ranking/CarInfoHandler.h"
#include "race/ai/AIController.h"
#include "race/ai/AIManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RankManager.h"
#include "race/flow/RankUI.h"

namespace vantorq {
namespace {

/// The car rolls on past the line for this long before the panel comes.
constexpr float kDelay = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFadeSeconds = 1;

/// The rivals as they finished; a drift race has no such order.
std::vector<Ref<AIController>> RivalsInOrder() {
    // Sorting works on a copy, which leaves the manager's own list in its order.
    auto rivals = AIManager::instance->aiCars;
    if (!RaceManager::instance->isRaceDrift) {
        std::ranges::stable_sort(rivals, {}, [](const AIController* rival) { return rival->rank->GetCurrentRank(); });
    }
    return rivals;
}

}  // namespace

void FailedPanelSlot::Fill(std::string name, Sprite flagSprite, Color backgroundColor) const {
    text->SetText(std::move(name));
    // Tested before the next line moves the sprite away; without a flag the image is switched off.
    flag->SetEnabled(static_cast<bool>(flagSprite));
    flag->sprite = std::move(flagSprite);
    background->color = backgroundColor;
}

void FailPanel::Awake() {
    if (!instance) instance = this;
    // Zero scale keeps the panel out of sight until the delayed growth begins.
    node().SetScale(0);
    Tween::Scale(node(), 1, kGrowSeconds).SetDelay(kDelay);
}

void FailPanel::ActivePanel() {
    UiTween::Fade(*group, 1, kFadeSeconds).SetDelay(kDelay);
}

void FailPanel::Start() {
    // Ranks count from 1 and rows from 0: a player in third takes row 2, the first two rivals rows
    // 0 and 1, and the third rival row 3.
    const int playerRow = RankManager::instance->GetPlayerRank() - 1;
    const auto rivals = RivalsInOrder();
    auto rival = rivals.begin();
    for (int row = 0; row < std::ssize(slots); ++row) {
        if (row == playerRow) {
            const Sprite flag = FlagManager::instance->GetFlag(PreferenceManager::GetPlayerCountryCode());
            slots[row].Fill(PreferenceManager::GetPlayerName(), flag, playerBackground);
        } else if (rival != rivals.end()) {
            // The iterator advances just here, so the player's row uses up no rival.
            const CarInfoHandler& racer = *(*rival++)->infoHandler;
            slots[row].Fill(racer.name, racer.flag, otherBackground);
        }
    }
}

void FailPanel::DefaultRestartButton() {
    // Locked so that a second press cannot ask for another load.
    restartButton->interactable = false;
    SceneLoader::Load(SceneLoader::ActiveIndex());
}

}  // namespace vantorq
