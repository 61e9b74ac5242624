/*
 * Fits the loose parts of a car onto its shell, choosing them by the design's extras, its body
 * style and the level of detail. AddExtras is the way in: it walks a table that pairs extras with
 * functions, then adds what a pickup or an offroader needs and, on a close-up car, mirrors and
 * door lines. The functions start from the Coachwork's surfaces and silhouette, so that one
 * fitting can follow bodies of different shape. Paired pieces are described for one side and
 * doubled by Mirrored.
 */
#include "content/models/cars/CarFittings.h"

namespace vantorq {
namespace {

using namespace Finishes;

Vec3 RoofMiddle(const Coachwork& body) {
    return body.OnRoof((body.shape.cabin.roofRear + body.shape.cabin.roofFront) / 2);
}

void AddSpotLamp(MeshBuilder& mesh, Vec3 center, float radius) {
    // The housing widens towards the front to 1.15 of the radius, which leaves a rim around the
    // lens. The lens stands 0.01 ahead of it, since two faces in one plane would flicker.
    mesh.Paint(kPlastic).Cone(center - kForward * 0.14f, center, radius * 0.7f, radius * 1.15f, 6);
    mesh.Paint(kLamp).Disc(center + kForward * 0.01f, kForward, radius, 6);
}

void AddMirrors(MeshBuilder& mesh, const Coachwork& body) {
    const float z = body.shape.cabin.front - 0.42f;
    const Vec3 shoulder = body.OnTop(body.shape.halfWidth - body.shape.waist - 0.1f, z);
    mesh.Mirrored([&] {
        mesh.At(shoulder + Vec3(0.07f, 0.1f, 0), {0, 12, 14}, [&] {
            mesh.Paint(body.design.Has(Extra::kAero) ? kPlastic : kPaint);
            mesh.TaperedBox({}, {0.28f, 0.13f, 0.12f}, {0.85f, 0.6f}, {0.02f, -0.02f});
        });
    });
}

void AddDoorLines(MeshBuilder& mesh, const Coachwork& body) {
    const auto [low, high] = body.Doors();
    // The gap lies 0.3 of the way from the rear end of the doors to the front, and the handle is
    // centred 0.2 ahead of it.
    const float z = Lerp(low.x, high.x, 0.3f);
    // Some compilers refuse to capture structured bindings through a plain [&], so both corners
    // are copied by name.
    mesh.Mirrored([&, low = low, high = high] {
        mesh.Paint(Surface{kWhite.Shaded(0.6f)});
        body.AddSidePatch(mesh, {{{z, low.y}, {z + 0.025f, low.y}, {z + 0.025f, high.y}, {z, high.y}}});
        mesh.Paint(kChrome).Box(body.OnSide(z + 0.2f, high.y - 0.04f), {0.07f, 0.05f, 0.2f});
    });
}

void AddLoadBed(MeshBuilder& mesh, const Coachwork& body) {
    // The bed runs from just behind the cabin to 0.14 ahead of the tail. The deck height is read
    // once, at the front end, so that floor, rails and tailgate stay level even where the body
    // slopes.
    const float front = body.shape.cabin.rear - 0.05f, rear = body.shape.tail + 0.14f, deck = body.OnTop(0, front).y;
    const float middle = (front + rear) / 2, length = front - rear;
    mesh.Paint(kPlastic).Box({0, deck, middle}, {1.6f, 0.04f, length});
    mesh.Paint(kPaint).Box({0, deck + 0.02f, rear}, {1.8f, 0.2f, 0.12f});
    mesh.Mirrored([&] {
        mesh.Paint(kPaint).Box({0.86f, deck + 0.02f, middle}, {0.16f, 0.2f, length + 0.1f});
        const Vec3 top{0.7f, RoofMiddle(body).y - 0.08f, front - 0.12f};
        // Each half of the hoop ends at x = 0, where it meets its mirror image to form one bar
        // across the bed.
        mesh.Paint(kChrome).Tube({{0.82f, deck, top.z}, top, {0, top.y + 0.02f, top.z}}, 0.055f, 5);
        mesh.Cylinder(top, {0.82f, deck, front - 0.85f}, 0.05f, 5);
    });
}

void AddSpareWheel(MeshBuilder& mesh, const Coachwork& body) {
    const Vec3 hub{0, 1.15f, body.shape.tail};
    mesh.Paint(kPlastic).Cylinder(hub, hub - kForward * 0.22f, 0.38f, 12);
    mesh.Paint(body.Accent()).Disc(hub - kForward * 0.23f, -kForward, 0.24f, 12);
}

void AddRoofRack(MeshBuilder& mesh, const Coachwork& body) {
    mesh.At(RoofMiddle(body), [&] {
        mesh.Paint(kPlastic).Mirrored([&] {
            mesh.Tube({{0.6f, -0.05f, 0.85f}, {0.6f, 0.13f, 0.7f}, {0.6f, 0.13f, -0.6f}, {0.6f, -0.05f, -0.75f}}, 0.04f,
                      4);
        });
        // The luggage stays outside Mirrored, so each piece appears once and the two sides differ.
        mesh.Paint(Fixed(0xc98a45)).BevelBox({-0.18f, 0.14f, 0.25f}, {0.62f, 0.28f, 0.7f}, 0.04f);
        mesh.Paint(Fixed(0xe2402f)).Box({0.34f, 0.1f, -0.1f}, {0.3f, 0.2f, 0.5f});
    });
}

void AddSurfboard(MeshBuilder& mesh, const Coachwork& body) {
    mesh.At(RoofMiddle(body) + Vec3(0, 0.12f, 0.3f), [&] {
        for (float z : {-0.5f, 0.5f}) mesh.Paint(kPlastic).Box({0, -0.08f, z}, {1.3f, 0.08f, 0.08f});
        mesh.Paint(Fixed(0x25d0f0, 0.6f)).Ellipsoid({}, {0.4f, 0.07f, 1.3f}, 10);
        mesh.Paint(Fixed(0xffd21f)).TaperedBox({0, 0.14f, -0.8f}, {0.04f, 0.24f, 0.3f}, {1, 0.2f}, {0, -0.16f});
    });
}

void AddTaxiSign(MeshBuilder& mesh, const Coachwork& body) {
    mesh.Paint(kLamp).TaperedBox(RoofMiddle(body) + kUp * 0.1f, {0.7f, 0.22f, 0.3f}, {0.85f, 0.5f});
}

void AddRoofLamps(MeshBuilder& mesh, const Coachwork& body) {
    const Vec3 edge = body.OnRoof(body.shape.cabin.roofFront - 0.1f) + kUp * 0.09f;
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f}) AddSpotLamp(mesh, edge + kRight * x, 0.12f);
}

