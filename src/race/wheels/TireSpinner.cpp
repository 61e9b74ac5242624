/*
 * Spins, resizes and places the parts of the wheels. AssignTireTransform must come before a
 * resize, since SetSize measures the sideways offset from the default stored there. SetSizeLerp
 * eases to a size through SizeLerp, which calls SetSize each frame.
 */
#include "race/wheels/TireSpinner.h"

#include "merge/car/TransformData.h"

namespace vantorq {

void TireSpinner::SpinTires(float carSpeed) {
    if (carSpeed <= 0) return;
    const float degrees = carSpeed / (0.75f * kPi);
    // Neighbours in the list turn about their own x axis in opposite directions.
    const Quat turns[] = {AngleAxis(-degrees, kRight), AngleAxis(degrees, kRight)};
    for (size_t i = 0; i < tires.size(); ++i) {
        for (Node* hub : tires[i]->Children())
            hub->SetLocalRotation(glm::normalize(hub->LocalRotation() * turns[i % 2]));
    }
}

void TireSpinner::SetSize(float size) {
    constexpr float kWidestExtra = 0.6f;
    // Size 2 is halfway from 1 to 3, so it adds 0.3 to the offset.
    const float offset = defaultOffsetX_ + InverseLerp(1, 3, size) * kWidestExtra;
    for (Node* part : GetTransforms()) {
        part->SetScale(size);
        part->SetLocalPosition(SetOffset(offset, part->LocalPosition()));
    }
    currentWheelSize = size;
}

void TireSpinner::SetSizeLerp(float size) {
    targetSize_ = size;
    // Keeps two routines from setting the size in the same frame.
    resizing_.Stop();
    resizing_ = StartRoutine(SizeLerp());
}

Routine TireSpinner::SizeLerp() {
    constexpr float kDuration = 0.5f;
    for (float elapsed = 0; elapsed < kDuration; elapsed += Time::Delta()) {
        // Each step starts from the size just reached, so the gap closes faster than along a
        // straight line.
        SetSize(Lerp(currentWheelSize, targetSize_, elapsed / kDuration));
        co_await NextFrame();
    }
    SetSize(targetSize_);
}

void TireSpinner::AssignTireTransform(const TirePositionData& placements) {
    defaultOffsetX_ = std::abs(placements.front_wheel_L.localPosition.x);
    for (const auto* parts : {&tires, &calipers, &colliders}) {
        for (int i = 0; i < std::ssize(*parts); ++i) placements[i].ApplyTransform(*(*parts)[i]);
    }
}

TirePositionData TireSpinner::GetTireTransform() const {
    return TirePositionData::Of(tires);
}

std::vector<Node*> TireSpinner::GetTransforms() const {
    std::vector<Node*> all;
    for (const auto* parts : {&tires, &calipers, &colliders}) all.insert(all.end(), parts->begin(), parts->end());
    return all;
}

}  // namespace vantorq
