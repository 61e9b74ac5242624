/*
 * Builds the node tree for a race against a rival: a manager on the root, a screen canvas below
 * it, and a function that makes the rival's car. The helpers hang parts on a node and hand
 * references to them to ChallengerCar or ChallengerCarManager, so those components have to exist
 * first. Button presses go straight to methods of the two. The car's title and the race canvas
 * both start switched off.
 */
#include "content/templates/meta/Challenger.h"

#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/kit/VideoBadge.h"
#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartModels.h"
#include "content/templates/meta/RivalBody.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "frame/data/CarData.h"
#include "frame/shared/Layers.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarBar.h"
#include "meta/challenger/ChallengerCarManager.h"

namespace vantorq {
namespace {

constexpr int kTireLevel = 6;
/// The bar reaches from the challenger's far side across the player's lane.
constexpr float kBarLength = 6.4f;
// In the car's own x the bar runs from 1.5 - 3.2 = -1.7 to 1.5 + 3.2 = 4.7.
constexpr float kBarMiddle = 1.5f;

// The trigger is taller than the drawn line: it covers heights from -0.5 to 1.5, while the mesh is
// 0.08 thick and lies at -0.2. Both take length and middle from the same constants, so what is
// seen and what is touched match sideways.
ChallengerCarBar& AddBar(Node& car) {
    Node& node = car.AddChild("Bar");
    node.Add<BoxCollider>(Vec3(kBarLength, 2, 0.1f), Vec3(kBarMiddle, 0.5f, 0)).SetTrigger();
    const MeshPtr line = Mesh::Shared("challenger-bar", [](MeshBuilder& mesh) {
        mesh.Paint(kWhite).Box({kBarMiddle, -0.2f, 0}, {kBarLength, 0.08f, 0.45f});
    });
    ChallengerCarBar& bar = node.Add<ChallengerCarBar>();
    bar.renderer = node.Add<MeshRenderer>(line, Material{.color = kRed, .unlit = true});
    bar.ColorSpeed = 10;
    return bar;
}

void AddQuestion(ChallengerCar& car) {
    Node& panel = car.node().AddChild("Question Panel", {0.5f, 2.7f, -0.5f});
    Canvas& canvas = kit::AddWorldCanvas(panel, "Canvas", {}, {420, 220}, 3.5f);
    canvas.alwaysOnTop = true;
    Node& bubble = kit::AddGroup(canvas, "Bubble");
    kit::Pulse(bubble, -0.09f, 0.5f);

    Button& accept = kit::AddButton(bubble, "challenger", kit::Center(0, 0, 400, 190), palette::kPurple);
    kit::AddLabel(accept, kit::TopBand(16, 76, 62), "RACE ME?", 70);
    kit::AddLabel(accept, kit::BottomBand(28, 66, 24), "WIN <icon=gem> 2", 54, palette::kGold);
    accept.onClick.Add(car, &ChallengerCar::QuestionTrigger);

    Image& dial = kit::AddBox(bubble, kit::TopLeft(-30, -24, 92, 92), palette::kInk, Shape::kRound);
    // Inset by 9 on each side, the gold disc is 92 - 18 = 74 across, which leaves a dark rim round
    // it.
    Image& timeLeft = kit::AddBox(dial, kit::Fill(9), palette::kGold, Shape::kRound);
    timeLeft.fillFrom = Image::FillFrom::Radial;

    // The panel is the parent of the whole canvas, so switching it off hides the button, the dial
    // and the badge too.
    car.QuestionPanel = panel;
    car.actionButton = accept;
    car.timeSliderImage = timeLeft;
    car.iconAdStatus = kit::AddVideoBadge(bubble, kit::TopRight(-34, -30, 104, 104));
}

Node& AddTitle(Node& car) {
    Canvas& canvas = kit::AddWorldCanvas(car, "Enemy Title", {0, 2.5f, 0}, {360, 90}, 3);
    kit::AddLabel(kit::AddCard(canvas, kit::Fill(), palette::kRed), kit::Fill(16, 6, 16, 14), "CHALLENGER", 54);
    canvas.node().SetActive(false);
    return canvas.node();
}

void AddBody(ChallengerCar& car) {
    Node& chassis = car.node().AddChild("Body");
    chassis.SetLayer(Layers::kChallengerCar);
    const RivalBody body(chassis, PartMesh(MergeType::Tires, kTireLevel));
    // Only there to tell the bar where the nose is.
    const Ref<BoxCollider> hull = chassis.Add<BoxCollider>();
    hull->SetTrigger();
    car.outline = chassis.Add<Outline>();
    car.outline->color = palette::kGold;
    car.outline->width = 4;

    car.wheels = body.wheels;
    // Captured by value, because both are locals of AddBody and the function is called after it
    // has returned. The copies refer to the same nodes, so a new level redresses this car rather
    // than building another. The tyre mesh stays that of kTireLevel.
    car.wearBody = [body, hull](const CarData& data) {
        const CarModel& model = GetCarModel(data.level);
        body.Wear(model, model.body);
        hull->SetSize(model.size);
        // Half the height puts the box's underside on the ground: a model 1.4 high gets its centre
        // at 0.7.
        hull->SetCenter({0, model.size.y / 2, 0});
    };
}

Node& MakeChallengerCar() {
    Node& root = Node::Create("Challenger Car");
    ChallengerCar& car = root.Add<ChallengerCar>();
    car.MoveSpeed = 4;
    car.WheelRotSpeed = 900;
    AddBody(car);
    AddQuestion(car);
    car.bar = AddBar(root);
    car.EnemyTitle = AddTitle(root);
    return root;
}

void AddChallengeCanvas(ChallengerCarManager& manager) {
    Node& canvas = kit::AddCanvas(manager, "Challenge Canvas", SortOrder::kChallenge);
    // The usual HUD is only faded out; nothing of it may be pressed during the race.
    kit::AddBox(canvas, kit::Fill(0, 0, 0, 950), kClear).blocksPointer = true;
    // The first box ends 950 units above the bottom edge and this one reaches up to 230, so the
    // strip between them stays open to presses.
    kit::AddBox(canvas, kit::BottomBand(0, 230), kClear).blocksPointer = true;

    kit::AddLabel(canvas, kit::TopBand(40, 100, 40), "BEAT THE CHALLENGER!", 76, palette::kGold);
    Slider& clock = kit::AddProgress(canvas, kit::Top(0, 165, 800, 56), palette::kOrange);
    kit::AddIcon(clock, kit::Right(-50, 6, 100, 100), "flag");
    clock.handle = kit::AddIcon(clock, kit::Sized(100, 100), "car").rect();
    clock.node().SetActive(false);

    Button& buy = kit::AddButton(canvas, "buy-piston", kit::Bottom(0, 36, 560, 170), palette::kGreen, "+ PISTON");
    kit::PopInWhenShown(buy);
    buy.onClick.Add(manager, &ChallengerCarManager::PurchaseButtonOP);

    manager.canvas = canvas;
    // The canvas must carry a CanvasGroup already, as the next line writes through it. Showing the
    // canvas takes two steps: switching its node on and raising this alpha from 0.
    manager.group = canvas.Get<CanvasGroup>();
    manager.group->alpha = 0;
    manager.progressbarSlider = clock;
    manager.PurchaseButton = buy;
    canvas.SetActive(false);
}

}  // namespace

// The manager gets the function MakeChallengerCar itself, not its result, so no car is built here.
Node& MakeChallenger() {
    Node& root = Node::Create("Challenger");
    ChallengerCarManager& manager = root.Add<ChallengerCarManager>();
    manager.carPrefab = MakeChallengerCar;
    manager.minDelay = 15;
    manager.maxDelay = 35;
    AddChallengeCanvas(manager);
    return root;
}

}  // namespace vantorq
