#include "content/templates/merge/PartTemplates.h"

#include "content/kit/Kit.h"
#include "content/models/parts/PartModels.h"
#include "content/templates/merge/Stage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/visuals/Mod.h"
#include "merge/visuals/NewItemEffect.h"

namespace vantorq {
namespace {

constexpr float kModelScale = 1.02f;
/// How much of a pop's flattening the model shows.
constexpr float kSquash = 0.25f;
constexpr float kLabelLift = 0.7f;

/// A part pops by spreading over the table, and somersaults. Its model, which faces the camera, turns that into a
/// swell; its labels stay upright and in front.
class PartPresentation : public Component {
public:
    PartPresentation(Node& model, Node& labels) : model_(model), labels_(labels) {}

private:
    void LateUpdate() override {
        const Vec3 size = node().WorldScale();
        if (size.x <= 0 || size.y <= 0) return;
        model_->SetScale(Vec3(1, Lerp(size.x, size.y, kSquash) / size.y, 1) * kModelScale);
        labels_->SetScale(Vec3(1, size.x / size.y, 1) / stage::kUnits);
        labels_->SetPosition(node().Position() + stage::kToCamera * (kLabelLift * size.x));
    }

    Ref<Node> model_, labels_;
};

Image& AddChip(kit::Parent parent, Placement at, Color color) {
    Image& chip = kit::AddBox(parent, at, color, Shape::kRound);
    chip.shape.border = 5;
    chip.shape.borderColor = palette::kInk;
    return chip;
}

Node& AddLabels(Node& part, int level) {
    constexpr Vec2 kSize = stage::kCellPitch;
    Canvas& canvas = kit::AddWorldCanvas(part, "Labels", stage::kToCamera * kLabelLift, kSize, kSize.x / stage::kUnits);
    Image& pin = AddChip(canvas, kit::Center(74, -40, 66, 62), PartColor(level).Shaded(0.85f));
    kit::AddLabel(pin, kit::Fill(7, 4, 7, 4), "", 44);

    Image& tag = AddChip(canvas, kit::Center(-66, 54, 92, 42), palette::kRed);
    kit::AddLabel(tag, kit::Fill(9, 4, 9, 4), "", 28);
    tag.node().SetTag(Tags::kNewTag);
    tag.node().SetActive(false);
    return canvas.node();
}

ParticleSystem& AddMergeSparks(Node& part, int level) {
    // The part squashes as it pops; the sparks stay in the world, so they do not.
    auto& sparks = part.AddChild("Sparks", stage::kToCamera).Add<ParticleSystem>();
    sparks.playOnAwake = sparks.looping = false;
    sparks.worldSpace = true;
    sparks.duration = 0.1f;
    sparks.bursts = {{16}};
    sparks.emitter = ParticleSystem::Emitter::Circle;
    sparks.radius = 0.25f;
    sparks.speed = {3.5f, 6.5f};
    sparks.drag = 5;
    sparks.lifetime = {0.35f, 0.6f};
    sparks.size = {0.2f, 0.38f};
    sparks.sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}};
    sparks.spin = {-300, 300};
    sparks.shape = ParticleShape::Star;
    sparks.colors = {palette::kGold, palette::kOrange, PartColor(level)};
    return sparks;
}

}  // namespace

Node& MakeBoardPart(MergeType type, int level) {
    Node& part = Node::Create("Part");
    part.SetLayer(Layers::kMergeBoard);
    Node& model = part.AddChild("Model");
    model.SetLocalEuler(stage::kViewAngles);
    model.SetScale(kModelScale);

    auto& look = part.Add<Mod>();
    look.renderer = model.Add<MeshRenderer>(LoosePartMesh(type, level));
    look.sparks = AddMergeSparks(part, level);
    part.Add<PartPresentation>(model, AddLabels(part, level));
    return part;
}

Node& MakeNewItemEffect() {
    constexpr Vec2 kSize{300, 300};
    Node& root = Node::Create("New Item Effect");
    root.SetLayer(Layers::kMergeBoard);
    Canvas& canvas = kit::AddWorldCanvas(root, "Canvas", stage::kToCamera * 2.f, kSize, kSize.x / stage::kUnits);
    Label& text = kit::AddLabel(canvas, kit::Center(0, 68, 270, 70), "NEW PART!", 54, palette::kGold);
    text.node().SetScale(0);
    root.Add<NewItemEffect>().newText = text.node();
    return root;
}

std::string_view PartIcon(MergeType type) {
    switch (type) {
        case MergeType::Exhaust: return "exhaust";
        case MergeType::Engine: return "engine";
        case MergeType::Spoilers: return "spoiler";
        default: return "tire";
    }
}

}  // namespace vantorq
