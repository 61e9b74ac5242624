/*
 * Paints the accent graphics and the dark side intakes over a finished shell. AddLivery picks the
 * pattern from the design and sets the paint, which DoorPainter then uses without choosing one
 * itself. Door patterns are given in shares of the doors, so the same numbers fit cars of
 * different size, while those on the bonnet use the car's own measures. All but the roundel are
 * drawn for one side within Mirrored.
 */
#include "content/models/cars/CarFittings.h"

namespace vantorq {
namespace {

using namespace Finishes;

/// Paints on the doors, in shares of their length from the rear and of their height from the sill.
class DoorPainter {
public:
    // Keeps references to the mesh and the body, so both must outlive the painter.
    DoorPainter(MeshBuilder& mesh, const Coachwork& body) : mesh_(mesh), body_(body), doors_(body.Doors()) {}

    void operator()(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int layer = 1) const {
        body_.AddSidePatch(mesh_, {At(a), At(b), At(c), At(d)}, layer);
    }
    // Each axis is mixed on its own: {0, 1} is the rear end of the doors at their upper edge.
    // Shares are not clamped, and the flames run slightly past the edges.
    Vec2 At(Vec2 share) const { return glm::mix(doors_.first, doors_.second, share); }

private:
    MeshBuilder& mesh_;
    const Coachwork& body_;
    std::pair<Vec2, Vec2> doors_;
};

void AddRoundel(MeshBuilder& mesh, const Coachwork& body, const DoorPainter& door) {
    const Vec2 at = door.At({0.58f, 0.52f});
    const Vec3 center = body.OnSide(at.x, at.y) + kRight * 0.03f;
    // At 0.54 of the door height around a middle of 0.52, the disc reaches from -0.02 to 1.06 and
    // so spills just over both edges.
    const float radius = (door.At({0, 1}).y - door.At({0, 0}).y) * 0.54f;
    const std::vector<Vec2> seven{{-0.42f, 0.5f},   {0.44f, 0.5f},  {0.44f, 0.28f}, {0.02f, -0.58f},
                                  {-0.28f, -0.58f}, {0.12f, 0.24f}, {-0.42f, 0.24f}};
    // Turned to each door rather than mirrored, so that the number reads the right way round.
    for (float side : {-1.f, 1.f}) {
        // Scaling by the radius lets the disc and the numeral be given in units of it. The quarter
        // turn points -kForward, the way the discs face, outwards on either side.
        mesh.At(center * Vec3(side, 1, 1), {0, -90 * side, 0}, Vec3(radius), [&] {
            mesh.Paint(body.Accent()).Disc({}, -kForward, 1, 14);
            mesh.Paint(kPlate).Disc(kForward * -0.04f, -kForward, 0.82f, 14);
            mesh.Paint(kPlastic).Extrude(seven, 0.16f);
        });
    }
}

void AddChequers(const DoorPainter& door) {
    constexpr int kColumns = 9;
    constexpr Vec2 kSquare{1.f / kColumns, 0.28f};
    for (int column = 0; column < kColumns; ++column) {
        // Odd columns start one square higher, which gives two staggered rows between 0.4 and
        // 0.96. Column 3 begins at 3 / 9 along and 0.4 + 0.28 = 0.68 up.
        const Vec2 low = Vec2(0, 0.4f) + Vec2(column, column % 2) * kSquare, high = low + kSquare;
        door(low, {high.x, low.y}, high, {low.x, high.y});
    }
}

void AddFlames(MeshBuilder& mesh, const Coachwork& body, const DoorPainter& door) {
    constexpr float kReach[] = {0.62f, 0.98f, 0.74f};
    const float nose = body.shape.nose - 0.1f, bonnet = nose - body.shape.cabin.front;
    for (int tongue = 0; tongue < 3; ++tongue) {
        // Flames start at the front edge of the doors and lick rearwards. The middle tongue, with
        // a reach of 0.98, bends at 1 - 0.49 = 0.51 and ends at 0.02.
        const float low = tongue / 3.f, high = low + 0.36f, bend = 1 - kReach[tongue] * 0.5f;
        const Vec2 tip{1 - kReach[tongue], high};
        door({1, low + 0.04f}, {1, high}, {bend, high - 0.14f}, {bend - 0.08f, low - 0.03f});
        // The repeated tip closes the patch to a point.
        door({bend - 0.08f, low - 0.03f}, {bend, high - 0.14f}, tip, tip);

        const float x = tongue * 0.17f;
        const Vec2 lick{x * 1.3f, nose - bonnet * (0.95f - 0.2f * tongue)};
        // The first tongue would begin at -0.12, so it is cut at the centre line, or it would
        // overlap its mirror image.
        body.AddTopPatch(mesh, {{{std::max(x - 0.12f, 0.f), nose}, {x + 0.12f, nose}, lick, lick}});
    }
}

void AddArrow(MeshBuilder& mesh, const Coachwork& body, const DoorPainter& door) {
    door({1, 0.05f}, {1, 0.16f}, {0.3f, 0.42f}, {0.2f, 0.05f});
    door({0.2f, 0.05f}, {0.3f, 0.42f}, {0, 1}, {0, 0.45f});
    const float nose = body.shape.nose - 0.08f, screen = body.shape.cabin.front - 0.1f;
    body.AddTopPatch(mesh, {{{0, nose}, {0.1f, nose}, {0.5f, screen}, {0.3f, screen}}});
}

}  // namespace

void AddLivery(MeshBuilder& mesh, const Coachwork& body) {
    const DoorPainter door(mesh, body);
    // Stays outside Mirrored because AddRoundel draws both sides itself.
    if (body.design.livery == Livery::Roundel) AddRoundel(mesh, body, door);
    mesh.Smooth().Mirrored([&] {
        mesh.Paint(body.Accent());
        switch (body.design.livery) {
            case Livery::Chequers: AddChequers(door); break;
            case Livery::Flames: AddFlames(mesh, body, door); break;
            case Livery::Arrow: AddArrow(mesh, body, door); break;
            case Livery::Slashes:
                for (Vec2 band : {Vec2(0.25f, 0.5f), Vec2(0.56f, 0.69f), Vec2(0.75f, 0.81f)}) {
                    door({band.x + 0.18f, 0}, {band.y + 0.18f, 0}, {band.y - 0.06f, 1}, {band.x - 0.06f, 1});
                }
                for (float x : {0.f, 0.3f}) {
                    const float nose = body.shape.nose - 0.1f, screen = body.shape.cabin.front, width = 0.2f - x / 2;
                    body.AddTopPatch(mesh, {{{x, nose}, {x + width, nose}, {x + width, screen}, {x, screen}}});
                }
                break;
            default: break;
        }
        if (body.design.Has(Extra::kSideIntakes)) {
            mesh.Paint(kHollow);
            // Layer 2 lifts the intake over any livery on the doors, which is drawn on layer 1.
            door({0.02f, 0.35f}, {0.12f, 0.42f}, {0.34f, 0.92f}, {0.02f, 0.95f}, 2);
        }
    });
}

}  // namespace vantorq
