#include "content/templates/meta/IdleTraffic.h"

#include "content/kit/Kit.h"
#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartStyle.h"
#include "content/templates/meta/RivalBody.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "frame/data/CarData.h"
#include "meta/ranking/CarInfoHandler.h"
#include "meta/traffic/IdleTrafficCar.h"
#include "meta/traffic/IdleTrafficCarsManager.h"
#include "race/flow/RankUI.h"
#include "screens/hud/AICarUI.h"

namespace vantorq {
namespace {

/// A recycled car gains four places, so four cars keep the ranks in step.
constexpr int kCarCount = 4;
/// The cars' nodes travel this far above the road.
constexpr float kRideHeight = 0.2f;
constexpr float kTagClearance = 0.4f;

/// One low line, so that it stays clear of the level map.
Node& AddTag(Node& car) {
    Canvas& canvas = kit::AddWorldCanvas(car, "Tag", {}, {1200, 150}, 3.9f);
    Image& plate = kit::AddBox(canvas, kit::Fill(), palette::kInk.WithAlpha(0.8f), 48);

    AICarUI& tag = canvas.node().Add<AICarUI>();
    tag.IsTrafficCar = true;
    tag.flagImage = kit::AddPicture(plate, kit::Left(32, 0, 136, 102), {});
    tag.nameText = kit::AddLabel(plate, kit::Fill(192, 12, 410, 12), "", 104);
    canvas.node().Add<RankUI>().rankText = kit::AddLabel(plate, kit::Right(30, 0, 360, 130), "", 116, palette::kGold);
    return canvas.node();
}

/// A plain wheel, with just enough of a pattern to be seen turning.
void BuildWheel(MeshBuilder& mesh) {
    constexpr int kSpokeGaps = 5;
    constexpr float kFace = 0.225f;
    BuildDistantWheel(mesh, Rgb(0xdfe6f2));
    mesh.Paint({.color = Rgb(0x2b2f3d), .tint = 0}).Around(kRight, kSpokeGaps, [&] {
        mesh.Triangle({kFace, 0.07f, 0}, {kFace, 0.24f, -0.085f}, {kFace, 0.24f, 0.085f});
    });
}

Node& MakeTrafficCar() {
    Node& root = Node::Create("Idle Traffic Car");
    Node& chassis = root.AddChild("Body", {0, -kRideHeight, 0});
    const RivalBody body(chassis, Mesh::Shared("idle-traffic-wheel", BuildWheel));
    const Ref<Node> tag = AddTag(chassis);

    IdleTrafficCar& car = root.Add<IdleTrafficCar>();
    car.handler = root.Add<CarInfoHandler>();
    car.Wheels = body.wheels;
    car.WheelRotSpeed = 700;
    car.wearBody = [body, tag](const CarData& data) {
        const CarModel& model = GetCarModel(data.level);
        body.Wear(model, model.plainBody);
        tag->SetLocalPosition({0, model.size.y + kTagClearance, 0});
    };
    return root;
}

}  // namespace

Node& MakeIdleTraffic() {
    Node& root = Node::Create("Idle Traffic");
    root.Add<IdleTrafficCarsManager>().carTemplates.assign(kCarCount, MakeTrafficCar);
    return root;
}

}  // namespace vantorq
