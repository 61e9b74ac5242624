#include "content/models/merge/BoardModels.h"

#include "content/kit/Palette.h"
#include "content/templates/merge/Stage.h"
#include "engine/render/MeshBuilder.h"

namespace vantorq {
namespace {

constexpr Vec2 kWellSize = stage::kCellPitch - 14.f;
constexpr float kWellRadius = 28;
/// Between flat layers, towards the camera.
constexpr float kLayerGap = 0.02f;

/// A rounded rectangle, measured as it is seen with y down. Higher layers cover lower ones.
void Plate(MeshBuilder& mesh, Vec2 center, Vec2 size, float radius, int layer) {
    constexpr int kCornerSteps = 4;
    Ring outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner < 2 ? 1 : -1, corner == 0 || corner == 3 ? 1 : -1};
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = Radians(90 * (static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps));
            const Vec2 seen = side * (size / 2.f - radius) + Vec2(std::sin(angle), std::cos(angle)) * radius;
            const Vec2 point = stage::Extent(seen + Vec2(center.x, -center.y));
            outline.push_back(Vec3(point.x, 0, point.y) + stage::kToCamera * (kLayerGap * static_cast<float>(layer)));
        }
    }
    mesh.Polygon(outline);
}

Surface Fixed(Color color) {
    return {.color = color, .tint = 0};
}

// Upper layers come first throughout, so that what they cover is never painted.
void BuildFrame(MeshBuilder& mesh) {
    const Vec2 inlay = stage::kCellPitch * static_cast<float>(stage::kSide) + 12.f;
    mesh.Paint(Color{0.62f, 0.55f, 0.8f});
    Plate(mesh, {}, inlay, 38, 3);
    mesh.Paint(kWhite);
    Plate(mesh, {0, -3}, kBoardFrameSize - Vec2(12, 18), 50, 2);
    mesh.Paint(Color{0.6f, 0.66f, 0.88f});
    Plate(mesh, {0, 2}, kBoardFrameSize - Vec2(12, 8), 50, 1);
    mesh.Paint(Fixed(palette::kInk));
    Plate(mesh, {0, 2}, kBoardFrameSize + Vec2(0, 4), 56, 0);

    mesh.Section(1);
    for (int row = 0; row < stage::kSide; ++row) {
        for (int column = 0; column < stage::kSide; ++column) {
            const Vec2 cell = stage::CellOffset(row, column);
            const Color tone = (row + column) % 2 == 0 ? kWhite : Color{0.9f, 0.93f, 0.98f};
            mesh.Paint(tone);
            Plate(mesh, cell + Vec2(0, 4), kWellSize - Vec2(0, 8), kWellRadius, 5);
            mesh.Paint(tone * Color{0.66f, 0.72f, 0.9f});
            Plate(mesh, cell, kWellSize, kWellRadius, 4);
        }
    }
}

void BuildDashboard(MeshBuilder& mesh) {
    const auto band = [&](float top, float bottom, Color from, Color to) {
        const Vec2 upper = stage::Extent({560, -top});
        const Vec2 lower = stage::Extent({560, -bottom});
        mesh.Paint(from).GradientQuad({-upper.x, 0, upper.y}, {upper.x, 0, upper.y}, {lower.x, 0, lower.y},
                                      {-lower.x, 0, lower.y}, to);
    };
    band(0, 7, palette::kInk, palette::kInk);
    band(7, 17, Rgb(0x7fa8ff), Rgb(0x4f7be8));
    band(17, 1000, Rgb(0x2f4cb4), Rgb(0x18205a));
}

void BuildCarSlot(MeshBuilder& mesh) {
    mesh.Paint(Fixed(Rgb(0x9dbcf2)));
    Plate(mesh, {}, kCarSlotSize - 26.f, 22, 2);
    mesh.Paint(kWhite);
    Plate(mesh, {}, kCarSlotSize - 10.f, 29, 1);
    mesh.Paint(Fixed(palette::kInk));
    Plate(mesh, {}, kCarSlotSize, 34, 0);
}

void BuildChain(MeshBuilder& mesh) {
    constexpr int kLinkPairs = 7;
    mesh.Paint(Rgb(0xffc933), 0.7f).Around(kForward, kLinkPairs, [&] {
        mesh.At({0, 0.56f, 0}, {90, 0, 0}, {1.7f, 1, 1}, [&] { mesh.Torus({}, 0.075f, 0.03f, 6, 3); });
        mesh.At({}, {0, 0, 180.f / kLinkPairs}, [&] { mesh.Box({0, 0.55f, -0.03f}, {0.3f, 0.05f, 0.05f}); });
    });
}

}  // namespace

MeshPtr BoardFrameMesh() {
    return Mesh::Shared("board-frame", BuildFrame);
}

MeshPtr DashboardMesh() {
    return Mesh::Shared("dashboard", BuildDashboard);
}

MeshPtr CellGlowMesh() {
    return Mesh::Shared("cell-glow", [](MeshBuilder& mesh) { Plate(mesh, {}, kWellSize, kWellRadius, 0); });
}

MeshPtr CarSlotMesh() {
    return Mesh::Shared("car-slot", BuildCarSlot);
}

MeshPtr ChainMesh() {
    return Mesh::Shared("bubble-chain", BuildChain);
}

}  // namespace vantorq
