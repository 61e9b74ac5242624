/*
 * Checks how fitted part levels turn into scores, and whether wheels, engine and nos sit where the
 * car model puts them. Begin starts the board with extra save keys, and most tests then call the
 * modifier behind Car() directly instead of dragging parts. The body tests compare node positions
 * with the model's mounts, and run a frame after a body change before they measure.
 */
#include <limits>

#include "content/models/cars/CarModel.h"
#include "content/templates/cars/CarBodyTemplate.h"
#include "engine/render/Camera.h"
#include "frame/data/Data.h"
#include "merge/BoardTest.h"
#include "merge/car/CarBody.h"
#include "merge/car/CarPreview.h"
#include "race/boosters/NosBase.h"
#include "race/drive/PlayerCar.h"
#include "race/wheels/TireSpinner.h"
#include "race/wheels/WheelsManager.h"

namespace vantorq {
namespace {

using CarModifierTest = BoardTest;

TEST_F(CarModifierTest, ScoresFollowTheFittedLevels) {
    Begin(R"(, "Exhaust_level": 3, "Spoilers_level": 2)");
    // TotalScore adds up the levels: 3 + 2, plus 1 for the tires the car starts with.
    // CalculateScore doubles a part's worth with its level: 4 + 2 + 1 = 7.
    EXPECT_EQ(Car().TotalScore(), 6);
    EXPECT_EQ(Car().CalculateScore(), 7);

    Car().ActivateMod(kPiston, 4);
    // A piston of level 4 adds 8 to CalculateScore but nothing to TotalScore. An engine of level
    // 48 would be worth 2 to the power of 47, so the result is held at the largest int.
    EXPECT_EQ(Car().TotalScore(), 6);
    EXPECT_EQ(Car().CalculateScore(), 15);
    Car().ActivateMod(kEngine, 48);
    EXPECT_EQ(Car().CalculateScore(), std::numeric_limits<int>::max());
}

TEST_F(CarModifierTest, AmongEquallyWeakPartsTheLaterKindIsRaised) {
    Begin(R"(, "Tires_level": 2, "Exhaust_level": 2, "Engine_level": 5, "Spoilers_level": 7)");
    EXPECT_EQ(Car().ActivateIncrementally(true), 3);
    EXPECT_EQ(PreferenceManager::GetCarModLevel(kExhaust), 3);
    EXPECT_EQ(Car().GetWeakestMod().type, kTires);
}

TEST_F(CarModifierTest, EveryBodyTakesTheWheelsPartsAndMountsWithIt) {
    Begin(R"(, "Engine_level": 4)");
    game->Run(1);
    PlayerController& player = PlayerCar();
    for (int id = 1; id <= kCarModelCount; ++id) {
        Car().SpawnCarBody(player, *Data::GetCarData(id));
        game->Frame();
        const Node& body = *Car().ActiveBody();
        const CarModel& model = GetCarModel(id);
        // Works in the body's own space, so the distance does not depend on where the car stands
        // or which way it faces.
        const auto gap = [&](const Node& node, const Mount& mount) {
            return Distance(body.InverseTransformPoint(node.Position()), mount.position);
        };
        // Inactive bodies count too, so an old body that was merely hidden would fail here.
        ASSERT_EQ(player.node().GetAllInChildren<CarBody>(Search::IncludeInactive).size(), 1u);
        EXPECT_LT(gap(*player.wheelsManager->tireSpinner->tires[3], model.wheels[3]), 0.01f) << id;
        // The list starts at zero: the engine of level 4 has index 3.
        EXPECT_LT(gap(*Car().engines[3].mods[0], model.engine), 0.01f) << id;
        EXPECT_LT(gap(player.nosBase->node(), model.nos), 0.01f) << id;
    }
}

TEST_F(CarModifierTest, ThePreviewKeepsOneBodyWithItsWheelsInTheirArches) {
    Begin();
    Node& root = Node::Create("Preview");
    auto& preview = root.Add<CarPreview>();
    preview.defaultTire = []() -> Node& { return MakeWheel(0); };
    preview.showcaseCamera = Node::Create("Unused Camera").Add<Camera>();
    preview.exhaustFX = root.AddChild("Exhaust FX");
    preview.electricFX = root.AddChild("Electric FX");
    root.SetActive(true);
    game->Frame();

    preview.LoadCar(3);
    game->Frame();
    // Both effects began as children of the root, so a single child means they have moved away
    // from it.
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_TRUE(preview.exhaustFX->IsWithin(root.Child(0)));
    EXPECT_LT(Distance(root.Find("Wheel")->LocalPosition(), GetCarModel(3).wheels[0].position), 0.001f);
}

}  // namespace

}  // namespace vantorq
