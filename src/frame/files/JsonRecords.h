/*
 * Turns the JSON text of an asset into a typed record by walking the two side by side. Load
 * fetches and parses the text, and Read chooses its branch from the C++ type at compile time,
 * calling itself for elements and fields. The path grows with the descent, so the exception that
 * ends the walk names the exact spot. Load turns that exception into a log entry, while a direct
 * caller of Read gets it together with a half-filled target.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

// Reads the designers' tables into any record that lists its `Fields`. Enumerations go by name, and a field that a
// table leaves out keeps its default.
namespace vantorq::JsonRecords {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

inline void Expect(bool holds, const std::string& where, std::string_view what) {
    if (!holds) throw std::runtime_error(fmt::format("{} must be {}", where, what));
}

/// Throws, naming the place, at the first thing that does not fit.
template <class T>
void Read(const nlohmann::json& json, T& target, const std::string& where) {
    if constexpr (std::is_enum_v<T>) {
        const auto member = EnumFromName<T>(json.is_string() ? json.get<std::string>() : "");
        Expect(member.has_value(), where, "one of its kind's names");
        target = *member;
    } else if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), where, "true or false");
        json.get_to(target);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // An integer field refuses 1.0, while a floating-point field takes 1 as well as 1.5.
        Expect(std::is_integral_v<T> ? json.is_number_integer() : json.is_number(), where, "a number of its kind");
        json.get_to(target);
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), where, "a text");
        json.get_to(target);
    } else if constexpr (kIsOptional<T>) {
        // Only leaving the field out keeps an optional empty: a JSON null is held to T's own
        // check.
        Read(json, target.emplace(), where);
    } else if constexpr (std::ranges::range<T>) {
        Expect(json.is_array(), where, "a list");
        target.resize(json.size());
        for (size_t i = 0; i < json.size(); ++i) Read(json[i], target[i], fmt::format("{}[{}]", where, i));
    } else {
        Expect(json.is_object(), where, "an object");
        for (const auto& entry : json.items()) {
            // For the third element of a top-level list "waves", the place of its "count" grows
            // from "/waves" through "/waves[2]" to "/waves[2]/count".
            const std::string place = where + "/" + entry.key();
            bool known = false;
            T::Fields([&](const char* name, auto member) {
                if (entry.key() != name) return;
                known = true;
                Read(entry.value(), target.*member, place);
            });
            // A misspelt key stops the load here; otherwise its field would quietly keep the
            // default.
            Expect(known, place, "a field of its record");
        }
    }
}

/// A missing or faulty asset is an error in the log.
template <class T>
std::optional<T> Load(const std::string& asset) {
    const std::optional<std::string> text = Assets::Read(asset);
    if (!text) return std::nullopt;
    try {
        T table;
        Read(nlohmann::json::parse(*text), table, "");
        return table;
    } catch (const std::exception& fault) {
        Log::Error("{}: {}", asset, fault.what());
        return std::nullopt;
    }
}

}  // namespace vantorq::JsonRecords
