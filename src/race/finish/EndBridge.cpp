/*
 * Puts the bridge together in two steps that share bridge_end. BuildBridge shows the cliffs, moves
 * that end into place and lays one road piece as the deck; FinalizeBridge chains ten more pieces
 * onward from it. It starts from where the end stands, so BuildBridge must have run first.
 */
#include "race/finish/EndBridge.h"

#include "track/level/LevelManager.h"
#include "track/road/Chunk.h"
#include "track/road/ChunkGenerator.h"
#include "track/road/Cliff.h"

namespace vantorq {

void EndBridge::BuildBridge(float cliffDist) {
    const auto chapter = LevelManager::instance->GetChapterName(LevelManager::instance->currentLevel);
    for (Cliff* cliff : node().GetAllInChildren<Cliff>(Search::IncludeInactive)) {
        if (std::ranges::count(cliff->chapterNames, chapter) > 0) cliff->node().SetActive(true);
    }
    bridge_end->SetLocalPosition({0, 0, cliffDist + 100});

    // A little low, so that it does not flicker against the road that it overlaps.
    Node& deck = ChunkGenerator::instance->GetChunks(1).at(0)->node();
    deck.SetParent(bridge_start);
    deck.SetLocalPosition({0, -0.05f, ChunkGenerator::instance->chunkSize / 2});
}

void EndBridge::FinalizeBridge() {
    constexpr int kRunOutChunks = 10;
    Vec3 place = bridge_end->Position();
    for (const auto& chunk : ChunkGenerator::instance->GetChunks(kRunOutChunks)) {
        chunk->node().SetParent(bridge_end);
        chunk->node().SetPosition(place);
        // Read after the piece has moved, so that the next one starts where this one now ends.
        place = chunk->endPos->Position();
    }
}

}  // namespace vantorq
