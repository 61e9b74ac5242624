/*
 * Plays the merge board one step at a time, choosing each step from a snapshot of the screen and
 * carrying it out as a tap or drag. MovePart uses the parts already there, while Shop works
 * towards the next purchase, making room or taking off a part first if it must. Levels,
 * permissions and prices are read from the game's own managers, so nothing is remembered here
 * between calls. A step can change the board, so the next one needs a fresh View.
 */
#include "playtest/players/Mechanic.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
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
#include "race/drive/PlayerCar.h"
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
    // Twins are told apart by address, so `part` must be an element of this view's slots; a copy
    // could be found as its own twin.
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

bool CanTakeOff(MergeType type) {
    return InventoryManager::instance->GetSlot(type)->allowDrag;
}

/// A button sells nothing while the car wears the level at which it closes, and sells again once that part is off.
bool IsClosed(const ModPurchaseButton& button) {
    return button.maxLevelPanel->IsActive();
}

/// The part that closed its button is off the car, and stays off until a better one has been merged from it.
bool IsBenched(MergeType type) {
    // The car shows level 0 once the part is off, so the saved level has to tell which part closed
    // the button.
    const int lastFitted = PreferenceManager::GetPlayerModLevel(type) + MergeController::modLevelModifier;
    return FittedLevel(type) == 0 && lastFitted == MergeBoard::instance->maxAllowedMergeLevel;
}

bool IsWorthBuying(const ModPurchaseButton& button) {
    if (!button.isUnlocked || FittedLevel(button.type) >= MergeController::maxMergeLevel) return false;
    // A closed button still qualifies if its part can come off, since that opens it again.
    return !IsClosed(button) || CanTakeOff(button.type);
}

/// Roughly what the parts would cost that are still missing for the next level of that kind.
double CostOfNextLevel(const View& view, const ModPurchaseButton& button) {
    const int dealt = PreferenceManager::GetPlayerModLevel(button.type);
    // Counts in parts of the saved level, two of which make one of the next. With 4 fitted and 2
    // saved, level 5 takes 8; the fitted part covers 4 and a loose level 3 covers 2, which leaves
    // 2 to buy.
    double missing = std::exp2(FittedLevel(button.type) + 1 - dealt);
    for (const View::Slot& slot : view.slots) {
        if (slot.type == button.type && !slot.locked) missing -= std::exp2(slot.level - dealt);
    }
    // At least one part is charged for, however much the board already holds.
    return std::max(missing, 1.0) * PreferenceManager::GetInflation(button.type);
}

const ModPurchaseButton* FindBestBuy(const View& view) {
    // Missing tires come before any comparison of cost.
    if (FittedLevel(MergeType::Tires) == 0) return ModButtonsManager::instance->GetButton(MergeType::Tires);
    const ModPurchaseButton* best = nullptr;
    for (const ModPurchaseButton* button : ModButtonsManager::instance->modButtons) {
        // A benched part outranks even a cheaper offer found earlier in the loop, so that the car
        // gets it back soon.
        if (IsBenched(button->type)) return button;
        if (IsWorthBuying(*button) && (!best || CostOfNextLevel(view, *button) < CostOfNextLevel(view, *best)))
            best = button;
    }
    return best;
}

}  // namespace

bool Mechanic::MovePart(const View& view) {
    if (!MergeController::instance->allowInput) return false;
    // The order matters: merging before fitting puts the better part on the car, and a part taken
    // off to merge meets its twin in the next call before Fit can put it back.
    return TakeReward(view) || Merge(view) || Fit(view) || TakeOffToMerge(view);
}

bool Mechanic::TakeReward(const View& view) {
    const auto reward = std::ranges::find(view.slots, Kind::Reward, &View::Slot::kind);
    return reward != view.slots.end() && Drag(reward->at, view.car->at);
}

bool Mechanic::Merge(const View& view) {
    // With a hint for level 3, two parts of level 2 still merge but two of level 3 are left alone.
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
        // Without this the part that Shop has just taken off would go straight back on. If the
        // highest allowed level is 5, a level 5 part waits on the board until it has become a 6.
        if (IsBenched(part.type) && part.level <= MergeBoard::instance->maxAllowedMergeLevel) continue;
        if (AskedLevel() == 0 || AskedLevel() == part.level) return Drag(part.at, view.car->at);
    }
    return false;
}

bool Mechanic::TakeOffToMerge(const View& view) {
    for (const View::Slot& fitted : view.slots) {
        if (fitted.kind != Kind::Car || fitted.level == 0 || fitted.level >= MergeController::maxMergeLevel) continue;
        // Only a loose twin justifies stripping the car.
        if (CanTakeOff(fitted.type) && FindTwin(view, fitted)) return TakeOff(view, fitted.type);
    }
    return false;
}

bool Mechanic::TakeOff(const View& view, MergeType type) {
    const View::Slot* fitted = view.FindSlot(InventoryManager::instance->GetSlot(type)->SlotID());
    const View::Slot* cell = FindEmptyCell(view);
    // Nothing moves unless the view shows the fitted part and an empty cell to drop it in.
    return fitted && cell && Drag(fitted->at, cell->at);
}

bool Mechanic::HasPartOnTheBench() const {
    return std::ranges::any_of(ModButtonsManager::instance->modButtons,
                               [](const ModPurchaseButton* button) { return IsBenched(button->type); });
}

Mechanic::Errand Mechanic::Shop(const View& view) {
    using Overlay = ModPurchaseButton::Overlay;
    const ModPurchaseButton* offer = FindBestBuy(view);
    // Blocked input is answered like an empty shop, so NothingToBuy need not mean that every part
    // is at its best.
    if (!offer || !ModButtonsManager::instance->allowInput) return Errand::NothingToBuy;

    // Room comes first, because a bought part and one taken off the car both need a cell.
    if (!FindEmptyCell(view)) {
        Discard(view);
    } else if (IsClosed(*offer)) {
        TakeOff(view, offer->type);
    } else if (offer->IsUp(Overlay::Unlock) || (offer->button->interactable && !offer->IsUp(Overlay::Income))) {
        game_.Tap(FlipY(ScreenPoint::OfUi(offer->button->node())));
    } else {
        // The car is tapped for money only once it has tires; the answer is ShortOfMoney either
        // way.
        if (FittedLevel(MergeType::Tires) > 0) TapCar(view);
        return Errand::ShortOfMoney;
    }
    // Done stands for one step attempted, which may be only clearing a cell or opening the button.
    return Errand::Done;
}

void Mechanic::Discard(const View& view) {
    const View::Slot* worst = nullptr;
    for (const View::Slot& part : view.slots) {
        // Among equally low parts the first is sold.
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
    // True means that the gesture was made, not that the game accepted the drop; it lets callers
    // end a chain of conditions with the drag.
    game_.Drag(from, to);
    return true;
}

}  // namespace vantorq
