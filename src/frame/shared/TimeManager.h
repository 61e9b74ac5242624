#pragma once

/// The one place where the game changes its pace.
namespace vantorq::TimeManager {

/// Scales the physics step too, so slow motion stays smooth and 0 stops everything.
void SetScale(float scale);
float CurrentScale();

}  // namespace vantorq::TimeManager
