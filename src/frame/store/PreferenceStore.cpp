/*
 * Holds keyed ints, floats and texts in a map and carries them to and from a JSON file. Open fills
 * the map through ReadJson; lookups then answer from the map alone and convert between number
 * forms without altering what is stored. The setters meet in Set, which, like the deleting calls,
 * marks saved_ as changed, and the text from ToJson reaches the file only at a flush. Open drops
 * everything held before it, so it has to come before the first change that is meant to last.
 */
#include "frame/store/PreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frame/files/SafeFile.h"

namespace vantorq {
namespace {

using nlohmann::json;

// The clamp comes before the cast because a double beyond float's range has no defined conversion:
// 1e300 becomes about 3.4e38.
float Finite(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::string Written(int value) {
    return std::to_string(value);
}

// A point or an exponent is what tells a float from an integer in the file.
std::string Written(float value) {
    // 5000 may print without a point and would then load as an int, hence the ".0". This relies on
    // values having passed Finite: "inf" would become "inf.0", which no JSON parser takes.
    const std::string text = fmt::to_string(value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string Written(const std::string& text) {
    // Adds the quotes and escapes. The replace handler swaps invalid UTF-8 for a substitute
    // character, where the default one would throw in the middle of a save.
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

/// The number that a value holds, in whichever of the three kinds it was written.
std::optional<double> NumberIn(const std::variant<int, float, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* number = std::get_if<float>(&value)) return *number;
    const std::string& text = std::get<std::string>(value);
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number, so "13 km" and "" fail. from_chars also accepts "inf"
    // and "nan", which the last test turns away.
    if (failure != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool IsInt(const json& value) {
    // Unsigned values are tested first, since read as int64_t 18446744073709551615 would wrap to
    // -1 and pass as an int.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

}  // namespace

PreferenceStore& PreferenceStore::Current() {
    static PreferenceStore store;
    return store;
}

const PreferenceStore::Value* PreferenceStore::FindValue(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    const Value* value = FindValue(key);
    const std::optional<double> number = value ? NumberIn(*value) : std::nullopt;
    // A double holds each 32-bit int exactly, so nothing is lost on the way, and the range test
    // has to precede the cast: 13.0 gives 13, while 13.5 and 3e9 give nothing.
    const bool isWhole = number && std::trunc(*number) == *number && *number >= std::numeric_limits<int>::min() &&
                         *number <= std::numeric_limits<int>::max();
    return isWhole ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
    const Value* value = FindValue(key);
    if (const float* number = value ? std::get_if<float>(value) : nullptr) return *number;
    const std::optional<double> number = value ? NumberIn(*value) : std::nullopt;
    return number ? std::optional(Finite(*number)) : std::nullopt;
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    const Value* value = FindValue(key);
    // Numbers are not turned into text: a key that holds 13 reads as absent here.
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

void PreferenceStore::Open(std::filesystem::path file) {
    *this = {};
    file_ = std::move(file);
    const std::optional<std::string> text = SafeFile::Read(file_);
    if (!text) return;
    if (ReadJson(*text)) {
        opened_ = *text;
    } else {
        SafeFile::SetAside(file_, "it is no JSON object");
    }
}

bool PreferenceStore::ReadJson(std::string_view text) {
    // With exceptions turned off, broken text yields a discarded value, which is no object and so
    // fails the next test.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return false;
    for (const auto& [key, value] : object.items()) {
        if (IsInt(value)) values_[key] = value.get<int>();
        if (value.is_number_float()) values_[key] = Finite(value.get<double>());
        if (value.is_string()) values_[key] = value.get<std::string>();
        // Works because Open has emptied the map: a key still missing here had a value that none
        // of the three tests took.
        if (!values_.contains(key)) unreadable_.insert(key);
    }
    return true;
}

void PreferenceStore::KeepCopy(std::string_view reason) const {
    if (!file_.empty()) SafeFile::KeepCopy(file_, opened_, reason);
}

void PreferenceStore::Flush() {
    saved_.Write(file_, [this] { return ToJson() + '\n'; });
}

void PreferenceStore::FlushInBackground() {
    saved_.WriteLater(file_, [this] { return ToJson() + '\n'; });
}

std::string PreferenceStore::ToJson() const {
    std::vector<std::string> members;
    // Map order makes equal contents give equal text, such as {"Income": 3, "Money": 250.0}. Keys
    // in unreadable_ are not written.
    for (const auto& [key, value] : values_) {
        members.push_back(Written(key) + ": " + std::visit([](const auto& held) { return Written(held); }, value));
    }
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, Finite(value));
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::ForgetUnreadable(std::string_view key) {
    if (const auto held = unreadable_.find(key); held != unreadable_.end()) unreadable_.erase(held);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    ForgetUnreadable(key);
    const auto entry = values_.find(key);
    // Variants are equal only when the kind matches too, so replacing int 5 with float 5.0 still
    // counts as a change.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    saved_.Changed();
}

bool PreferenceStore::HasKeyIf(const std::function<bool(std::string_view key)>& matches) const {
    return std::ranges::any_of(values_, [&](const auto& entry) { return matches(entry.first); });
}

void PreferenceStore::DeleteKey(std::string_view key) {
    ForgetUnreadable(key);
    if (values_.erase(std::string(key)) > 0) saved_.Changed();
}

void PreferenceStore::DeleteKeysIf(const std::function<bool(std::string_view key)>& isDoomed) {
    std::erase_if(unreadable_, [&](const std::string& key) { return isDoomed(key); });
    if (std::erase_if(values_, [&](const auto& entry) { return isDoomed(entry.first); }) > 0) saved_.Changed();
}

void PreferenceStore::DeleteAll() {
    DeleteKeysIf([](std::string_view) { return true; });
    // The file goes too, so that the wipe holds even on a disk that takes no writes: the next start finds nothing,
    // as a wiped store holds. A file that stays is owed the empty store, which the next save writes over it.
    if (file_.empty()) return;
    if (SafeFile::Delete(file_)) {
        // Clears the change that the wipe has just marked, so that no later flush is owed for a
        // file that is gone.
        saved_ = {};
    } else {
        // Marked even if the map was already empty, when DeleteKeysIf reports no change though the
        // file may still hold something.
        saved_.Changed();
    }
}

}  // namespace vantorq
