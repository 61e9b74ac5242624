#pragma once

#include <map>
#include <ostream>

#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "frame/ads/ADManager.h"
#include "frame/economy/MoneyManager.h"
#include "frame/services/PublisherServices.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/car/CarModifier.h"
#include "merge/visuals/ModInfoRenderer.h"
#include "race/drive/PlayerCar.h"
#include "support/GameTest.h"

namespace vantorq {

inline constexpr MergeType kExhaust = MergeType::Exhaust, kEngine = MergeType::Engine, kTires = MergeType::Tires,
                           kSpoilers = MergeType::Spoilers, kPiston = MergeType::Piston;

struct Part {
    MergeType type = MergeType::None;
    int level = 0;

    bool operator==(const Part&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Part& part) {
        return out << EnumName(part.type) << ' ' << part.level;
    }
};

/// The parts in the slots that hold one, by slot.
using Contents = std::map<std::string, Part>;

/// As content that lacks the part would be. Parts of it that were already made are still handed out.
inline void RemoveTemplate(MergeType type, int level) {
    std::erase_if(MergeItemPooler::instance->mergeItemPrefabs,
                  [&](const MergePrefab& prefab) { return prefab.itemType == type && prefab.itemLevel == level; });
}

/// Videos that end the moment they are asked for.
struct InstantVideos : PublisherServices {
    void SetUp() override {}
    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(std::string_view, std::function<void(bool)> onResult) override {
        ++shown;
        onResult(watched);
    }
    void Record(std::string_view, const EventParameters&, const EventParameters&) override {}

    bool watched = true;
    int shown = 0;
};

/// The merge screen of a player who is past every tutorial, has all four kinds of part and may take each off the car.
class BoardTest : public GameTest {
protected:
    /// `more` is further members of the store, each with a comma in front.
    void Begin(const std::string& more = {}) {
        Launch(R"({"fakeLevel": 8, "Money": 1000000.0, "Exhaust_unlock": 1, "Engine_unlock": 1, "Spoilers_unlock": 1,
                   "tutorialPlayed_fever": 1, "tutorialPlayed_garage": 1, "nosTutorialPlayed": 1)" +
               more + "}");
        for (MergeType type : kPartKinds) {
            PreferenceManager::SetPlayerCarSkillLockState(UnequipSkill(type), PurchaseState::Owned);
            // No experience, so that no level-up opens the skill tree over the board.
            PreferenceManager::SetPlayerCarMaxModLevel(type, MergeController::maxMergeLevel);
        }
        InventoryManager::instance->SlotsUnlockUpdate();
        Car().mInfoRenderer->StatUpdate();
        ADManager::instance->rvBubble_activeLimit = 0;
        game->Frame();
    }

    static MergeBoardSlot& Slot(const std::string& id) {
        return *Scene::FindNode(id, Search::IncludeInactive)->Get<MergeBoardSlot>();
    }
    static CarModifier& Car() { return *PlayerCar().carModifier; }

    /// A part saved in that slot as a game that lacks its template restores it; in a car slot the car wears it. The
    /// level must not have been made yet.
    static void RestoreWithoutTemplate(const std::string& id, Part part) {
        PreferenceManager::MergeboardSlotSaveOP(id, part.type, part.level);
        PreferenceManager::MergeboardSlotSetFull(id, true);
        RemoveTemplate(part.type, part.level);
        MergeBoardSlot& slot = Slot(id);
        slot.ClearSlot();
        if (slot.IsSingleSlot()) {
            PreferenceManager::SetCarModLevel(part.type, part.level);
            PreferenceManager::SetPlayerModLevel(part.type, part.level);
            Car().ActivateMod(part.type, part.level, {});
        }
        slot.SpawnOP();
    }

    static void Put(const Contents& parts) {
        for (const auto& [id, part] : parts) MergeBoard::instance->SpawnMergeItem(Slot(id), part.type, part.level);
        MergeBoard::instance->SlotsModSaveOP();
    }

    static Contents Parts() {
        Contents parts;
        for (const MergeItem* item : MergeBoard::instance->GetItems(true)) {
            parts[item->slot->SlotID()] = {item->itemType, item->level};
        }
        return parts;
    }

    /// Of a slot, or of "road", "bin" or "rim".
    Vec2 Where(const std::string& place) const {
        const std::map<std::string, Vec2> landmarks{{"road", {270, 290}}, {"bin", {42, 903}}, {"rim", {12, 660}}};
        if (landmarks.contains(place)) return landmarks.at(place);
        const View view = game->See();
        if (const View::Slot* slot = view.FindSlot(place)) return slot->at;
        throw PlayError(place + " is not in view");
    }

    void Drag(const std::string& from, const std::string& to) { game->Drag(Where(from), Where(to)); }
};

}  // namespace vantorq
