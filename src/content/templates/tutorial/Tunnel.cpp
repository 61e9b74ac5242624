#include "content/templates/tutorial/Tunnel.h"

#include "content/kit/Kit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "screens/tutorial/TutorialTunnel.h"

namespace vantorq {
namespace {

constexpr float kLength = TutorialTunnel::kSectionLength;
constexpr float kHalfWidth = 7.6f;
/// Just above the road, and below the car's shadow.
constexpr float kFloor = 0.05f;
constexpr float kLedgeWidth = 8;
constexpr int kBaysPerSection = 10;
constexpr float kBay = kLength / kBaysPerSection;
/// The lane, its kerb, and a lamp that runs along the kerb; the walkway takes the rest of the floor.
constexpr float kLaneEdge = 2.6f, kKerbEdge = 3.2f, kLampEdge = 3.32f;

/// The right half of the vault, from the floor up.
constexpr Vec2 kVault[] = {{kHalfWidth, 0}, {kHalfWidth, 0.95f}, {kHalfWidth, 1.1f}, {kHalfWidth, 4.6f},
                           {6.2f, 7.4f},    {3.2f, 9.2f},        {0, 9.6f}};
/// The strip of the vault that is a lamp from end to end.
constexpr size_t kLampStrip = 1;

// The tunnel is dark so that any paint stands out in it. Only its lamps and their light take the section's colour.
constexpr Surface kNeon{.color = kWhite, .glow = 1};
constexpr Surface kHotNeon{.color = kWhite, .glow = 1, .tint = 0.3f};

constexpr Surface Plain(uint32_t rgb) {
    return {.color = Rgb(rgb), .glow = 1, .tint = 0};
}

Surface Lit(float brightness) {
    return {.color = kWhite.Shaded(brightness), .glow = 1};
}

/// Every face looks inward, so a camera outside sees in through the near wall.
void AddVault(MeshBuilder& mesh, float from, float to, Surface wall) {
    for (size_t strip = 0; strip + 1 < std::size(kVault); ++strip) {
        const Vec2 low = kVault[strip], high = kVault[strip + 1];
        mesh.Paint(strip == kLampStrip ? kHotNeon : wall);
        mesh.Quad({high, to}, {high, from}, {low, from}, {low, to});
    }
}

/// Lying level on the origin and pointing along +z.
void AddChevron(MeshBuilder& mesh, float halfWidth) {
    const float sweep = halfWidth * 0.8f, stroke = halfWidth * 0.55f;
    mesh.Mirrored([&] {
        mesh.Quad({0, 0, sweep}, {halfWidth, 0, 0}, {halfWidth, 0, -stroke}, {0, 0, sweep - stroke});
    });
}

/// A glowing rib, then a dark wall with a lit sign on it.
void AddWall(MeshBuilder& mesh) {
    constexpr float kRib = 0.3f, kSignFoot = 1.45f, kSignTop = 4.2f, kMargin = 0.35f;
    AddVault(mesh, 0, kRib, kNeon);
    AddVault(mesh, kRib, kBay, Plain(0x18205a));

    const float x = kHalfWidth - 0.03f, near = kRib + kMargin, far = kBay - kMargin;
    mesh.Paint(Lit(0.8f)).GradientQuad({x, kSignFoot, near}, {x, kSignFoot, far}, {x, kSignTop, far},
                                       {x, kSignTop, near}, kWhite.Shaded(0.25f));
    mesh.Paint(kHotNeon);
    for (const float z : {1.75f, 3.05f}) {
        mesh.At({x - 0.03f, 2.6f, z}, {0, 0, 90}, [&] { AddChevron(mesh, 0.85f); });
    }
}

/// Chequered like a finish line, between `inner` and `outer`.
void AddTiles(MeshBuilder& mesh, float inner, float outer, float height, int across) {
    constexpr int kAlong = 4;
    const Vec2 tile{(outer - inner) / static_cast<float>(across), kBay / kAlong};
    for (int column = 0; column < across; ++column) {
        for (int row = 0; row < kAlong; ++row) {
            const Vec2 middle = (Vec2(column, row) + 0.5f) * tile;
            mesh.Paint(Plain((column + row) % 2 == 0 ? 0x2b3a8c : 0x18205a));
            mesh.Plane({inner + middle.x, height, middle.y}, tile);
        }
    }
}

void AddFloor(MeshBuilder& mesh) {
    const auto addStrip = [&](float inner, float outer, float from, float to, Surface surface) {
        mesh.Paint(surface).Plane({(inner + outer) / 2, kFloor, (from + to) / 2}, {outer - inner, to - from});
    };
    constexpr float kLaneJoint = 0.08f;
    addStrip(0, kLaneEdge, 0, kLaneJoint, Lit(0.7f));
    addStrip(0, kLaneEdge, kLaneJoint, kBay, Plain(0x4a5480));
    constexpr int kKerbStones = 4;
    constexpr float kStone = kBay / kKerbStones;
    for (int stone = 0; stone < kKerbStones; ++stone) {
        const float from = kStone * static_cast<float>(stone);
        addStrip(kLaneEdge, kKerbEdge, from, from + kStone, stone % 2 == 0 ? kNeon : Plain(0xf2f6ff));
    }
    addStrip(kKerbEdge, kLampEdge, 0, kBay, Plain(0x0d1238));
    AddTiles(mesh, kLampEdge, kHalfWidth, kFloor, 4);

    constexpr float kArrowX = 4.4f;
    mesh.Paint(kNeon);
    for (const float z : {kBay / 4, kBay * 3 / 4})
        mesh.At({kArrowX, kFloor + 0.02f, z}, [&] { AddChevron(mesh, 0.55f); });
    // A ledge hides the road's barrier from a camera outside.
    AddTiles(mesh, kHalfWidth, kHalfWidth + kLedgeWidth, kVault[kLampStrip + 1].y, 5);
}

void BuildSection(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        for (int bay = 0; bay < kBaysPerSection; ++bay) {
            mesh.At(kForward * (kBay * static_cast<float>(bay) - kLength / 2), [&] {
                AddWall(mesh);
                AddFloor(mesh);
            });
        }
    });
}

}  // namespace

Node& MakeTunnel() {
    Node& root = Node::Create("Tutorial Tunnel");
    auto& tunnel = root.Add<TutorialTunnel>();
    tunnel.colorOrder = {palette::kPink, palette::kCyan, palette::kOrange, palette::kGreen};
    for (size_t index = 0; index < tunnel.colorOrder.size(); ++index) {
        Node& section = root.AddChild("Section", kForward * (kLength * static_cast<float>(index)));
        section.AddChild("Vault").Add<MeshRenderer>(Mesh::Shared("tutorial-tunnel", BuildSection));
        tunnel.sections.push_back(section);
    }
    return root;
}

}  // namespace vantorq
