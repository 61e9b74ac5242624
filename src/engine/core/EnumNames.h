#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enumeration's members, for save keys, JSON and labels, without listing them a second time.
// This serves any `enum class` whose values lie in 0..63.
namespace vantorq {
namespace detail {

inline constexpr size_t kEnumLimit = 64;

// The compiler spells `value` out at the end of this function's signature: "E::Member]", or "(E)7]" for a non-member.
template <auto value>
consteval std::string_view MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum, size_t... values>
consteval auto MemberNames(std::index_sequence<values...>) {
    return std::array{MemberName<static_cast<Enum>(values)>()...};
}

template <class Enum>
inline constexpr auto kMemberNames = MemberNames<Enum>(std::make_index_sequence<kEnumLimit>{});

}  // namespace detail

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::kEnumLimit ? detail::kMemberNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (size_t index = 0; index < detail::kEnumLimit && !name.empty(); ++index) {
        if (detail::kMemberNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

/// Every member, in rising order.
template <class Enum>
constexpr auto EnumValues() {
    constexpr size_t kCount = [] {
        size_t count = 0;
        for (std::string_view name : detail::kMemberNames<Enum>) count += !name.empty();
        return count;
    }();
    std::array<Enum, kCount> members{};
    for (size_t index = 0, found = 0; found < kCount; ++index) {
        if (!detail::kMemberNames<Enum>[index].empty()) members[found++] = static_cast<Enum>(index);
    }
    return members;
}

}  // namespace vantorq
