/*
 * Builds the parts on the board and the effect that announces a new one. A part's node is moved,
 * scaled and turned as if it were a solid body, while the player sees a canvas with a PartFace. In
 * each LateUpdate, PartPresentation reads the node's scale, turn and outline and translates them
 * into the pose of that face. The particle bursts hang beside the canvas and are handed to Mod
 * together with the face's flash.
 */
#include "content/templates/merge/PartTemplates.h"

#include "content/models/parts/PartModels.h"
#include "content/templates/Emitters.h"
#include "content/templates/merge/PartFace.h"
#include "content/templates/merge/Stage.h"
#include "engine/render/Outline.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/MergeController.h"
#include "merge/board/MergeItem.h"
#include "merge/visuals/Mod.h"
#include "merge/visuals/NewItemEffect.h"

namespace vantorq {
namespace {

constexpr float kFaceLift = 0.7f;

/// The rules pop, somersault and outline a part as a body on the table. This acts that out with its flat face.
class PartPresentation : public Component {
public:
    PartPresentation(Canvas& canvas, PartFace& face, Node& bursts) : canvas_(canvas), face_(face), bursts_(bursts) {}

private:
    /// How much of a pop's spreading the face shows, across and upward.
    static constexpr Vec2 kSwell{0.34f, 0.16f};
    static constexpr float kWiggleDegrees = 7, kWiggleRate = 15, kEagerSize = 1.08f;

    // Needs a MergeItem on the same node and a living MergeController. It runs late, so it sees
    // the scale and turn that the frame's updates have set.
    void LateUpdate() override {
        const MergeItem& item = *node().Get<MergeItem>();
        // A held part is shown over the HUD instead.
        canvas_->SetEnabled(MergeController::instance->DraggedItem() != &item);
        Stand(item);
        face_->FollowOutline(item);

        const Outline* outline = node().Get<Outline>();
        if (outline && outline->IsEnabled()) {
            // While outlined, the face wiggles by up to 7 degrees, about 15 / 6.28 = 2.4 times a
            // second, and this replaces the roll of a somersault.
            face_->Pose(kWiggleDegrees * std::sin(kWiggleRate * Time::Now()), kEagerSize);
        } else {
            const Vec3 up = node().Up();
            // Turns a somersault about the x axis into a roll of the flat picture: an up of (0, 1,
            // 0) gives 0 degrees, and (0, 0, 1) gives 90. A reward is first shown tilted, which
            // would appear as a roll, so its face stays upright.
            face_->Pose(item.isRewardMod ? 0 : Degrees(std::atan2(up.z, up.y)), 1);
        }
    }

    // Keeps the face flat and in front of the part whatever the part's scale. The spread is how
    // far the part has grown past its resting scale, and the face shows just a share of it. A part
    // that rests at 1 and pops to 1.5 is seen 1 + 0.34 * 0.5 = 1.17 wide and 1.08 high. Beyond
    // double size the face grows no further, and a shrunken part counts as a spread of 1.
    void Stand(const MergeItem& item) {
        const Vec3 size = node().WorldScale();
        // The steps below divide by the size, so a part scaled down to nothing keeps its last
        // pose.
        if (size.x <= 0 || size.y <= 0) return;
        const float spread = std::max(node().Scale().x / item.RestingScale().x, 1.f);
        const Vec2 seen = size.x / spread * (1.f + kSwell * std::min(spread - 1, 1.f));
        // The canvas inherits the part's scale, so that is divided out; the last division turns
        // canvas units into world units.
        canvas_->node().SetScale(Vec3(seen / Vec2(size), 1) / stage::kUnits);
        // Set in world space, so that a somersault does not swing the face away from the camera's
        // side.
        canvas_->node().SetPosition(node().Position() + stage::kToCamera * (kFaceLift * size.x));
        // Cancels the part's scale, so a pop does not stretch the particles.
        bursts_->SetScale(1.f / size);
    }

    Ref<Canvas> canvas_;
    Ref<PartFace> face_;
    Ref<Node> bursts_;
};

// Hangs from the face and not from its art, so the tag stays level while the picture rolls. It
// starts hidden.
void AddNewTag(PartFace& face) {
    Image& tag = AddPartChip(face, kit::Center(-70, 58, 96, 42), palette::kRed);
    kit::AddLabel(tag, kit::Fill(9, 4, 9, 4), "", 28);
    kit::Pulse(tag, 0.1f);
    tag.node().SetTag(Tags::kNewTag);
    tag.node().SetActive(false);
}

ParticleSystem& AddBurst(Node& parent, ParticleShape shape, int count) {
    ParticleSystem& burst = AddBurstEmitter(parent, "Burst", stage::kToCamera, shape, count);
    // Particles already in flight stay behind when the part moves on.
    burst.worldSpace = true;
    burst.duration = 0.1f;
    return burst;
}

ParticleSystem& AddSparks(Node& parent, int level) {
    ParticleSystem& sparks = AddBurst(parent, ParticleShape::Star, 18);
    sparks.emitter = ParticleSystem::Emitter::Circle;
    sparks.radius = 0.4f;
    sparks.speed = {4.5f, 8.5f};
    sparks.drag = 5;
    sparks.lifetime = {0.4f, 0.7f};
    sparks.size = {0.25f, 0.48f};
    sparks.sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}};
    sparks.spin = {-300, 300};
    sparks.colors = {palette::kGold, kWhite, PartColor(level)};
    return sparks;
}

ParticleSystem& AddShockwave(Node& parent) {
    ParticleSystem& ring = AddBurst(parent, ParticleShape::Ring, 1);
    ring.radius = 0;
    ring.speed = {0, 0};
    ring.lifetime = {0.4f, 0.4f};
    ring.size = {3, 3};
    ring.sizeOverLife = {{0, 0.3f}, {0.4f, 0.8f}, {1, 1}};
    ring.endColor = palette::kGold;
    return ring;
}

}  // namespace

Node& MakeBoardPart(MergeType type, int level) {
    Node& part = Node::Create("Part");
    part.SetLayer(Layers::kMergeBoard);
    Canvas& canvas = stage::AddCanvas(part, stage::kToCamera * kFaceLift, stage::kCellPitch);
    PartFace& face = PartFace::AddTo(canvas);
    face.Show(type, level);
    AddNewTag(face);
    Node& bursts = part.AddChild("Bursts");
    // The canvas, face and bursts must exist by now, since the presentation keeps references to
    // them.
    part.Add<PartPresentation>(canvas, face, bursts);

    auto& look = part.Add<Mod>();
    look.flash = face.Flash();
    look.bursts = {AddSparks(bursts, level), AddShockwave(bursts)};
    return part;
}

Node& MakeNewItemEffect() {
    constexpr Vec2 kSize{300, 300};
    Node& root = Node::Create("New Item Effect");
    root.SetLayer(Layers::kMergeBoard);
    Canvas& canvas = stage::AddCanvas(root, stage::kToCamera * 2.f, kSize);
    Label& text = kit::AddLabel(canvas, kit::Center(0, 74, 236, 64), "NEW PART!", 48, palette::kGold);
    // Starts at zero size, so nothing is seen until the effect scales the text up.
    text.node().SetScale(0);
    root.Add<NewItemEffect>().newText = text.node();
    return root;
}

std::string_view PartIcon(MergeType type) {
    switch (type) {
        case MergeType::Exhaust: return "exhaust";
        case MergeType::Engine: return "engine";
        case MergeType::Spoilers: return "spoiler";
        // Tires and any kind without an icon of its own, such as the piston.
        default: return "tire";
    }
}

}  // namespace vantorq
