#pragma once

namespace vantorq {

class CarModifier;
class MergeBoard;
class MergeBoardSlot;
class MergeItem;

/// What the MergeController's sources have in common.
namespace merge_steps {

MergeBoard& TheBoard();
/// The player's.
CarModifier& Car();
MergeBoardSlot& CarSlotFor(const MergeItem& item);
/// Of the part it holds or stands for; 0 for an empty slot.
int LevelIn(const MergeBoardSlot& slot);

void RateRace();
/// The car's speed and the levels on sale both follow what is fitted.
void FollowFittedParts();
void PlayFitFeedback();

}  // namespace merge_steps

}  // namespace vantorq
