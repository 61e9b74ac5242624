/*
 * Builds the flat pieces of the board, and the chain round a bubble, as meshes shared by name.
 * Sizes are given as they are seen, and stage::Extent turns them into lengths on the level board.
 * Materials are made afresh for each piece, mostly unlit pictures drawn from SVG at the size of
 * their sheet.
 */
#include "content/models/merge/BoardModels.h"

#include "content/templates/merge/Stage.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/pictures/Texture.h"

namespace vantorq {
namespace {

constexpr Vec2 kRimSize{1036, 716};
constexpr Vec2 kCowlSize{1120, 152};

/// A rectangle, measured as it is seen with y up, that shows its material's picture `tiles` times each way.
void Sheet(MeshBuilder& mesh, Vec2 center, Vec2 size, float tiles = 1) {
    // The seen y becomes z on the board, so both corners are converted before the quad is laid
    // flat at height 0.
    const Vec2 low = stage::Extent(center - size / 2.f), high = stage::Extent(center + size / 2.f);
    mesh.Quad({low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, {low.x, 0, low.y}, Vec2(tiles));
}

Material Picture(const std::string& name, Vec2 size, Color color = kWhite) {
    TexturePtr texture = Texture::Svg("board/" + name + ".svg", ToInt(size.x), ToInt(size.y));
    // These are never drawn at less than about half their size.
    texture->mipmaps = false;
    return {.color = color, .blend = Blend::Alpha, .unlit = true, .fogged = false, .texture = texture};
}

MeshRenderer& AddSheet(Node& node, const std::string& name, Vec2 size) {
    // The key holds the name but not the size, so a name has to keep to one size.
    const MeshPtr mesh = Mesh::Shared("board-" + name, [size](MeshBuilder& sheet) { Sheet(sheet, {}, size); });
    return node.Add<MeshRenderer>(mesh, Picture(name, size));
}

// The wells are opaque and lie over the rim's picture, so the middle of that is never painted.
void BuildFrame(MeshBuilder& mesh) {
    Sheet(mesh, {}, kRimSize);
    // Section 1 takes the second material. The small shift toward the camera keeps the wells from
    // fighting with the rim for depth.
    mesh.Section(1).At(stage::kToCamera * 0.05f,
                       [&] { Sheet(mesh, {}, stage::kCellPitch * static_cast<float>(stage::kSide), stage::kSide); });
}

void BuildDashboard(MeshBuilder& mesh) {
    const Vec2 corner = stage::Extent({kCowlSize.x / 2, -1020});
    mesh.Paint(Rgb(0x3254c0))
        .GradientQuad({-corner.x, 0, 0}, {corner.x, 0, 0}, {corner.x, 0, corner.y}, {-corner.x, 0, corner.y},
                      Rgb(0x1a2464));
}

void BuildChain(MeshBuilder& mesh) {
    constexpr int kLinkPairs = 7;
    mesh.Paint(Rgb(0xffc933), 0.7f).Around(kForward, kLinkPairs, [&] {
        // The pairs are 360 / 7, about 51.4 degrees, apart. The box is turned by half of that and
        // so bridges the gap between two rings.
        mesh.At({0, 0.62f, 0}, {90, 0, 0}, {1.7f, 1, 1}, [&] { mesh.Torus({}, 0.075f, 0.03f, 6, 3); });
        mesh.At({}, {0, 0, 180.f / kLinkPairs}, [&] { mesh.Box({0, 0.61f, -0.03f}, {0.3f, 0.05f, 0.05f}); });
    });
}

}  // namespace

MeshRenderer& AddBoardFrame(Node& node) {
    Material wells = Picture("cell", stage::kCellPitch, Rgb(0x3a58cc));
    wells.blend = Blend::Opaque;
    // The wells' texture coordinates run up to kSide, so the picture has to repeat to fill each
    // cell.
    wells.texture->repeats = true;
    return node.Add<MeshRenderer>(Mesh::Shared("board-frame", BuildFrame),
                                  std::vector{Picture("rim", kRimSize, Rgb(0x6cc0ff)), wells});
}

void AddDashboard(Node& node) {
    node.Add<MeshRenderer>(Mesh::Shared("dashboard", BuildDashboard), Material{.unlit = true, .fogged = false});
    // A sheet is centred on its node, so the child goes up by half its height to rest on the
    // dashboard's upper edge.
    AddSheet(node.AddChild("Cowl", {0, 0, stage::Extent(kCowlSize).y / 2}), "cowl", kCowlSize);
}

MeshRenderer& AddCellPad(Node& node) {
    return AddSheet(node, "pad", stage::kCellPitch);
}

MeshRenderer& AddCellGlow(Node& node) {
    return AddSheet(node, "hover", stage::kCellPitch);
}

MeshRenderer& AddCarSlotPlate(Node& node) {
    return AddSheet(node, "car-slot", stage::kDockSize);
}

MeshPtr ChainMesh() {
    return Mesh::Shared("bubble-chain", BuildChain);
}

}  // namespace vantorq
