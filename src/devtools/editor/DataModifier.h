#pragma once

#include <array>

#include "frame/data/CarStats.h"

namespace vantorq::DataModifier {

/// An authoring aid: rerolls the stats of the loaded catalogue. Nothing is written.
void RandomizeStats();
CarStats GetRandStats(int carLevel);
int GetScore(int carLevel);
/// Four values near a quarter of `sum` each; they need not add up to it.
std::array<int, CarStats::kCount> GenerateRandomPartitions(int sum);

}  // namespace vantorq::DataModifier
