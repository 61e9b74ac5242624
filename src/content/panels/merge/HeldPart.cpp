/*
 * Draws the part being dragged on a canvas of its own. Each frame HeldPart asks the
 * MergeController for the dragged item, turns its place in the merge camera's view into a screen
 * position, and copies its type, level and outline to a PartFace. The face is hidden when nothing
 * is held.
 */
#include "content/kit/SortOrder.h"
#include "content/panels/merge/MergePanels.h"
#include "content/templates/merge/PartFace.h"
#include "engine/render/Camera.h"
#include "merge/MergeController.h"
#include "merge/board/MergeItem.h"
#include "race/camera/CamManager.h"

namespace vantorq {
namespace {

/// A lifted part grows, so that it shows round the finger, and swings as it is carried.
class HeldPart : public Component {
public:
    explicit HeldPart(PartFace& face) : face_(face) {}

private:
    static constexpr float kHeldSize = 1.35f;
    /// The rate, per second, at which size and swing follow.
    static constexpr float kFollowRate = 18;
    // At 1000 units a second the part leans 12 degrees; the limit is met at about 2333.
    static constexpr float kDegreesPerUnitSpeed = 0.012f, kMostSwing = 28;

    void LateUpdate() override {
        const MergeItem* item = MergeController::instance ? MergeController::instance->DraggedItem() : nullptr;
        Node& shown = face_->node();
        // Read before the switch below, which would otherwise hide that this is the first frame of
        // a new carry.
        const bool wasHeld = shown.IsActive();
        shown.SetActive(item && item->node().IsActiveInHierarchy());
        if (!shown.IsActive()) return;

        const Vec3 at{Vec2(CamManager::instance->mergeCam->WorldToScreen(item->node().Position())), 0};
        // On the first frame the old position belongs to the last carry, so it must not count as
        // travel. Dividing by the scale factor gives the same swing on screens of different sizes.
        const float travel = wasHeld ? (at.x - shown.Position().x) / Canvas::ScaleFactor() : 0;
        const float swing =
            Clamp(-kDegreesPerUnitSpeed * Ratio(travel, Time::UnscaledDelta()), -kMostSwing, kMostSwing);
        // At 60 frames a second this is 0.3, so a part just picked up goes from 1 to 1.105 in its
        // first frame.
        const float follow = kFollowRate * Time::UnscaledDelta();
        swing_ = wasHeld ? Lerp(swing_, swing, follow) : 0;
        shown.SetScale(Lerp(wasHeld ? shown.Scale().x : 1, kHeldSize, follow));
        shown.SetPosition(at);

        face_->Show(item->itemType, item->level);
        face_->FollowOutline(*item);
        face_->Pose(swing_, 1);
    }

    Ref<PartFace> face_;
    float swing_ = 0;
};

}  // namespace

Node& MakeHeldPart() {
    Node& root = kit::MakeCanvas("Held Part", SortOrder::kHeldPart);
    PartFace& face = PartFace::AddTo(root);
    face.node().SetActive(false);
    // Placed on the root, since the face is switched off between carries and has to be switched on
    // again from outside.
    root.Add<HeldPart>(face);
    return root;
}

}  // namespace vantorq
