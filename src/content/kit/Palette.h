#pragma once

#include "engine/core/Color.h"

/// The colours of the UI. Green buys, orange races, purple is a video, grey is unavailable.
namespace vantorq::palette {

inline constexpr Color kGreen = Rgb(0x5fd836);
inline constexpr Color kOrange = Rgb(0xff9a1f);
inline constexpr Color kPurple = Rgb(0xae5cff);
inline constexpr Color kGrey = Rgb(0x9ca6ba);
inline constexpr Color kBlue = Rgb(0x35a8ff);
inline constexpr Color kRed = Rgb(0xff4d57);
inline constexpr Color kGold = Rgb(0xffd231);
inline constexpr Color kCyan = Rgb(0x5fe6ff);
inline constexpr Color kPink = Rgb(0xff62b8);

/// Outlines and shadows.
inline constexpr Color kInk = Rgb(0x151b3d);
/// A panel, a card that lies on it, and a well sunk into it.
inline constexpr Color kPanel = Rgb(0x3558c9);
inline constexpr Color kCard = Rgb(0x5583f0);
inline constexpr Color kWell = Rgb(0x1f2f7a);
/// Secondary text on a panel.
inline constexpr Color kPale = Rgb(0xcfe0ff);
/// Behind HUD text that floats over the world, and over the world behind a pop-up.
inline constexpr Color kGlass = Rgb(0x151b3d, 0.62f);
inline constexpr Color kDim = Rgb(0x0a0d24, 0.74f);

}  // namespace vantorq::palette
