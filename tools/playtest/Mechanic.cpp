#include "playtest/Mechanic.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "frame/ads/ADManager.h"
#include "frame/shared/Tags.h"
#include "frame/store/PreferenceManager.h"
#include "merge/MergeController.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/car/CarModifier.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "playtest/Playtest.h"
#include "screens/PlayerCar.h"
#include "screens/tutorial/Landmarks.h"

namespace vantorq {
namespace {

using Kind = View::Slot::Kind;

bool IsLoosePart(const View::Slot& slot) {
    return slot.kind == Kind::Cell && slot.level > 0 && !slot.locked;
}

const View::Slot* FindEmptyCell(const View& view) {
    const auto cell = std::ranges::find_if(
        view.slots, [](const View::Slot& slot) { return slot.kind == Kind::Cell && slot.level == 0; });
    return cell == view.slots.end() ? nullptr : &*cell;
}

/// A loose part like the one in that slot.
const View::Slot* FindTwin(const View& view, const View::Slot& part) {
    for (const View::Slot& other : view.slots) {
        if (&other != &part && IsLoosePart(other) && other.type == part.type && other.level == part.level)
            return &other;
    }
    return nullptr;
}

int FittedLevel(MergeType type) {
    return PlayerCar().carModifier->GetActiveLevel(type);
}

/// The only level that a hint lets the player fit, and merge up to; 0 without such a hint.
int AskedLevel() {
    return MergeController::instance->onPlaceLevel;
}

bool IsOnSale(const ModPurchaseButton& button) {
    using Overlay = ModPurchaseButton::Overlay;
    if (!button.isUnlocked || button.maxLevelPanel->IsActive()) return false;
    return !button.IsUp(Overlay::Unlock) || ADManager::IsAdReady();
}

/// Roughly what the parts would cost that are still missing for the next level of that kind.
double CostOfNextLevel(const View& view, const ModPurchaseButton& button) {
    const int dealt = PreferenceManager::GetPlayerModLevel(button.type);
    double missing = std::exp2(FittedLevel(button.type) + 1 - dealt);
    for (const View::Slot& slot : view.slots) {
        if (slot.type == button.type && !slot.locked) missing -= std::exp2(slot.level - dealt);
    }
    return std::max(missing, 1.0) * PreferenceManager::GetInflation(button.type);
}

const ModPurchaseButton* FindBestBuy(const View& view) {
    const ModPurchaseButton* best = nullptr;
    for (const ModPurchaseButton* button : ModButtonsManager::instance->modButtons) {
        if (IsOnSale(*button) && (!best || CostOfNextLevel(view, *button) < CostOfNextLevel(view, *best)))
            best = button;
    }
    return best;
}

}  // namespace

bool Mechanic::MovePart(const View& view) {
    if (!MergeController::instance->allowInput) return false;
    return TakeReward(view) || Merge(view) || Fit(view) || TakeOff(view);
}

bool Mechanic::TakeReward(const View& view) {
    const auto reward = std::ranges::find(view.slots, Kind::Reward, &View::Slot::kind);
    return reward != view.slots.end() && Drag(reward->at, view.car->at);
}

bool Mechanic::Merge(const View& view) {
    const int ceiling = AskedLevel() > 0 ? AskedLevel() : MergeController::maxMergeLevel;
    for (const View::Slot& part : view.slots) {
        if (!IsLoosePart(part) || part.level >= ceiling) continue;
        if (const View::Slot* twin = FindTwin(view, part)) return Drag(twin->at, part.at);
    }
    return false;
}

bool Mechanic::Fit(const View& view) {
    for (const View::Slot& part : view.slots) {
        if (!IsLoosePart(part) || part.type == MergeType::Piston || part.level <= FittedLevel(part.type)) continue;
        if (part.type == benched_ && part.level <= MergeBoard::instance->maxAllowedMergeLevel) continue;
        if (part.type == benched_) benched_ = MergeType::None;
        if (AskedLevel() == 0 || AskedLevel() == part.level) return Drag(part.at, view.car->at);
    }
    return false;
}

bool Mechanic::TakeOff(const View& view) {
    const View::Slot* cell = FindEmptyCell(view);
    for (const View::Slot& fitted : view.slots) {
        if (!cell || fitted.kind != Kind::Car || fitted.level == 0 || fitted.level >= MergeController::maxMergeLevel)
            continue;
        if (InventoryManager::instance->GetSlot(fitted.type)->allowDrag && FindTwin(view, fitted))
            return Drag(fitted.at, cell->at);
    }
    return false;
}

bool Mechanic::Shop(const View& view) {
    const ModPurchaseButton* offer = FindBestBuy(view);
    if (!ModButtonsManager::instance->allowInput) return false;
    if (!offer) return ReopenMaxedButton(view);
    if (!FindEmptyCell(view)) {
        Discard(view);
    } else if (offer->IsUp(ModPurchaseButton::Overlay::Unlock) ||
               (offer->button->interactable && !offer->IsUp(ModPurchaseButton::Overlay::Income))) {
        game_.Tap(FlipY(ScreenPoint::OfUi(offer->button->node())));
    } else {
        TapCar(view);
    }
    return true;
}

// A button sells nothing while the car wears the top level of its kind, and sells again once that part is off.
bool Mechanic::ReopenMaxedButton(const View& view) {
    const View::Slot* cell = FindEmptyCell(view);
    for (const View::Slot& fitted : view.slots) {
        if (!cell || fitted.kind != Kind::Car || fitted.level != MergeBoard::instance->maxAllowedMergeLevel) continue;
        benched_ = fitted.type;
        return Drag(fitted.at, cell->at);
    }
    return false;
}

void Mechanic::Discard(const View& view) {
    const View::Slot* worst = nullptr;
    for (const View::Slot& part : view.slots) {
        if (IsLoosePart(part) && (!worst || part.level < worst->level)) worst = &part;
    }
    for (const Collider* area : Scene::FindAll<Collider>()) {
        if (worst && area->node().HasTag(Tags::kSellArea))
            return game_.Drag(worst->at, FlipY(ScreenPoint::OnBoard(area->node())));
    }
}

void Mechanic::TapCar(const View& view) {
    game_.Tap(view.car->at);
}

bool Mechanic::Drag(Vec2 from, Vec2 to) {
    game_.Drag(from, to);
    return true;
}

}  // namespace vantorq
