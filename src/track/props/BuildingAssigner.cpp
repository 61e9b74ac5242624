/*
 * Clears each listed plot and puts a randomly picked building in its place, with no offset or turn
 * of its own.
 */
#include "track/props/BuildingAssigner.h"

#include "engine/core/Random.h"

namespace vantorq {

void BuildingAssigner::AssignBuildingsToEmpties() {
    // With no prefab to pick from, the plots keep what they have.
    if (!assign || buildingPrefabs.empty()) return;
    for (Node* plot : buildingEmptyList) {
        while (plot->ChildCount() > 0) plot->Child(0).DestroyNow();
        Node& building = Instantiate(Random::Pick(buildingPrefabs), plot);
        building.SetLocalPosition(Vec3(0));
        building.SetLocalRotation(kNoRotation);
        building.SetScale(1);
    }
}

}  // namespace vantorq
