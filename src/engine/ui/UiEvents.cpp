/*
 * Turns the pointer's state into calls on the handlers under it. Update first refits the canvases
 * and brings them before their cameras, so that hit tests use their present places, then handles
 * press, drag and release in that order, which lets a tap within one frame still click. The
 * pressed and the dragged handler are kept apart, as a press may belong to a control and the drag
 * to something above it.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/Guarded.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiItem.h"

namespace vantorq {
namespace {

/// Canvas units that a finger may wander before a tap becomes a drag.
constexpr float kDragThreshold = 20;

// The nearest handler at or above a node that is enabled, interactable and wants drags; others on
// the way are passed over.
PointerHandler* DragTaker(const Node& from) {
    for (const Node* node = &from; node; node = node->Parent()) {
        PointerHandler* handler = node->Get<PointerHandler>();
        if (handler && handler->IsEnabled() && handler->interactable && handler->TakesDrags()) return handler;
    }
    return nullptr;
}

void Tell(PointerHandler* handler, void (PointerHandler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (handler) Guarded(handler, [&] { (handler->*call)(event); });
}

}  // namespace

UiEvents::UiEvents() : fittedScreen_(Screen::Size()) {
    current_ = this;
}

UiEvents::~UiEvents() {
    current_ = nullptr;
}

bool UiEvents::IsPointerOverUi() {
    // Press stored this answer, so a UiEvents must exist and have updated in this frame.
    if (Input::PointerPressed()) return current_->pressWasOnUi_;
    return UiItem::Hit(UiItem::Gather(), Input::PointerPosition()) != nullptr;
}

void UiEvents::Update() {
    if (std::exchange(fittedScreen_, Screen::Size()) != Screen::Size()) {
        // Inactive canvases are included, so that they fit when they are shown later.
        for (Canvas* canvas : Scene::FindAll<Canvas>(Search::IncludeInactive)) canvas->Fit();
    }
    Canvas::FollowCameras();

    if (Input::PointerPressed()) Press();
    if (dragged_) Drag();
    if (Input::PointerReleased()) Release();
}

void UiEvents::Press() {
    pressPosition_ = Input::PointerPosition();
    const std::vector<UiItem> items = UiItem::Gather();
    const UiItem* hit = UiItem::Hit(items, pressPosition_);
    pressWasOnUi_ = hit != nullptr;
    // An item that is not interactable still counts as UI and stops the press, but nobody is told.
    PointerHandler* receiver = hit && hit->interactable ? hit->Receiver() : nullptr;
    if (!receiver) return;

    // Looked up even if the receiver is not interactable, so a drag can start on a switched-off
    // control.
    dragged_ = DragTaker(receiver->node());
    if (receiver->interactable) pressed_ = receiver;
    Tell(pressed_, &PointerHandler::OnPointerDown, Now());
}

void UiEvents::Drag() {
    if (!dragging_) {
        // The distance is in pixels: at a scale factor of 0.5 the drag begins at 10.
        if (Distance(Input::PointerPosition(), pressPosition_) < kDragThreshold * Canvas::ScaleFactor()) return;
        dragging_ = true;
        // When another handler takes over the drag, the pressed one is let go at once and
        // forgotten, so Release cannot click it.
        if (pressed_ != dragged_.Get()) Tell(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, Now());
    }
    if (dragged_ && dragged_->IsActiveAndEnabled()) Tell(dragged_, &PointerHandler::OnDrag, Now());
}

void UiEvents::Release() {
    // The state is emptied before any handler is called, so the next press starts clean whatever
    // the handlers do.
    const Ref<PointerHandler> pressed = std::exchange(pressed_, nullptr);
    const Ref<PointerHandler> dragged = std::exchange(dragged_, nullptr);
    const bool wasDragging = std::exchange(dragging_, false);
    if (wasDragging) Tell(dragged, &PointerHandler::OnDragEnd, Now());
    Tell(pressed, &PointerHandler::OnPointerUp, Now());
    if (!pressed || wasDragging || !pressed->interactable) return;

    // Gathered anew, because the calls above may have changed the UI. A click needs the release to
    // reach the same receiver as the press.
    const std::vector<UiItem> items = UiItem::Gather();
    const UiItem* hit = UiItem::Hit(items, Input::PointerPosition());
    if (hit && hit->interactable && hit->Receiver() == pressed) Tell(pressed, &PointerHandler::OnClick, Now());
}

PointerEvent UiEvents::Now() const {
    return {Input::PointerPosition(), Input::PointerDelta()};
}

}  // namespace vantorq
