#include "playtest/View.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/spline/SplineProjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSurvey.h"
#include "frame/flow/Main.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "race/drive/PlayerCar.h"
#include "race/flow/RankManager.h"
#include "screens/tutorial/HandAnimator.h"

namespace vantorq {
namespace {

bool IsShown(const Node& node) {
    constexpr float kTooSmallToSee = 0.01f;
    return node.IsActiveInHierarchy() && node.WorldScale().x > kTooSmallToSee;
}

/// Through the topmost camera that draws the node's layer.
std::optional<Vec2> Locate(const Node& node) {
    const Camera* top = nullptr;
    for (const Camera* camera : ActiveList<Camera>::All()) {
        if (!camera->target && camera->cullingMask.Has(node.GetLayer()) && (!top || camera->depth > top->depth))
            top = camera;
    }
    if (!top) return std::nullopt;
    return FlipY(top->WorldToScreen(node.Position()));
}

View::Slot::Kind KindOf(MergeBoardSlot* slot) {
    if (slot->IsSingleSlot()) return View::Slot::Kind::Car;
    return std::ranges::count(MergeBoard::instance->GetMergeSlots(), slot) > 0 ? View::Slot::Kind::Cell
                                                                               : View::Slot::Kind::Reward;
}

std::vector<View::Slot> SeeSlots() {
    std::vector<View::Slot> slots;
    if (!MergeBoard::instance) return slots;
    for (MergeBoardSlot* slot : Scene::FindAll<MergeBoardSlot>()) {
        const std::optional<Vec2> at = Locate(slot->node());
        if (!IsShown(slot->node()) || !at || *at != glm::clamp(*at, Vec2{}, Screen::Size())) continue;
        const MergeItem* part = slot->assignedMergeItem;
        slots.push_back({slot->SlotID(), KindOf(slot), part ? part->itemType : MergeType::None, part ? part->level : 0,
                         part && part->isLockMod, *at});
    }
    return slots;
}

bool IsOnEnabledCanvas(const Node& node) {
    return IsShown(node) && Canvas::RootOf(node)->IsEnabled();
}

/// The lessons' hand, or else the hand that shows how to take a part reward: the tip of its finger.
std::optional<Vec2> SeeHand() {
    const HandAnimator* animator = HandAnimator::instance;
    if (!animator) return std::nullopt;
    if (animator->hand && IsOnEnabledCanvas(*animator->hand)) return FlipY(animator->handImg->Position());
    if (animator->rewardHand && IsOnEnabledCanvas(*animator->rewardHand))
        return FlipY(animator->rewardHand->Position());
    return std::nullopt;
}

std::optional<View::Car> SeeCar() {
    if (!Main::instance || !Main::instance->playerController || !Camera::Main()) return std::nullopt;
    const PlayerController& car = PlayerCar();
    const bool racing = Main::instance->Race;
    return View::Car{.at = FlipY(Camera::Main()->WorldToScreen(car.node().Position())),
                     .speed = racing ? car.Speed() : Ratio(car.MaxSpeed(), car.drag_ground),
                     .progress = racing && car.projector ? car.projector->Percent() : 0,
                     .rank = RankManager::instance ? RankManager::instance->GetPlayerRank() : 0};
}

}  // namespace

Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

View View::Take() {
    View view{.scene = std::max(0, SceneLoader::ActiveIndex()),
              .phase = CurrentPhase(),
              .timeScale = Time::Scale(),
              .errors = Log::ProblemCount(),
              .slots = SeeSlots(),
              .hand = SeeHand(),
              .car = SeeCar()};
    const UiSurvey survey = UiSurvey::Take();
    for (const auto& [text, rect] : survey.texts) view.texts.push_back({text, FlipY(rect.Center()), rect.Size()});
    for (const auto& [name, enabled, rect] : survey.controls)
        view.buttons.push_back({name, enabled, FlipY(rect.Center()), rect.Size()});
    return view;
}

View::Phase View::CurrentPhase() {
    if (!Main::instance) return Phase::None;
    return Main::instance->enteredEndScene ? Phase::End : Main::instance->Race ? Phase::Race : Phase::Merge;
}

const View::Button* View::FindButton(std::string_view name) const {
    const auto button = std::ranges::find(buttons, name, &Button::name);
    return button == buttons.end() ? nullptr : &*button;
}

bool View::CanPress(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->enabled;
}

const View::Slot* View::FindSlot(std::string_view id) const {
    const auto slot = std::ranges::find(slots, id, &Slot::id);
    return slot == slots.end() ? nullptr : &*slot;
}

bool View::Shows(std::string_view words) const {
    return std::ranges::any_of(texts, [&](const Text& shown) { return shown.text.find(words) != std::string::npos; });
}

}  // namespace vantorq
