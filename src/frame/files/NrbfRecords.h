/*
 * Translates between C++ records and the value trees of the binary format, with one codec for each
 * kind of type. Save packs a record into a tree and hands it to Write; Load takes the tree from
 * Read and unpacks it. The codecs call one another through PackMember and UnpackMember, down to
 * the primitives, which end up as raw bits. Packing sets the type on each value, nulls included,
 * and unpacking checks it, so a stream that does not fit ends in an exception.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/TypeName.h"
#include "engine/platform/WallClock.h"
#include "frame/data/List.h"
#include "frame/files/Nrbf.h"

// Saves and loads any record that has a `kClassName` and lists its `Fields`.
namespace vantorq::Nrbf {

/// How a C++ type is held in a stream: its `GetType`, and `Pack` and `Unpack` to and from a Value.
template <class T>
struct Codec;

template <class T>
std::string Save(const T& record) {
    return Write(Codec<T>::Pack(record));
}

/// Throws std::runtime_error, saying what is wrong, unless the bytes hold a T and nothing but the classes it lists.
template <class T>
T Load(std::string_view bytes) {
    return Codec<T>::Unpack(Read(bytes));
}

inline void Expect(bool holds, const Value& value) {
    if (holds) return;
    // A primitive has no class name, and an element of an array no name of its own.
    const std::string_view kind = value.type.className.empty() ? EnumName(value.type.primitive) : value.type.className;
    throw std::runtime_error(value.name.empty() ? fmt::format("it holds an unexpected {}", kind)
                                                : fmt::format("it holds an unexpected {} '{}'", kind, value.name));
}

// A codec knows only the value; its name belongs to the record around it and is added here.
template <class T>
Value PackMember(std::string name, const T& member) {
    Value value = Codec<T>::Pack(member);
    value.name = std::move(name);
    return value;
}

// The search goes by name, so the order of members in the stream does not matter.
template <class T>
T UnpackMember(const Value& record, std::string_view name) {
    const auto member = std::ranges::find(record.items, name, &Value::name);
    if (member == record.items.end()) throw std::runtime_error(fmt::format("it lacks the member '{}'", name));
    return Codec<T>::Unpack(*member);
}

// The whole type is compared, so an array of the same primitive is refused as well.
template <Primitive primitive>
struct PrimitiveCodec {
    static Type GetType() { return {primitive}; }
    static Value FromBits(uint64_t bits) { return {.type = GetType(), .bits = bits}; }
    static uint64_t BitsOf(const Value& value) {
        Expect(value.type == GetType(), value);
        return value.bits;
    }
};

template <>
struct Codec<bool> : PrimitiveCodec<Primitive::Boolean> {
    static Value Pack(bool flag) { return FromBits(flag); }
    static bool Unpack(const Value& value) { return BitsOf(value) != 0; }
};

template <>
struct Codec<int> : PrimitiveCodec<Primitive::Int32> {
    // Going through uint32_t keeps the upper half of the bits clear: -1 becomes 0xFFFFFFFF, the
    // same bits that the reader makes of four bytes.
    static Value Pack(int number) { return FromBits(static_cast<uint32_t>(number)); }
    static int Unpack(const Value& value) { return static_cast<int>(BitsOf(value)); }
};

template <>
struct Codec<float> : PrimitiveCodec<Primitive::Single> {
    static Value Pack(float number) { return FromBits(std::bit_cast<uint32_t>(number)); }
    static float Unpack(const Value& value) {
        const auto number = std::bit_cast<float>(static_cast<uint32_t>(BitsOf(value)));
        // Infinity and NaN are refused, although Pack would write them.
        Expect(std::isfinite(number), value);
        return number;
    }
};

/// Ticks of 100 ns since the year 1, under two bits that mark the time as local.
template <>
struct Codec<WallClock::Moment> : PrimitiveCodec<Primitive::DateTime> {
    static constexpr WallClock::Moment kFirst = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
    /// The format's own last moment, 9999-12-31 23:59:59.9999999, to the microsecond that a Moment holds.
    static constexpr WallClock::Moment kLast =
        std::chrono::local_days(std::chrono::year(10000) / 1 / 1) - std::chrono::microseconds(1);
    static constexpr uint64_t kTicksPerMicrosecond = 10;
    // Keeps the lower 62 bits, which are the ticks.
    static constexpr uint64_t kTickMask = ~uint64_t{0} >> 2;
    static constexpr uint64_t kLocal = uint64_t{2} << 62;

    // One second after kFirst is 1,000,000 microseconds, thus 10,000,000 ticks, with the highest
    // bit set for local time. Moments outside the format's range are moved to its nearer end.
    static Value Pack(WallClock::Moment moment) {
        return FromBits((std::clamp(moment, kFirst, kLast) - kFirst).count() * kTicksPerMicrosecond | kLocal);
    }
    static WallClock::Moment Unpack(const Value& value) {
        // The division drops what a Moment cannot hold: 25 ticks become 2 microseconds.
        const auto moment = kFirst + std::chrono::microseconds((BitsOf(value) & kTickMask) / kTicksPerMicrosecond);
        // 62 bits of ticks reach some 14,600 years, so a stream can name a date beyond the last
        // one.
        if (moment > kLast) throw std::runtime_error("it holds a date after the year 9999");
        return moment;
    }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static Type GetType() {
        static const std::string name = TypeName(typeid(Enum));
        // Only the part after the last colon is kept, so a::b gives b. Without a colon, rfind
        // returns npos, and adding 1 wraps round to 0, which keeps the whole name.
        return {.className = name.substr(name.rfind(':') + 1)};
    }
    // An enumeration is a record with a single integer member, value__, the name that .NET gives
    // it.
    static Value Pack(Enum member) {
        return {.type = GetType(), .isInline = true, .items = {PackMember("value__", static_cast<int>(member))}};
    }
    static Enum Unpack(const Value& value) {
        Expect(value.type == GetType(), value);
        const auto member = static_cast<Enum>(UnpackMember<int>(value, "value__"));
        // The stream holds a bare number, so one that names no member must be caught here.
        Expect(!EnumName(member).empty(), value);
        return member;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Type GetType() { return Codec<T>::GetType(); }
    static Value Pack(const std::optional<T>& maybe) {
        // A null keeps its type, because the writer needs it to describe the member in the class
        // that holds it.
        return maybe ? Codec<T>::Pack(*maybe) : Value{.type = GetType(), .isNull = true};
    }
    static std::optional<T> Unpack(const Value& value) {
        // The null is looked for first: the reader gives nulls no type, so T's codec would refuse
        // one.
        return value.isNull ? std::nullopt : std::optional(Codec<T>::Unpack(value));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Type GetType() {
        Type type = Codec<T>::GetType();
        type.isArray = true;
        return type;
    }
    static Value Pack(const std::vector<T>& elements) {
        Value array{GetType()};
        for (const T& element : elements) array.items.push_back(Codec<T>::Pack(element));
        return array;
    }
    static std::vector<T> Unpack(const Value& value) {
        // Each element's codec checks its own type. A null in place of the array fails here.
        Expect(value.type.isArray, value);
        std::vector<T> elements;
        for (const Value& item : value.items) elements.push_back(Codec<T>::Unpack(item));
        return elements;
    }
};

/// The format's standard list: an array with room to spare, and the count of the slots in use.
template <class T>
struct Codec<List<T>> {
    static constexpr std::string_view kGenericName = "System.Collections.Generic.List`1";

    static Type GetType() {
        std::string element = "System.DateTime, mscorlib";
        if constexpr (!std::same_as<T, WallClock::Moment>) element = fmt::format("{}, {}", T::kClassName, kLibrary);
        return {.className = fmt::format("{}[[{}]]", kGenericName, element), .isSystem = true};
    }
    // No spare slots are written, so _items is exactly as long as _size says.
    static Value Pack(const List<T>& list) {
        const int size = static_cast<int>(list.size());
        return {.type = GetType(),
                .items = {PackMember<std::vector<T>>("_items", list), PackMember("_size", size),
                          PackMember("_version", size)}};
    }
    static List<T> Unpack(const Value& value) {
        // Only the start of the name is compared, which leaves the text about the element's
        // assembly open. The elements are checked one by one as they are unpacked.
        Expect(value.type.className.starts_with(kGenericName), value);
        // Slots past _size may be null, hence the optional. With four slots and a _size of 3, the
        // fourth is ignored, while a null among the first three is refused.
        const auto slots = UnpackMember<std::vector<std::optional<T>>>(value, "_items");
        const int size = UnpackMember<int>(value, "_size");
        Expect(size >= 0 && size <= std::ssize(slots), value);

        List<T> list;
        for (int i = 0; i < size; ++i) {
            Expect(slots[i].has_value(), value);
            list.push_back(*slots[i]);
        }
        return list;
    }
};

// Having a kClassName is what leads a type to the codec below.
template <class T>
concept Record = requires {
    T::kClassName;
};

template <Record T>
struct Codec<T> {
    static Type GetType() { return {.className = std::string(T::kClassName)}; }
    static Value Pack(const T& record) {
        Value value{GetType()};
        T::Fields([&](const char* name, auto member) { value.items.push_back(PackMember(name, record.*member)); });
        return value;
    }
    static T Unpack(const Value& value) {
        Expect(value.type == GetType(), value);
        T record;
        // Taking the pointer's type apart gives Member, which selects the codec. Each listed field
        // must be in the stream: unlike in the JSON tables, none falls back to its default.
        T::Fields([&]<class Member>(const char* name, Member T::*member) {
            record.*member = UnpackMember<Member>(value, name);
        });
        return record;
    }
};

}  // namespace vantorq::Nrbf
