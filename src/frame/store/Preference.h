#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "frame/shared/Helper.h"
#include "frame/store/DateText.h"
#include "frame/store/PreferenceStore.h"

// The kinds of key that PreferenceManager is made of.
namespace vantorq {

/// The most that a saved level of any kind is read as: far beyond any play, and safe to count on from.
inline constexpr int kHighestSavedLevel = 1'000'000;

/// What reading an absent key does with its default.
enum class IfAbsent { Answer, Write };

/// A key that holds an int, a float, a text, or a bool as 1 or 0.
template <class T>
struct Preference {
    std::string key;
    T fallback{};
    IfAbsent ifAbsent = IfAbsent::Answer;

    std::optional<T> Find() const {
        const PreferenceStore& store = PreferenceStore::Current();
        if constexpr (std::same_as<T, bool>) {
            const std::optional<int> number = store.FindInt(key);
            return number ? std::optional(*number == 1) : std::nullopt;
        } else if constexpr (std::same_as<T, int>) {
            return store.FindInt(key);
        } else if constexpr (std::same_as<T, float>) {
            return store.FindFloat(key);
        } else {
            return store.FindString(key);
        }
    }

    T Get() const {
        if (std::optional<T> value = Find()) return *value;
        if (ifAbsent == IfAbsent::Write) Set(fallback);
        return fallback;
    }

    /// For a default that is worked out, and written, only when the key is absent.
    T GetOrWrite(auto makeDefault) const {
        if (!Find()) Set(makeDefault());
        return Get();
    }

    void Set(T value) const {
        PreferenceStore& store = PreferenceStore::Current();
        if constexpr (std::integral<T>) {
            store.SetInt(key, value);
        } else if constexpr (std::same_as<T, float>) {
            store.SetFloat(key, value);
        } else {
            store.SetString(key, std::move(value));
        }
    }

    /// Answers the sum.
    int Add(int amount) const {
        Set(Helper::SaturatingAdd(Get(), amount));
        return Get();
    }

    void Delete() const { PreferenceStore::Current().DeleteKey(key); }
};

/// True once the key exists, whatever it holds.
struct PresenceFlag {
    std::string key;

    bool Get() const { return PreferenceStore::Current().HasKey(key); }
    void Set(int value = 1) const { PreferenceStore::Current().SetInt(key, value); }
};

/// Holds 0 for true, so that it is true for a new player.
struct InvertedFlag {
    Preference<int> stored;

    bool Get() const { return stored.Get() == 0; }
    void Set(bool value) const { stored.Set(!value); }
};

/// A key that holds a date as text. Absent or unreadable, it becomes the present moment.
struct DatePreference {
    Preference<std::string> stored;

    WallClock::Moment Get() const {
        if (const auto moment = DateText::ParseMoment(stored.Get())) return *moment;
        const WallClock::Moment now = WallClock::Now();
        Set(now);
        return now;
    }
    void Set(WallClock::Moment moment) const { stored.Set(DateText::Format(moment)); }
};

/// Joins texts, numbers and enumerations' names into a key.
template <class... Pieces>
std::string JoinKey(const Pieces&... pieces) {
    const auto spell = []<class Piece>(const Piece& piece) {
        if constexpr (std::is_enum_v<Piece>) {
            return std::string(EnumName(piece));
        } else {
            return fmt::format("{}", piece);
        }
    };
    return (spell(pieces) + ...);
}

}  // namespace vantorq
