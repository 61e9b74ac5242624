#include "content/templates/meta/IdleTraffic.h"

#include "content/kit/Kit.h"
#include "content/models/cars/CarModel.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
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

/// One low line, so that it passes under the HUD.
Node& AddTag(Node& car) {
    Canvas& canvas = kit::AddWorldCanvas(car, "Tag", {}, {1200, 150}, 3.6f);
    Image& plate = kit::AddBox(canvas, kit::Fill(), palette::kGlass, 48);

    AICarUI& tag = canvas.node().Add<AICarUI>();
    tag.IsTrafficCar = true;
    tag.flagImage = kit::AddPicture(plate, kit::Left(32, 0, 136, 102), {});
    tag.nameText = kit::AddLabel(plate, kit::Fill(192, 12, 410, 12), "", 104);
    canvas.node().Add<RankUI>().rankText = kit::AddLabel(plate, kit::Right(30, 0, 360, 130), "", 116, palette::kGold);
    return canvas.node();
}

Node& MakeTrafficCar() {
    Node& root = Node::Create("Idle Traffic Car");
    Node& body = root.AddChild("Body", {0, -kRideHeight, 0});
    const Ref<MeshRenderer> renderer = body.Add<MeshRenderer>();
    body.Add<BlobShadow>(Vec2(2.2f, 4.6f));
    const Ref<Node> tag = AddTag(body);

    IdleTrafficCar& car = root.Add<IdleTrafficCar>();
    car.handler = root.Add<CarInfoHandler>();
    car.wearBody = [renderer, tag](const CarData& data) {
        const CarModel& model = GetCarModel(data.level);
        renderer->mesh = model.traffic;
        renderer->materials = model.Materials();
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
