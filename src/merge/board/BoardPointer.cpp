/*
 * Each question sends a ray from a camera through the pointer, against only the layers that matter
 * to it, and judges by the hit. The merge camera is used unless Slot falls back to the main one or
 * IsOverRoad finds the board's camera switched off.
 */
#include "merge/board/BoardPointer.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/board/MergeBoardSlot.h"
#include "race/camera/CamManager.h"

namespace vantorq {
namespace {

constexpr LayerMask kSlotLayers{Layers::kSingleSlot, Layers::kMergeBoard};

// The default camera is looked up anew at each call, so CamManager must exist by then.
std::optional<RaycastHit> Cast(LayerMask layers, const Camera& camera = *CamManager::instance->mergeCam) {
    const Ray ray = camera.ScreenToRay(Input::PointerPosition());
    return Physics::Raycast(ray.origin, ray.direction, Physics::kUnlimited, layers);
}

}  // namespace

MergeBoardSlot* BoardPointer::Slot(bool alsoByMainCamera) {
    auto hit = Cast(kSlotLayers);
    // Only a complete miss leads to the main camera; a hit on something without the slot tag gives
    // null.
    if (!hit && alsoByMainCamera) hit = Cast(kSlotLayers, *CamManager::instance->mainCam);
    return hit && hit->node().HasTag(Tags::kSlot) ? hit->node().Get<MergeBoardSlot>() : nullptr;
}

bool BoardPointer::IsOverCar() {
    // The car itself is not tested: any point where the merge camera sees no slot or board counts.
    return !Cast(kSlotLayers);
}

bool BoardPointer::IsOverBin() {
    const auto hit = Cast(Layers::kMergeUI);
    return hit && hit->node().HasTag(Tags::kSellArea);
}

bool BoardPointer::IsOverRoad() {
    const CamManager& cameras = *CamManager::instance;
    const bool boardShown = cameras.mergeCam->node().IsActiveInHierarchy();
    return !Cast({Layers::kMergeBoard, Layers::kMergeUI}, boardShown ? *cameras.mergeCam : *cameras.mainCam);
}

std::optional<Vec3> BoardPointer::DragPoint() {
    const auto hit = Cast(Layers::kHitboard);
    return hit ? std::optional(hit->point) : std::nullopt;
}

}  // namespace vantorq
