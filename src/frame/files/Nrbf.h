#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// As much of the MS-NRBF binary format as the save files need: trees of records, arrays and four primitives.
namespace vantorq::Nrbf {

/// The library that the game's classes belong to.
inline constexpr std::string_view kLibrary = "Vantorq, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The values are the format's own.
enum class Primitive : uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };

/// A primitive or a class, or an array of either.
struct Type {
    Primitive primitive = Primitive::None;
    std::string className;
    /// One of the format's standard classes rather than the game's.
    bool isSystem = false;
    bool isArray = false;

    bool IsPrimitive() const { return primitive != Primitive::None && !isArray; }
    bool operator==(const Type&) const = default;
};

struct Value {
    Type type;
    /// What the record that holds this value calls it.
    std::string name;
    bool isNull = false;
    /// Written where it is used rather than referred to, as an enumeration's value is.
    bool isInline = false;
    /// Of a primitive.
    uint64_t bits = 0;
    /// A record's members or an array's elements.
    std::vector<Value> items;
};

std::string Write(const Value& root);
/// Throws std::runtime_error, saying what is wrong, unless the bytes are a whole stream of sane size without cycles.
Value Read(std::string_view bytes);

}  // namespace vantorq::Nrbf
