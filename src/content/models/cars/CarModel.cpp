/*
 * Turns a car id into a CarModel, with its meshes, part mounts and shop picture, and keeps it for
 * reuse. GetCarModel makes a car on first request through MakeCarModel, which measures the body,
 * places the mounts and describes the meshes by functions that hold the id and set up their own
 * Coachwork. StillOf arranges a finished model and its parts for a picture, and PortraitOf dresses
 * that up for the shop.
 */
#include "content/models/cars/CarModel.h"

#include <span>

#include "content/models/cars/CarFittings.h"
#include "content/models/parts/PartModels.h"
#include "content/models/parts/PartStyle.h"

namespace vantorq {
namespace {

using Detail = Coachwork::Detail;

constexpr glm::ivec2 kPictureSize{512, 320};
/// From ahead and to the right, a little above the roof.
constexpr Vec3 kPictureAngles{15, 232, 0};

/// Crumples whatever lies near the side of the car that faces `outward`.
void AddDent(MeshBuilder& mesh, Vec3 outward, float reach) {
    constexpr float kDepth = 0.2f, kSoftZone = 0.6f;
    mesh.BlendShape([=](Vec3 point) {
        // Grows from 0 at 0.6 inside the given side to 1 on it: with a reach of 0.9, denting
        // starts 0.3 from the middle.
        const float exposure = InverseLerp(reach - kSoftZone, reach, dot(point, outward));
        // The folds run across the car, which keeps its two ends flat and the lamps and plates on them in sight.
        const float fold = std::sin(point.z * 5.3f + 1), slant = outward.z * point.x;
        // For the flanks outward.z is 0, so slant vanishes and the fold alone varies the push,
        // from 0.2 * 0.35 = 0.07 to 0.2 * 0.85 = 0.17 at full exposure.
        return (-outward * (0.6f + 0.25f * fold + 0.45f * slant) + kUp * (0.3f * (fold - slant))) * (kDepth * exposure);
    });
}

void BuildBody(MeshBuilder& mesh, int id) {
    const Coachwork body(DesignOf(id), Detail::Full);
    body.AddShell(mesh);
    body.AddCabin(mesh);
    AddFaces(mesh, body);
    AddLivery(mesh, body);
    AddExtras(mesh, body);
    AddTailLights(mesh.Section(CarModel::kTailLightMaterial), body);

    // The tail lies at a negative z, so its distance along -kForward is -tail.
    AddDent(mesh, -kForward, -body.shape.tail);
    AddDent(mesh, kRight, body.shape.halfWidth);
    AddDent(mesh, -kRight, body.shape.halfWidth);
    AddDent(mesh, kForward, body.shape.nose);
}

void BuildDistantBody(MeshBuilder& mesh, int id) {
    const Coachwork body(DesignOf(id), Detail::Distant);
    body.AddShell(mesh);
    body.AddCabin(mesh);
    AddFaces(mesh, body);
    AddExtras(mesh, body);
    AddTailLights(mesh, body);
}

void BuildTraffic(MeshBuilder& mesh, int id) {
    BuildDistantBody(mesh, id);
    // Reads the wheels from the stored model, so this must not run while MakeCarModel is still
    // busy with the same id: the slot would be empty, and the call would start making the car
    // again.
    for (const Mount& wheel : GetCarModel(id).wheels) {
        mesh.At(wheel.Matrix(), [&] { BuildDistantWheel(mesh, Finishes::kChrome.color); });
    }
}

/// For a car that reaches from -1 to 1 both ways.
void BuildShadow(MeshBuilder& mesh) {
    constexpr int kSides = 16;
    constexpr Vec3 kFadeReach{1.38f, 1, 1.17f};
    const auto edge = [](int corner) {
        const Vec3 round = AngleAxis(360.f * corner / kSides, kUp) * kForward;
        // The power pushes the circle towards a square: at 45 degrees both coordinates rise from
        // 0.71 to 0.87, then shrink by 0.92 to 0.80. It is taken of the absolute value, as a
        // negative base has no such power, and sign puts the side back.
        return glm::sign(round) * glm::pow(glm::abs(round), Vec3(0.4f)) * 0.92f;
    };
    mesh.Paint(kBlack.WithAlpha(0.42f));
    for (int i = 0; i < kSides; ++i) {
        mesh.Triangle({}, edge(i), edge(i + 1));
        // The soft rim fades out at 0.92 * 1.38 = 1.27 across and 0.92 * 1.17 = 1.08 along.
        mesh.GradientQuad(edge(i), edge(i + 1), edge(i + 1) * kFadeReach, edge(i) * kFadeReach, kClear);
    }
}

std::array<Mount, 2> Pair(Vec3 right) {
    return {Mount{right * Vec3(-1, 1, 1)}, Mount{right}};
}

/// On the centre line of the deck, pitched to lie along it.
Mount OnDeck(const Coachwork& body, float z, float scale = 1) {
    // Compares the deck 0.25 behind and 0.25 ahead of z. If it falls by 0.1 towards the front, the
    // pitch is atan2(0.1, 0.5), about 11 degrees.
    const float drop = body.OnTop(0, z - 0.25f).y - body.OnTop(0, z + 0.25f).y;
    return {body.OnTop(0, z), {Degrees(std::atan2(drop, 0.5f)), 0, 0}, Vec3(scale)};
}

void PlaceMounts(CarModel& car, const Coachwork& body) {
    const Silhouette& shape = body.shape;
    const Silhouette::Cabin& cabin = shape.cabin;
    const float track = shape.halfWidth + shape.flare - 0.12f;
    for (int wheel = 0; wheel < 4; ++wheel) {
        // The order is front left, front right, rear left, rear right. Left wheels are turned by
        // 180 degrees so that the same side of the mesh faces outwards.
        const bool left = wheel % 2 == 0;
        car.wheels[wheel] = {{left ? -track : track, kWheelRadius, wheel < 2 ? shape.frontAxle : shape.rearAxle},
                             {0, left ? 180 : 0, 0}};
    }

    const float bonnet = shape.nose - cabin.front;
    // A front engine shrinks with the bonnet: a length of 1 gives a scale of 0.8, and from 1.375
    // on the cap of 1.1 holds. A mid engine sits behind the cabin instead.
    car.engine = shape.midEngine ? OnDeck(body, cabin.rear - 0.25f, 0.95f)
                                 : OnDeck(body, cabin.front + bonnet * 0.46f, std::min(bonnet / 1.25f, 1.1f));

    const bool hasBoot = cabin.rear - shape.tail > 0.4f;
    // Without enough deck behind the cabin, the spoiler moves to the rear of the roof and gets
    // smaller.
    car.spoiler = hasBoot ? Mount{body.OnTop(0, shape.tail + 0.28f)}
                          : Mount{body.OnRoof(cabin.roofRear + 0.18f) - kUp * 0.03f, {}, Vec3(0.88f)};

    const Bounds tail = body.EndFace(shape.tail);
    car.exhausts = Pair({tail.max.x * 0.6f, tail.min.y + 0.1f, shape.tail});
    car.brakeLights = Pair(TailLightPlace(body));

    const bool bottlesFitOnDeck = cabin.rear - shape.tail > 1 && !shape.midEngine;
    // When there is no boot, the spoiler already takes the roof at roofRear + 0.18, so the bottles
    // move forward to 0.7.
    car.nos = {bottlesFitOnDeck ? body.OnTop(0, cabin.rear - 0.4f)
                                : body.OnRoof(cabin.roofRear + (hasBoot ? 0.1f : 0.7f))};
    car.rocket = {body.OnRoof(cabin.open ? cabin.rear : cabin.roofFront - 0.25f)};
    car.speedBooster = {tail.Center()};
}

/// For the shop: the dearer cars wear alloy wheels, and each stands on its shadow.
Still PortraitOf(const CarModel& car, int id) {
    constexpr int kFirstWithAlloys = 10, kFirstWithBlades = 41, kSpokedLevel = 5, kSplitLevel = 8, kTurbineLevel = 15;
    Still still = StillOf(car, 0);
    if (id >= kFirstWithAlloys) {
        const CarDesign& design = DesignOf(id);
        PartStyle alloy(id >= kFirstWithBlades ? kTurbineLevel : design.Has(Extra::kAero) ? kSplitLevel : kSpokedLevel);
        alloy.paint = design.Has(Extra::kNeon) ? Finishes::Fixed(design.accent, 1, 0.6f) : PartStyle::kSteel;
        const MeshPtr wheel = Mesh::From([alloy](MeshBuilder& mesh) { BuildTire(mesh, alloy); });
        // Skips the body, which is model 0. The rest are wheels only because StillOf was called
        // with level 0; at a higher level the engine, spoiler and exhausts would get the wheel
        // mesh too.
        for (Still::Model& model : std::span(still.models).subspan(1)) model.mesh = wheel;
    }
    // Added after the wheels are swapped, or it would be taken for one. The shared mesh spans -1
    // to 1, so half the car's size stretches it to fit.
    still.models.push_back({Mesh::Shared("Portrait shadow", BuildShadow),
                            {{.blend = Blend::Alpha, .doubleSided = true}},
                            Compose({}, kNoRotation, car.size / 2.f)});
    return still;
}

/// From this far, traffic is a dozen pixels wide.
constexpr float kSpeckDistance = 140;

void BuildSpeck(MeshBuilder& mesh, Vec3 size) {
    // All measures are shares of the car's size: the roof slab, centred at 0.95 and 0.08 thick,
    // ends at 0.99 of the height.
    mesh.At({}, {}, size, [&] {
        mesh.Paint(kWhite).Box({0, 0.38f, 0}, {0.95f, 0.42f, 1}).Box({0, 0.95f, 0}, {0.68f, 0.08f, 0.45f});
        mesh.Paint(Surface{.color = Rgb(0x2c4468), .tint = 0}).Box({0, 0.1f, 0}, {0.9f, 0.2f, 0.8f});
        mesh.TaperedBox({0, 0.75f, 0}, {0.85f, 0.32f, 0.6f}, Vec2(0.8f));
    });
}

CarModel MakeCarModel(int id) {
    const CarDesign& design = DesignOf(id);
    const Coachwork body(design, Detail::Full);
    const Silhouette& shape = body.shape;

    CarModel car;
    car.paint = Rgb(design.paint);
    // The flare widens the car on both sides, and the chop comes off the roof.
    car.size = {2 * (shape.halfWidth + shape.flare), shape.cabin.height - design.chop, shape.nose - shape.tail};
    PlaceMounts(car, body);
    // The functions hold the id by value, so they do not depend on the locals here, which end with
    // this call.
    car.body = Mesh::WithStandIn([id](MeshBuilder& mesh) { BuildBody(mesh, id); },
                                 [id](MeshBuilder& mesh) { BuildDistantBody(mesh, id); }, kCarDetailDistance);
    car.plainBody = Mesh::From([id](MeshBuilder& mesh) { BuildDistantBody(mesh, id); });
    car.traffic = Mesh::WithStandIn([id](MeshBuilder& mesh) { BuildTraffic(mesh, id); },
                                    [size = car.size](MeshBuilder& mesh) { BuildSpeck(mesh, size); }, kSpeckDistance);
    car.picture = Texture::OfStill(PortraitOf(car, id), kPictureSize.x, kPictureSize.y);
    return car;
}

}  // namespace

Still StillOf(const CarModel& car, int partLevel) {
    Still still{.models = {{car.body, car.Materials()}}, .viewAngles = kPictureAngles};
    const auto fit = [&](MergeType type, const Mount& mount) {
        still.models.push_back({.mesh = PartMesh(type, partLevel), .placement = mount.Matrix()});
    };
    for (const Mount& wheel : car.wheels) fit(MergeType::Tires, wheel);
    if (partLevel > 0) {
        fit(MergeType::Engine, car.engine);
        fit(MergeType::Spoilers, car.spoiler);
        for (const Mount& exhaust : car.exhausts) fit(MergeType::Exhaust, exhaust);
    }
    return still;
}

const CarModel& GetCarModel(int id) {
    static std::array<std::optional<CarModel>, kCarModelCount> cars;
    id = std::clamp(id, 1, kCarModelCount);
    // A slot is filled once and never replaced, and the array does not move, so returned
    // references stay valid. Clamping first makes ids 0 and 1 share a slot.
    if (!cars[id - 1]) cars[id - 1] = MakeCarModel(id);
    return *cars[id - 1];
}

}  // namespace vantorq
