#include "content/templates/tutorial/Tunnel.h"

#include "content/kit/Kit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "screens/tutorial/TutorialTunnel.h"

namespace vantorq {
namespace {

constexpr float kLength = TutorialTunnel::kSectionLength;
constexpr float kHalfWidth = 7.6f;
/// Just above the road, and below the car's shadow.
constexpr float kFloor = 0.05f;
constexpr float kLedgeWidth = 8;
constexpr int kBaysPerSection = 10;

/// The right half of the vault, from the floor up.
constexpr Vec2 kVault[] = {{kHalfWidth, 0}, {kHalfWidth, 1.1f}, {kHalfWidth, 1.35f}, {kHalfWidth, 4.6f}, {6.2f, 7.4f},
                           {3.2f, 9.2f},    {0, 9.6f}};
/// The strip of the vault that is a lamp from end to end.
constexpr size_t kLampStrip = 1;

/// Every face looks inward, so a camera outside sees in through the near wall.
void AddVault(MeshBuilder& mesh, float from, float to, Surface wall) {
    for (size_t strip = 0; strip + 1 < std::size(kVault); ++strip) {
        const Vec2 low = kVault[strip], high = kVault[strip + 1];
        mesh.Paint(strip == kLampStrip ? Surface{.color = kWhite, .glow = 1, .tint = 0.2f} : wall);
        mesh.Quad({high, to}, {high, from}, {low, from}, {low, to});
    }
}

void AddHalfBay(MeshBuilder& mesh, float start, bool even) {
    constexpr float kBay = kLength / kBaysPerSection, kRib = 0.5f;
    AddVault(mesh, start, start + kRib, {.color = kWhite, .glow = 1, .tint = 0.35f});
    AddVault(mesh, start + kRib, start + kBay, {.color = kWhite.Shaded(even ? 0.85f : 0.72f), .glow = 0.75f});

    const float middle = start + kBay / 2;
    const auto addLane = [&](float inner, float outer, Surface surface) {
        mesh.Paint(surface).Plane({(inner + outer) / 2, kFloor, middle}, {outer - inner, kBay});
    };
    addLane(0, 2.7f, {.color = Rgb(even ? 0x4a5478 : 0x454e70), .glow = 0.6f, .tint = 0});
    addLane(2.7f, 2.9f, {.color = kWhite, .glow = 1, .tint = 0.3f});
    addLane(2.9f, kHalfWidth, {.color = kWhite.Shaded(even ? 0.66f : 0.54f), .glow = 0.7f});

    // An arrow on each side lane, and a ledge that hides the road's barrier from a camera outside.
    constexpr float kPaint = kFloor + 0.02f, kArrowX = 5;
    mesh.Paint({.color = kWhite, .glow = 1, .tint = 0.45f});
    for (const float reach : {-1.1f, 1.1f}) {
        const float left = std::min(kArrowX, kArrowX + reach), right = std::max(kArrowX, kArrowX + reach);
        const float leftZ = middle + (reach > 0 ? 1 : 0), rightZ = middle + (reach > 0 ? 0 : 1);
        mesh.Quad({left, kPaint, leftZ}, {right, kPaint, rightZ}, {right, kPaint, rightZ - 0.7f},
                  {left, kPaint, leftZ - 0.7f});
    }
    mesh.Paint({.color = kWhite.Shaded(even ? 0.42f : 0.36f), .glow = 0.8f});
    mesh.Plane({kHalfWidth + kLedgeWidth / 2, kVault[kLampStrip].y, middle}, {kLedgeWidth, kBay});
}

void BuildSection(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        for (int bay = 0; bay < kBaysPerSection; ++bay) {
            AddHalfBay(mesh, kLength * (static_cast<float>(bay) / kBaysPerSection - 0.5f), bay % 2 == 0);
        }
    });
}

}  // namespace

Node& MakeTunnel() {
    Node& root = Node::Create("Tutorial Tunnel");
    auto& tunnel = root.Add<TutorialTunnel>();
    tunnel.colorOrder = {palette::kBlue, palette::kGreen, palette::kOrange, palette::kPurple};
    for (size_t index = 0; index < tunnel.colorOrder.size(); ++index) {
        Node& section = root.AddChild("Section", kForward * (kLength * static_cast<float>(index)));
        section.AddChild("Vault").Add<MeshRenderer>(Mesh::Shared("tutorial-tunnel", BuildSection));
        tunnel.sections.push_back(section);
    }
    return root;
}

}  // namespace vantorq
