/*
 * Builds a wall as one mesh and, hidden in the same places, the separate blocks it can break into.
 * BlockPlaces positions both, so the shards line up with the wall they replace.
 */
#include "content/templates/track/FinishBuilding.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "frame/shared/Layers.h"
#include "track/props/Breakable.h"

namespace vantorq {
namespace {

constexpr Vec3 kBlock{3.1f, 2.2f, 1.6f};
constexpr float kGap = 0.08f;

/// The middles of the blocks: a stepped gable.
std::vector<Vec3> BlockPlaces() {
    std::vector<Vec3> places;
    for (int storey = 0; storey < 2; ++storey) {
        // Each storey is centred and the upper one is a block shorter: x is -3.18, 0 and 3.18 at
        // height 1.14, then -1.59 and 1.59 at 3.42.
        const int count = 3 - storey;
        for (int i = 0; i < count; ++i) {
            places.emplace_back((i - (count - 1) / 2.f) * (kBlock.x + kGap), (storey + 0.5f) * (kBlock.y + kGap), 0);
        }
    }
    return places;
}

void AddBlock(MeshBuilder& mesh, Vec3 at) {
    mesh.Paint(kWhite).Box(at, kBlock);
    mesh.Paint(Surface{.color = Rgb(0xfff7d6), .glow = 0.6f, .tint = 0});
    for (float x : {-0.75f, 0.75f}) {
        // The pane stands 0.02 in front of the wall, as two surfaces at the same depth would
        // flicker.
        const Vec3 pane = at + Vec3(x, 0.1f, -kBlock.z / 2 - 0.02f);
        mesh.Quad(pane + Vec3(-0.45f, 0.55f, 0), pane + Vec3(0.45f, 0.55f, 0), pane + Vec3(0.45f, -0.55f, 0),
                  pane + Vec3(-0.45f, -0.55f, 0));
    }
}

}  // namespace

Node& MakeFinishBuilding(Color color) {
    Node& building = Node::Create("Finish Building");
    const auto whole = [](MeshBuilder& mesh) {
        for (Vec3 place : BlockPlaces()) AddBlock(mesh, place);
    };
    // The colour is in the material and not in the mesh, so buildings of different colours can
    // share one mesh.
    building.Add<MeshRenderer>(Mesh::Shared("finish-building", whole), Material{.color = color});
    // Much larger than the wall, which is about 9.5 wide and 4.5 high, so a car beside or above
    // the blocks still touches it.
    building.Add<BoxCollider>(Vec3(18, 12, kBlock.z), Vec3(0, 6, 0)).SetTrigger();
    building.Add<Breakable>();

    const MeshPtr block = Mesh::Shared("finish-block", [](MeshBuilder& mesh) { AddBlock(mesh, Vec3(0)); });
    for (Vec3 place : BlockPlaces()) {
        Node& shard = building.AddChild("Shard", place);
        shard.SetActive(false);
        shard.SetLayer(Layers::kNoCollCar);
        shard.Add<MeshRenderer>(block, Material{.color = color});
    }
    return building;
}

}  // namespace vantorq
