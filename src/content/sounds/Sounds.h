#pragma once

#include <vector>

#include "engine/audio/EngineSound.h"

/// Every sound of the game. A list holds the variants of one effect.
namespace vantorq::Sounds {

using Variants = std::vector<ClipPtr>;

Variants Whoosh();
Variants Merge();
Variants Assemble();
Variants Notification();
Variants Pop();
Variants Coin();
Variants Tap();
Variants Brick();
Variants CarHit();
Variants RampBoost();
Variants CarWhooshes();
Variants ShiftGear();
Variants Explosion();
Variants TiresScreech();

ClipPtr NitroIntro();
ClipPtr NitroLoop();
ClipPtr JetIntro();
ClipPtr JetLoop();
ClipPtr JetDown();
Variants Crowd();
std::vector<EngineSound::Loop> EngineLoops();

inline constexpr int kTuneCount = 4;
/// A chapter's looping tune.
ClipPtr Tune(int index);

}  // namespace vantorq::Sounds
