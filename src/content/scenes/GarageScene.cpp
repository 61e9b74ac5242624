/*
 * Composes the garage, where a display car sways on the studio's turntable before a still camera.
 * The shop's GarageManager is given that car's controller and the item data before the shop panel
 * is built on it. Data is woken ahead of the other components, and GarageManager is the first to
 * start.
 */
#include "content/panels/garage/GaragePanels.h"
#include "content/panels/tutorial/TutorialPanels.h"
#include "content/scenes/Scenes.h"
#include "content/templates/cars/CarBuild.h"
#include "content/templates/frame/Managers.h"
#include "content/templates/garage/Studio.h"
#include "content/templates/meta/TimedEvents.h"
#include "content/templates/race/Cameras.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/scene/SceneBuilder.h"
#include "frame/data/Data.h"
#include "meta/shop/GarageManager.h"
#include "meta/shop/ItemDataManager.h"
#include "race/drive/EngineController.h"
#include "race/wheels/TireSpinner.h"

namespace vantorq {
namespace {

/// Swings its node slowly to and fro, so that a car shows its nose and its flank but never its back.
class Sway : public Component {
    void Update() override {
        constexpr float kMiddle = 224, kReach = 16, kPeriod = 14;
        seconds_ += Time::Delta();
        // The angle stays between 224 - 16 = 208 and 224 + 16 = 240 degrees. It begins at 224,
        // peaks after 3.5 seconds and passes 224 again after 7.
        node().SetLocalEuler({0, kMiddle + kReach * std::sin(2 * kPi * seconds_ / kPeriod), 0});
    }

    float seconds_ = 0;
};

/// It never drives: its controller is only there to take the body's stats.
EngineController& AddDisplayCar(Node& turntable) {
    Node& car = turntable.AddChild("Player Car");
    car.Add<BlobShadow>(Vec2(2.3f, 4.7f));
    const CarBuild build = AddCarBuild(car, CarRole::Shop);
    build.wheels.Add<TireSpinner>().tires = build.tires;
    EngineController& controller = car.Add<EngineController>();
    // Init is called by hand, so the controller gets its set-up although it stays disabled.
    controller.SetEnabled(false);
    controller.Init();
    return controller;
}

void AddCamera(SceneBuilder& scene) {
    CamManager& rig = AddCameraRig(scene);
    rig.mainCam->clear = Camera::Clear::Color;
    rig.mainCam->lighting = StudioLighting();
    // The f matters: 9 / 16 in whole numbers would be 0.
    rig.mainCam->designAspect = 9 / 16.f;

    // Aimed well below the car, which so stands above the catalogue.
    VirtualCamera& view = AddVirtualCamera(rig, CamID::Front);
    // Over the 13 units to the origin, a downward tilt of 25 degrees lowers the line of sight by
    // about 6.1, from 3.2 to roughly -2.9.
    view.node().SetPosition({0, 3.2f, -13});
    view.node().SetEuler({25, 0, 0});
    view.fieldOfView = 52;
    view.blendSeconds = 0;
    view.node().SetActive(true);
}

}  // namespace

void ComposeGarageScene(SceneBuilder& scene) {
    scene.Add(MakeDataHub());
    scene.Add(MakeSoundManager());
    scene.Add(MakeEffects());
    AddCamera(scene);

    Node& turntable = AddStudio(scene.AddRoot("Studio")).turntable;
    turntable.Add<Sway>();
    GarageManager& shop = scene.AddRoot("Shop").Add<GarageManager>();
    shop.itemDataManager = shop.node().Add<ItemDataManager>();
    shop.playerController = AddDisplayCar(turntable);
    AddShopPanel(shop, *scene.Add(MakeTimedEvents(true)).Get<TimeEventsManager>());
    AddCarShopTutorial(scene);
    scene.WakeFirst<Data>();
    scene.StartFirst<GarageManager>();
}

}  // namespace vantorq
