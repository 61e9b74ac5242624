#pragma once

namespace vantorq {

/// The kind of a pickup, of a car body's skill and of the in-race skill button.
enum class CollectibleType { None, NOS, Rocket, Shield, Wing };

}  // namespace vantorq
