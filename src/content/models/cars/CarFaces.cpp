/*
 * Builds the two ends of a car: lamps, grille or mouth, bumpers and number plate. AddFaces divides
 * cars by lamp shape: slit lamps bring a low face with air intakes and a plastic panel at the
 * tail, the others an upright face with a grille and a bumper at each end. HeadLightPlace and
 * TailLightPlace give the points from which the surrounding pieces are measured, so moving a lamp
 * moves its surroundings too. Tail lights have a function of their own, so that a caller can put
 * them into a separate mesh section.
 */
#include "content/models/cars/CarFittings.h"

namespace vantorq {
namespace {

using namespace Finishes;
using Lamps = Silhouette::Lamps;

constexpr float kBumperHeight = 0.2f;

/// A flat plate on the nose (z above 0) or the tail, standing `layer` steps off it. `flare` widens its lower edge.
void AddPlate(MeshBuilder& mesh, Vec3 center, Vec2 size, int layer = 1, float flare = 0) {
    const float outward = center.z > 0 ? 1 : -1;
    // Each layer lies 0.012 further out, which keeps stacked plates from flickering: the grille
    // bars on layer 2 stand 0.024 off the nose, over the grille at 0.012.
    center.z += outward * 0.012f * layer;
    // The sideways axis flips between nose and tail, so the same corner order turns the plate
    // outward at both ends. A flare of -0.12 makes the lower edge 0.88 as wide as the upper one.
    const Vec3 x = kRight * (-outward * size.x / 2), y = kUp * (size.y / 2), low = x * (1 + flare);
    mesh.Quad(center - x + y, center + x + y, center + low - y, center - low - y);
}

void AddBumper(MeshBuilder& mesh, const Coachwork& body, float z) {
    const Bounds face = body.EndFace(z);
    // The sign of z tells nose from tail, so the step of 0.1 always leads towards the middle of
    // the car. With a depth of 0.4 the bumper stands out by 0.1 and is sunk in by 0.3.
    const Vec3 center{0, face.min.y + kBumperHeight / 2 - 0.02f, z - std::copysign(0.1f, z)};
    const Vec3 size{face.Size().x + 0.3f, kBumperHeight, 0.4f};
    mesh.Paint(body.design.Has(Extra::kChrome) ? kChrome : kPlastic);
    body.IsDistant() ? mesh.Box(center, size) : mesh.BevelBox(center, size, 0.06f);
}

void AddUprightFace(MeshBuilder& mesh, const Coachwork& body) {
    const Vec3 lamp = HeadLightPlace(body);
    // Leaves room for the lamps: a block lamp reaches 0.03 + 0.17 = 0.2 inwards from its place,
    // and the grille ends at 0.24, a gap of 0.04.
    const float grilleWidth = 2 * (lamp.x - 0.24f);
    mesh.Paint(kHollow);
    if (body.design.style == BodyStyle::Muscle) {
        // This band runs on behind the lamps, to 0.2 past the place of each.
        AddPlate(mesh, {0, lamp.y, lamp.z}, {2 * lamp.x + 0.4f, 0.36f});
    } else {
        AddPlate(mesh, {0, lamp.y - 0.02f, lamp.z}, {grilleWidth, 0.26f}, 1, -0.12f);
    }
    mesh.Paint(kChrome);
    for (float y : {-0.06f, 0.03f}) AddPlate(mesh, {0, lamp.y + y, lamp.z}, {grilleWidth * 0.84f, 0.03f}, 2);

    mesh.Mirrored([&] {
        if (body.shape.lamps == Lamps::Round) {
            const Vec3 lens = lamp + kForward * 0.05f;
            if (!body.IsDistant()) mesh.Paint(kChrome).Cylinder(lamp - kForward * 0.2f, lens, 0.175f, 10);
            mesh.Paint(kLamp).Disc(lens + kForward * 0.01f, kForward, 0.14f, 10);
        } else {
            mesh.Paint(kLamp).Box(lamp - Vec3(0.03f, 0, 0), {0.34f, 0.18f, 0.06f});
            mesh.Paint(kAmberLamp).Box(lamp + Vec3(0.19f, 0, -0.03f), {0.1f, 0.18f, 0.11f});
        }
    });
    AddBumper(mesh, body, body.shape.nose);
}

void AddLowFace(MeshBuilder& mesh, const Coachwork& body) {
    const Bounds face = body.EndFace(body.shape.nose);
    const Vec3 lamp = HeadLightPlace(body), mouth = face.Center() - kUp * 0.02f;
    const float height = face.Size().y * 0.62f;
    mesh.Paint(kHollow);
    AddPlate(mesh, mouth, {face.max.x * 0.8f, height}, 1, 0.25f);
    mesh.Mirrored([&] {
        mesh.Paint(kHollow);
        AddPlate(mesh, mouth + kRight * (face.max.x * 0.76f), {face.max.x * 0.34f, height}, 1, -0.3f);
        const Vec2 at{lamp.x, lamp.z};
        // One slanted outline is scaled about the lamp's place, so the dark patch at 1.3 leaves a
        // rim around the lit one at 0.95, which lies on a higher layer.
        const auto eye = [&](float size) {
            return Coachwork::Patch{at + Vec2(-0.2f, 0.14f) * size, at + Vec2(0.1f, 0.12f) * size,
                                    at + Vec2(0.17f, -0.14f) * size, at + Vec2(-0.07f, -0.06f) * size};
        };
        if (!body.IsDistant()) body.AddTopPatch(mesh, eye(1.3f), 3);
        body.AddTopPatch(mesh.Paint(kIceLamp), eye(0.95f), 5);
    });
}

}  // namespace

Vec3 HeadLightPlace(const Coachwork& body) {
    const Bounds face = body.EndFace(body.shape.nose);
    // Slit lamps lie on the upper surface, 0.27 behind the nose, and not on the end face, so the z
    // of the result depends on the kind of lamp.
    if (body.shape.lamps == Lamps::Slit) return body.OnTop(body.shape.halfWidth * 0.6f, body.shape.nose - 0.27f);
    return {face.max.x - 0.22f, face.max.y - 0.15f, face.max.z};
}

Vec3 TailLightPlace(const Coachwork& body) {
    const Bounds face = body.EndFace(body.shape.tail);
    return {face.max.x - 0.27f, face.max.y - 0.14f, face.max.z};
}

void AddFaces(MeshBuilder& mesh, const Coachwork& body) {
    const bool low = body.shape.lamps == Lamps::Slit;
    low ? AddLowFace(mesh, body) : AddUprightFace(mesh, body);

    const Bounds tail = body.EndFace(body.shape.tail);
    const Vec3 lamp = TailLightPlace(body);
    if (low || body.design.style == BodyStyle::Muscle) {
        AddPlate(mesh.Paint(kHollow), {0, lamp.y, lamp.z}, {tail.Size().x - 0.08f, 0.24f});
    }
    if (!low) {
        // A dark surround, or the lamps would vanish on red paint.
        mesh.Paint(kHollow).Mirrored([&] { AddPlate(mesh, lamp - kRight * 0.015f, {0.55f, 0.27f}); });
    }
    if (low) {
        AddPlate(mesh.Paint(kPlastic), {0, tail.min.y + 0.12f, lamp.z}, {tail.Size().x * 0.75f, 0.24f}, 1, 0.2f);
    } else {
        AddBumper(mesh, body, body.shape.tail);
    }
    AddPlate(mesh.Paint(kPlate), {0, lamp.y - (low ? 0.22f : 0.1f), lamp.z}, {0.46f, 0.16f}, 2);
}

void AddTailLights(MeshBuilder& mesh, const Coachwork& body) {
    const Vec3 lamp = TailLightPlace(body);
    // In a section of their own the lamps take their material's emission; on a distant car they share the paint's.
    mesh.Paint({.color = Rgb(0xe01c26), .glow = 0.8f, .tint = body.IsDistant() ? 0.f : 1.f}).Mirrored([&] {
        switch (body.shape.lamps) {
            case Lamps::Round:
                for (float x : {0.1f, -0.15f}) mesh.Disc(lamp + Vec3(x, 0, -0.03f), -kForward, 0.115f, 8);
                break;
            case Lamps::Block: mesh.Box(lamp, {0.48f, 0.19f, 0.07f}); break;
            case Lamps::Slit:
                AddPlate(mesh, lamp, {0.42f, 0.14f}, 3, -0.25f);
                // With its middle at half of lamp.x and a width of lamp.x, the strip runs from the
                // centre line to the lamp, and its mirror image completes a band across the tail.
                AddPlate(mesh, {lamp.x / 2, lamp.y + 0.045f, lamp.z}, {lamp.x, 0.05f}, 2);
                break;
        }
    });
}

}  // namespace vantorq
