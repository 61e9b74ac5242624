#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "frame/data/CarStats.h"
#include "frame/shared/CollectibleType.h"

namespace vantorq {

struct Material;
class MeshRenderer;
class TransformDataManager;
enum class CurveType;

/// The shell of a catalogue car: its stats, its paint and its lights.
/// Its node also carries its MeshRenderer and collider; a child carries its TransformDataManager.
class CarBody : public Component {
public:
    /// The car's id less one.
    int index = 0;
    /// Which of the renderer's materials is the paint.
    int highlightMaterialIndex = 0;
    /// Which is the tail light; below 0 there is none.
    int tailLightIndex = -1;
    Color tailLightColor = kRed;
    std::optional<CarStats> stats;
    CollectibleType skillType = CollectibleType::None;
    Ref<Node> rocketBase, nosBase;

    float GetBaseSpeed() const;
    float GetUpgradeMultiplier() const;
    float GetAccelerationRate() const;

    /// These two also work on a template that has not woken.
    MeshRenderer& Renderer() const;
    TransformDataManager& Placement() const;

    void ChangeColor(Color color);
    /// Flashes the paint. A running flash gives way only to a forced one.
    void Highlight(Color color, bool force, CurveType curveType, float duration);
    /// The look of a car that is not owned yet.
    void SetDark();
    void PrepareTailLight();
    void SetTailLight(bool on);

    void ChangeLayer(Layer layer) { node().SetLayer(layer); }
    void SetGhostMode(bool active);
    /// Passes through other cars for a moment.
    Routine NoCollCar();

private:
    void OnEnable() override { Show(); }
    void Start() override { Show(); }
    void Show();
    Material& Paint() const;
    Routine HighlightLerp(Color color, CurveType curveType, float duration);

    Color carColor_;
    RoutineHandle highlightAction_;
    bool isTailLightInit_ = false;
};

}  // namespace vantorq
