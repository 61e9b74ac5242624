#pragma once

/// Which canvas lies over which, from the back to the front.
namespace vantorq::SortOrder {

inline constexpr int kMergeHud = 10;
inline constexpr int kFeverBar = 11;
inline constexpr int kMainHud = 20;
/// The round buttons down the edges, the level map and the rank strip.
inline constexpr int kSideHud = 25;
inline constexpr int kCurrencies = 26;
inline constexpr int kChallenge = 28;
inline constexpr int kHeldPart = 29;
inline constexpr int kRaceHud = 30;
inline constexpr int kOverRaceHud = 35;
inline constexpr int kStartAndResult = 40;
inline constexpr int kRaceModeChoice = 48;
inline constexpr int kFullScreen = 50;
inline constexpr int kCurrenciesOverResult = 55;
inline constexpr int kEventRace = 58;
inline constexpr int kOffer = 60;
inline constexpr int kRewardPopUp = 65;
inline constexpr int kFocusHighlight = 70;
inline constexpr int kHintBanner = 75;
inline constexpr int kTutorialHand = 80;
/// The showroom and the name entry, which open while the tutorial is already under way.
inline constexpr int kOverTutorial = 82;
inline constexpr int kSettings = 85;
inline constexpr int kDeveloper = 90;
inline constexpr int kVideo = 95;
inline constexpr int kLoading = 100;

}  // namespace vantorq::SortOrder
