#pragma once

#include "frame/files/Nrbf.h"

/// The codes that the reader and the writer share.
namespace vantorq::Nrbf {

enum class RecordType : uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
/// The shape of a BinaryArray with one dimension that starts at 0.
inline constexpr uint8_t kSingleArray = 0;

/// A text's length comes seven bits to a byte, the eighth saying that more follow.
inline constexpr int kLengthBits = 7;
inline constexpr uint8_t kLengthContinues = 1 << kLengthBits;

/// In bytes; 0 for a primitive that the game does not use.
constexpr int SizeOf(Primitive primitive) {
    switch (primitive) {
        case Primitive::Boolean: return 1;
        case Primitive::Int32:
        case Primitive::Single: return 4;
        case Primitive::DateTime: return 8;
        default: return 0;
    }
}

}  // namespace vantorq::Nrbf
