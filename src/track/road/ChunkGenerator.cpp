/*
 * Runs the idle road as a treadmill: each frame eases the speed towards a target, slides this node
 * back, and moves the road on by one piece once the player comes close to its front. The pieces
 * are children of the node and so travel with it. Those that are switched off form a pool, which
 * GetChunk draws on before it makes a new one. LoadEnvironment has to come first, as it finds the
 * player and lays the pieces.
 */
#include "track/road/ChunkGenerator.h"

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "frame/flow/Main.h"
#include "merge/board/TireSlot.h"
#include "merge/fever/FeverMode.h"
#include "meta/challenger/ChallengerCar.h"
#include "meta/challenger/ChallengerCarManager.h"
#include "race/drive/PlayerCar.h"
#include "track/level/LevelManager.h"
#include "track/road/Chunk.h"

namespace vantorq {
namespace {

/// The front piece is kept at least this far ahead of the car.
constexpr float kLeadDistance = 200;

constexpr float kBareWheelDrag = 1.19f;
constexpr float kRushFactor = 2;
/// How quickly the treadmill closes in on its target speed, usually and while the challenger is pushed back.
constexpr float kChaseRate = 2;
constexpr float kRushChaseRate = 5;
constexpr float kBurstDecay = 3;
constexpr float kExtraSpeedGain = 50;

constexpr float kFullWindRate = 40;
constexpr float kFullWindSpeed = 200;

float ZOf(const Chunk* chunk) {
    return chunk->node().Position().z;
}

bool IsShown(const Chunk* chunk) {
    return chunk->node().IsActiveInHierarchy();
}

}  // namespace

void ChunkGenerator::Update() {
    SpeedOP();
    MovementOP();
    if (player_ && currentChunk_ && player_->Position().z > ZOf(currentChunk_) - kLeadDistance) Recycle();
}

void ChunkGenerator::LoadEnvironment(std::string chapterName) {
    idleChunks_.clear();
    chapterName_ = std::move(chapterName);
    player_ = Main::instance->playerObject;
    // With a length of 6 and a size of 200 the pieces start at z -600 up to 400. Going from back
    // to front leaves currentChunk_ on the foremost one.
    for (int place = -(length / 2); place < length / 2; ++place) {
        // Fetched first, since making the first piece may be what sets the size.
        Chunk& chunk = GetChunk();
        PlaceChunk(chunk, chunkSize * static_cast<float>(place));
    }
}

void ChunkGenerator::SpeedOP() {
    const ChallengerCar* challenger = ChallengerCarManager::Instance ? ChallengerCarManager::Instance->car : nullptr;
    const bool speedUp = challenger && challenger->node().IsActiveInHierarchy() && challenger->ToBack;

    float target = PlayerCar().IdleSpeed();
    // A rush takes precedence over missing tires, so the two factors are not combined. Before the
    // burst multiplier, an idle speed of 119 becomes 238 in a rush and 100 on bare wheels.
    if (speedUp || FeverMode::instance->isInFever) {
        target *= kRushFactor;
    } else if (!HasTires()) {
        target /= kBareWheelDrag;
    }
    speed = Lerp(speed, target * modEquipMultiplier, (speedUp ? kRushChaseRate : kChaseRate) * Time::PhysicsStep());

    // A speed of 100 gives a rate of 20; from 200 upwards it stays at 40.
    if (allowWindControls) SetWindRate(kFullWindRate * Clamp01(speed / kFullWindSpeed));
    // Falls by 3 a second and stops at 1, so a burst of 2.5 is spent in half a second.
    modEquipMultiplier = std::max(1.f, modEquipMultiplier - kBurstDecay * Time::Delta());
}

void ChunkGenerator::MovementOP() {
    if (move) node().SetPosition(node().Position() - kForward * (speed * Time::Delta()));
}

// Switching the rearmost piece off makes it a spare that GetChunk can hand out again for the
// front. The sort has to come first, because the two ends of the list are taken for the two ends
// of the road.
void ChunkGenerator::Recycle() {
    SortIdleChunks();
    idleChunks_.front()->node().SetActive(false);
    const float front = ZOf(idleChunks_.back());
    PlaceChunk(GetChunk(), front + chunkSize);
    Recentre();
}

// Hands the distance travelled over to the pieces, so that no coordinate grows until it loses precision.
void ChunkGenerator::Recentre() {
    // With the node at -450, a piece at local 600 stands at 150 in the world. Afterwards the node
    // is at 0 and the piece at local 150, so nothing is seen to move.
    const Vec3 travelled = kForward * node().Position().z;
    node().SetPosition(node().Position() - travelled);
    for (Node* piece : node().Children()) piece->SetLocalPosition(piece->LocalPosition() + travelled);
}

// The caller must switch the piece on, or the next call returns the same one.
Chunk& ChunkGenerator::GetChunk() {
    const auto spare = std::ranges::find_if_not(idleChunks_, IsShown);
    return spare != idleChunks_.end() ? **spare : CreateIdleChunk();
}

Chunk& ChunkGenerator::CreateIdleChunk() {
    Node& piece = Instantiate(LevelManager::instance->GetRoadData().idleChunk, &node());
    Chunk& chunk = *idleChunks_.emplace_back(piece.Get<Chunk>());
    if (chunkSize == 0) chunkSize = static_cast<float>(idleChunks_.front()->length);
    for (const char* name : {"Obstacles", "Collectibles", "Ramps", "SoftResetPoints", "Env"}) {
        if (Node* raceOnly = piece.Find(name)) raceOnly->Destroy();
    }
    return chunk;
}

void ChunkGenerator::PlaceChunk(Chunk& chunk, float z) {
    currentChunk_ = chunk;
    chunk.node().SetPosition({0, 0, z});
    chunk.node().SetActive(true);
}

void ChunkGenerator::SortIdleChunks() {
    std::ranges::stable_sort(idleChunks_, {}, ZOf);
}

void ChunkGenerator::SetWindRate(float rate) {
    if (windlineFX) windlineFX->rateOverTime = rate;
}

void ChunkGenerator::UpdateExtraSpeed(float value) {
    extraSpeed = value == -1 ? 0 : extraSpeed + value * kExtraSpeedGain;
}

std::vector<Chunk*> ChunkGenerator::GetChunks(int count) {
    std::vector<Chunk*> chunks;
    for (int i = 0; i < count; ++i) chunks.emplace_back(&GetChunk())->node().SetActive(true);
    return chunks;
}

// Scans the whole list, which need not be in order at this point, and gives null when no piece
// starts beyond the player.
Node* ChunkGenerator::GetNextChunk() const {
    const Chunk* next = nullptr;
    for (const Chunk* chunk : idleChunks_) {
        if (ZOf(chunk) > player_->Position().z && (!next || ZOf(chunk) < ZOf(next))) next = chunk;
    }
    return next ? &next->node() : nullptr;
}

Node* ChunkGenerator::FarthestShown(const std::vector<Ref<Chunk>>& chunks) {
    const Chunk* farthest = nullptr;
    for (const Chunk* chunk : chunks) {
        if (IsShown(chunk) && (!farthest || ZOf(chunk) > ZOf(farthest))) farthest = chunk;
    }
    return farthest ? &farthest->node() : nullptr;
}

void ChunkGenerator::DisableFrontChunks(const Node& currentChunk) {
    for (const Chunk* chunk : idleChunks_) {
        // The comparison is strict, so the given piece itself stays on.
        if (ZOf(chunk) > currentChunk.Position().z) chunk->node().SetActive(false);
    }
}

float ChunkGenerator::GetStartPosZ(const Node& chunk) const {
    return chunk.Position().z + chunkSize / 2;
}

void ChunkGenerator::AddStartLineToChunk(const Node& chunk) {
    startLine->SetActive(true);
    startLine->SetPosition(chunk.Position() + kForward * (startLine->Scale().z + chunkSize / 2));
}

const ChunkGroup* ChunkGenerator::GetCurrentChunkGroup() const {
    // Searches from the back, so the last of several groups with the same name wins.
    const auto group = std::ranges::find(chunkGroups.rbegin(), chunkGroups.rend(), chapterName_, &ChunkGroup::name);
    return group == chunkGroups.rend() ? nullptr : &*group;
}

void ChunkGenerator::IdleChunkListUpdate() {
    Log::Info("idle chunks : {}", idleChunks_.size());
    // A piece dropped here is no longer a spare, so GetChunk cannot bring it back.
    std::erase_if(idleChunks_, std::not_fn(IsShown));
    Log::Info("idle chunks : {}", idleChunks_.size());
    SortIdleChunks();
}

}  // namespace vantorq
