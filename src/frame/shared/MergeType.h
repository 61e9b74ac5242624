#pragma once

namespace vantorq {

/// The kind of a car part. Save keys use the members' names.
enum class MergeType { None, Exhaust, Engine, Tires, Spoilers, Carbody, Piston };

}  // namespace vantorq
