/*
 * Holds the car and part models to the limits that the game sets for them. Both tests count ids
 * and levels from 1, put each mesh through IsSound and then compare its size and triangle count
 * with fixed budgets, so a model that grows past one fails here under the id or level in its
 * trace.
 */
#include <gtest/gtest.h>

#include "content/models/cars/CarModel.h"
#include "content/models/parts/PartModels.h"

namespace vantorq {
namespace {

bool IsSound(const MeshData& mesh) {
    // The check for vertices is needed because all_of is true for an empty range. A normal may be
    // off by less than 0.01 from length 1.
    return !mesh.vertices.empty() && std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) {
        return IsFinite(vertex.position) && std::abs(Length(vertex.normal) - 1) < 0.01f;
    });
}

TEST(CarModels, EveryCarFitsALaneAndItsBudgetAndCanBeDentedAndLit) {
    for (int id = 1; id <= kCarModelCount; ++id) {
        SCOPED_TRACE(id);
        const CarModel& car = GetCarModel(id);
        const MeshData& body = car.body->Data();
        EXPECT_TRUE(IsSound(body));
        EXPECT_TRUE(IsSound(car.traffic->Data()));
        EXPECT_LT(body.bounds.Size().x, 2.6f);
        EXPECT_GT(body.bounds.min.y, 0.05f);
        EXPECT_LT(body.TriangleCount(), 1900);
        EXPECT_LT(car.traffic->TriangleCount(), 800);
        EXPECT_EQ(body.blendShapes.size(), 4u);
        EXPECT_FALSE(body.sections.at(CarModel::kTailLightMaterial).empty());
    }
}

TEST(CarModels, EveryPartFitsItsCellAndItsBudgetAndDiffersFromTheLevelBelow) {
    using enum MergeType;
    for (int level = 1; level <= kPartLevelCount; ++level) {
        for (MergeType type : {Exhaust, Engine, Tires, Spoilers, Piston}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", level " << level);
            const MeshData& part = LoosePartMesh(type, level)->Data();
            EXPECT_TRUE(IsSound(part));
            // Only the larger of width and height has to be near 1, from 0.9 to 1.1; depth is left
            // unchecked.
            EXPECT_NEAR(std::max(part.bounds.Size().x, part.bounds.Size().y), 1, 0.1f);
            EXPECT_LT(part.TriangleCount(), 520);
        }
        // Measures the distance between the colors of neighboring levels: a step of 0.3 in all
        // three channels is about 0.52 and passes, while 0.5 in one channel alone does not. The
        // last round also asks for the color one past kPartLevelCount.
        const Color step = PartColor(level) - PartColor(level + 1);
        EXPECT_GT(Length(Vec3(step.r, step.g, step.b)), 0.5f) << level;
    }
}

}  // namespace
}  // namespace vantorq
