/*
 * Attaches the finish trigger to the road's finish piece and sorts what enters it by tag. The
 * player's car brings up the end scene, the finish camera and the effects; an active rival
 * prepares to finish; traffic is only marked as arrived. The direction handed on comes from the
 * trigger's own axes, so it follows the piece's heading.
 */
#include "race/finish/FinishLineDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "frame/flow/Main.h"
#include "frame/shared/Tags.h"
#include "race/ai/AIController.h"
#include "race/camera/CamManager.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"
#include "track/traffic/TrafficCar.h"

namespace vantorq {

void FinishLineDetector::UpdatePos() {
    const Chunk* finish = ChunkGenerator::instance->GetFinishChunk();
    if (!instance || !finish) {
        Log::Info("The road has no finish line");
        return;
    }
    Node& line = instance->node();
    line.SetParent(&finish->node());
    // Leaves the up axis pointing back along the piece, which OnTriggerEnter relies on when it
    // negates it to get the driving direction.
    line.SetLocalEuler({90, 180, 0});
    line.SetLocalPosition({0, 0, 50});
}

void FinishLineDetector::OnTriggerEnter(Collider& other) {
    const Node& object = other.node();
    const Vec3 forward = -node().Up();
    if (object.HasTag(Tags::kCar)) {
        FinishPlayer(forward);
    } else if (object.HasTag(Tags::kEnemyCar)) {
        auto* rival = object.GetInParent<AIController>();
        if (rival && rival->isActive) rival->PrepareForFinish(forward);
    } else if (auto* traffic = object.HasTag(Tags::kTrafficCar) ? object.GetInParent<TrafficCar>() : nullptr) {
        traffic->hasReachedEnd = true;
    }
}

void FinishLineDetector::FinishPlayer(Vec3 forward) {
    Main::instance->EnterEndScene(forward);
    CamManager::instance->SwitchCam(CamID::Finish);
    fx->SetActive(true);
}

}  // namespace vantorq