void AddSpotLamps(MeshBuilder& mesh, const Coachwork& body) {
    const Vec3 lamp = HeadLightPlace(body);
    // Height and reach follow the head lamps, but x is fixed at 0.2, which keeps the pair close to
    // the centre line on a body of any width.
    mesh.Mirrored([&] { AddSpotLamp(mesh, {0.2f, lamp.y - 0.05f, lamp.z + 0.15f}, 0.14f); });
}

void AddBullBar(MeshBuilder& mesh, const Coachwork& body) {
    const Bounds face = body.EndFace(body.shape.nose);
    const float z = face.max.z + 0.17f, top = face.max.y - 0.04f;
    mesh.Paint(kChrome).Mirrored([&] {
        mesh.Tube({{0.45f, face.min.y, z - 0.1f}, {0.45f, top - 0.12f, z}, {0.33f, top, z}, {0, top, z}}, 0.055f, 5);
    });
}

void AddRoofScoop(MeshBuilder& mesh, const Coachwork& body) {
    mesh.At(RoofMiddle(body) + Vec3(0, 0.04f, -0.05f), [&] {
        mesh.Paint(kPaint).TaperedBox({}, {0.42f, 0.16f, 0.7f}, {0.75f, 0.35f}, {0, 0.22f});
        mesh.Paint(kHollow).Box({0, 0.02f, 0.345f}, {0.28f, 0.08f, 0.03f});
    });
}

