/*
 * Turns a car's stats into the figures that CarModifier passes to the engine controller, and
 * changes the body's paint, lights and collision layer. The stats must be set before the upgrade
 * multiplier or the acceleration rate is read, while the base speed has a fallback. Paint and tail
 * light are entries in the renderer's material list, found by index.
 */
#include "merge/car/CarBody.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "frame/shared/CurveManager.h"
#include "frame/shared/Layers.h"
#include "merge/car/CarModifier.h"
#include "merge/car/TransformDataManager.h"

namespace vantorq {
namespace {

constexpr float kSpeedWithoutStats = 20;
constexpr float kUpgradePerPower = 0.005f;
constexpr float kBaseAcceleration = 0.7f;
constexpr float kAccelerationPerBoost = 0.0035f;
constexpr float kDarkBrightness = 0.25f;
constexpr float kNoCollisionSeconds = 0.65f;

}  // namespace

void CarBody::Show() {
    carColor_ = Paint().color;
    // Show runs on enable and again on start, so a body attached to a car in between still gets
    // its placement. A body outside a car keeps its own.
    if (!node().GetInParent<CarModifier>()) return;
    Placement().ApplyTransformData();
    node().SetLocalPosition(Placement().TransformData_Base_Pos);
}

float CarBody::GetBaseSpeed() const {
    return stats ? static_cast<float>(stats->speed) : kSpeedWithoutStats;
}

float CarBody::GetUpgradeMultiplier() const {
    // value() throws when there are no stats. A power of 100 gives 0.5.
    return static_cast<float>(stats.value().power) * kUpgradePerPower;
}

float CarBody::GetAccelerationRate() const {
    // A boost of 100 gives 0.35 + 0.7 = 1.05.
    return static_cast<float>(stats.value().boost) * kAccelerationPerBoost + kBaseAcceleration;
}

MeshRenderer& CarBody::Renderer() const {
    return *node().Get<MeshRenderer>();
}

TransformDataManager& CarBody::Placement() const {
    return *node().GetInChildren<TransformDataManager>(Search::IncludeInactive);
}

Material& CarBody::Paint() const {
    return Renderer().materials.at(highlightMaterialIndex);
}

void CarBody::ChangeColor(Color color) {
    Paint().color = carColor_ = color;
}

void CarBody::Highlight(Color color, bool force, CurveType curveType, float duration) {
    if (highlightAction_.IsRunning() && !force) return;
    // The old flash is stopped first, so that two routines never write the emission in turn.
    highlightAction_.Stop();
    highlightAction_ = StartRoutine(HighlightLerp(color, curveType, duration));
}

Routine CarBody::HighlightLerp(Color color, CurveType curveType, float duration) {
    const Curve& curve = CurveManager::GetCurve(curveType);
    // A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        Paint().emission = Lerp(kBlack, color, curve.Evaluate(elapsed / duration));
        co_await NextFrame();
    }
    Paint().color = carColor_;
}

void CarBody::SetDark() {
    for (Material& material : Renderer().materials) {
        // The factor multiplies what is there, so a second call darkens further: 1 becomes 0.25,
        // then 0.0625.
        material.brightness *= kDarkBrightness;
        material.gloss = 0;
    }
}

void CarBody::PrepareTailLight() {
    isTailLightInit_ = tailLightIndex >= 0;
}

void CarBody::SetTailLight(bool on) {
    // Nothing happens until PrepareTailLight has found an index of 0 or more; an index of -1 would
    // make at() throw.
    if (isTailLightInit_) Renderer().materials.at(tailLightIndex).emission = on ? tailLightColor : kBlack;
}

void CarBody::SetGhostMode(bool active) {
    node().Get<Collider>()->SetEnabled(active);
}

Routine CarBody::NoCollCar() {
    const Ref<Node> body = node();
    body->SetLayer(Layers::kNoCollCar);
    co_await Seconds(kNoCollisionSeconds);
    // The body may be destroyed during the wait, so the reference is checked before the layer is
    // put back.
    if (body) body->SetLayer(Layers::kCar);
}

}  // namespace vantorq
