#pragma once

namespace vantorq {

/// A place on the screen where hint banners appear.
enum class UIZone { Mergeboard, Top, Bottom, Car, Mergeboard_Legacy };

}  // namespace vantorq
