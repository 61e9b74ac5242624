/*
 * Runs one banner through its life: claimed by a caller, shown at once or after a delay, popped
 * down and released. Delays and the pop-down are routines on the banner itself, so disabling it
 * first stops whatever is pending.
 */
#include "screens/hints/ObjectiveArea.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace vantorq {

void ObjectiveArea::SetActive(bool active, std::string objectiveMessage, float delay, int id) {
    if (!active) return Disable();
    ID = id;
    if (delay > 0) {
        After(delay, [this, objectiveMessage] { Show(objectiveMessage); });
    } else {
        Show(std::move(objectiveMessage));
    }
}

void ObjectiveArea::SetZone(const ZonePosition& zone) {
    currentZone = zone.zone;
    // Hung from the zone's anchor, so that it stays in its zone when the screen changes.
    UiRect::Of(*this).AnchorLike(UiRect::Of(*zone.transform));
    node().SetPosition({Vec2(zone.transform->Position()), 0});
}

void ObjectiveArea::SetText(std::string message) {
    text->SetText(std::move(message));
}

void ObjectiveArea::Disable() {
    StopAllRoutines();
    // A banner still waiting for its delay has nothing to animate, so it is released at once.
    if (body->IsActiveInHierarchy()) {
        StartRoutine(DisableAnim());
    } else {
        body->SetActive(false);
        isUsed = false;
    }
}

void ObjectiveArea::Show(std::string message) {
    body->SetActive(true);
    anim->Restart(kPopUpClip);
    SetText(std::move(message));
}

Routine ObjectiveArea::DisableAnim() {
    anim->Play(kPopDownClip);
    co_await Seconds(std::ranges::find(anim->clips, kPopDownClip, &Clip::name)->Length());
    body->SetActive(false);
    // Released last, so that the banner cannot be handed out while it is still popping down.
    isUsed = false;
}

}  // namespace vantorq