void AddAero(MeshBuilder& mesh, const Coachwork& body) {
    const Silhouette& shape = body.shape;
    const Bounds nose = body.EndFace(shape.nose);
    const auto [low, high] = body.Doors();
    const Surface blade = body.design.Has(Extra::kCanards) ? body.Accent() : kPlastic;
    // The outline is drawn in x and y and then tipped by 90 degrees to lie level, so its y runs
    // along the car: 0.14 juts out ahead of the nose, and -0.42 lies back beneath the body.
    mesh.At({0, shape.sill + 0.01f, shape.nose}, {90, 0, 0}, [&] {
        const float inner = nose.max.x, outer = shape.halfWidth + 0.07f;
        mesh.Paint(blade).Extrude(
            {{-outer, -0.42f}, {-outer, -0.12f}, {-inner, 0.14f}, {inner, 0.14f}, {outer, -0.12f}, {outer, -0.42f}},
            0.06f);
    });
    mesh.Mirrored([&, low = low, high = high] {
        mesh.Paint(kPlastic).Box({shape.halfWidth - 0.08f, shape.sill, (low.x + high.x) / 2},
                                 {0.26f, 0.07f, high.x - low.x + 0.08f});
        mesh.TaperedBox({0.18f, shape.sill + 0.1f, shape.tail}, {0.04f, 0.26f, 0.3f}, {1, 0.3f});
    });
}

void AddCanards(MeshBuilder& mesh, const Coachwork& body) {
    mesh.Paint(kPlastic).Mirrored([&] {
        mesh.At(body.OnSide(body.shape.nose - 0.26f, body.shape.sill + 0.26f), {18, -14, 8}, [&] {
            mesh.Box({}, {0.24f, 0.03f, 0.36f});
        });
    });
}

void AddTailFins(MeshBuilder& mesh, const Coachwork& body) {
    mesh.Mirrored([&] {
        mesh.At(body.OnTop(body.shape.halfWidth - 0.24f, body.shape.tail + 0.5f), {0, 0, -12}, [&] {
            mesh.Paint(kPaint).TaperedBox({0, 0.06f, 0.1f}, {0.14f, 0.5f, 1.15f}, {0.4f, 0.28f}, {0, -0.5f});
            mesh.Paint(body.Accent()).TaperedBox({0, 0.36f, -0.4f}, {0.06f, 0.1f, 0.33f}, {0.6f, 0.5f}, {0, -0.1f});
        });
    });
}

}  // namespace

void AddExtras(MeshBuilder& mesh, const Coachwork& body) {
    using Fitter = void (*)(MeshBuilder&, const Coachwork&);
    // Extras without an entry here take effect elsewhere. kChrome, for example, picks the bumper
    // material in AddBumper, and kSideIntakes becomes a dark door patch in AddLivery.
    constexpr std::pair<uint32_t, Fitter> kFitters[] = {
        {Extra::kRoofRack, AddRoofRack},   {Extra::kSurfboard, AddSurfboard}, {Extra::kTaxiSign, AddTaxiSign},
        {Extra::kRoofLamps, AddRoofLamps}, {Extra::kSpotLamps, AddSpotLamps}, {Extra::kBullBar, AddBullBar},
        {Extra::kRoofScoop, AddRoofScoop}, {Extra::kAero, AddAero},           {Extra::kCanards, AddCanards},
        {Extra::kTailFins, AddTailFins}};
    // Those that change the outline, and so still show from afar.
    constexpr uint32_t kBold = Extra::kSurfboard | Extra::kTaxiSign | Extra::kTailFins;

    mesh.Smooth(62);
    for (const auto& [extra, fit] : kFitters) {
        // On a distant car an extra outside kBold is masked to 0, for which Has is false, so it is
        // skipped. The roof rack gives 4 & kBold = 0, while the surfboard keeps its 8.
        if (body.design.Has(body.IsDistant() ? extra & kBold : extra)) fit(mesh, body);
    }
    if (body.design.style == BodyStyle::Pickup) AddLoadBed(mesh, body);
    if (body.design.style == BodyStyle::Offroader) AddSpareWheel(mesh, body);
    // The load bed and the spare wheel are added before this return, so distant cars keep them.
    if (body.IsDistant()) return;

    AddMirrors(mesh, body);
    // The two would collide: the intake that AddLivery paints covers the doors from 0.02 to 0.34
    // of their length, and the door line stands at 0.3.
    if (!body.design.Has(Extra::kSideIntakes)) AddDoorLines(mesh, body);
}

}  // namespace vantorq
