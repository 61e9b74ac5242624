#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "frame/files/SafeFile.h"

namespace vantorq {

/// The player's integers, floats and texts by key. Game code goes through PreferenceManager, which knows the keys.
/// Until it is opened on a file it lives in memory alone.
class PreferenceStore {
public:
    static PreferenceStore& Current();

    /// Takes over what the file holds, and writes to it from now on. A damaged file is set aside.
    void Open(std::filesystem::path file);
    /// Before a mend that gives up what the file held: the file as it was opened is copied aside, and the reason
    /// logged. A file that could not be read at all is kept whole already, so nothing newer is copied in its place.
    void KeepCopy(std::string_view reason) const;
    /// Waits for the file writer, then writes the file if it does not hold every change yet.
    void Flush();
    /// Hands what has changed to the file writer (SafeFile::WriteLater), unless it is on its way already.
    void FlushInBackground();
    /// True until the file holds every change: while a write is on its way and after it has failed.
    bool HasUnsavedChanges() const { return saved_.IsUnsaved(); }
    std::string ToJson() const;

    // A value of another kind reads as absent, except a number in another form: 13.0 or "13" where an integer is
    // expected, 5000 or "5000" where a float is. A fraction or a text that is no number still reads as absent.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;

    // Zero or the empty text when absent.
    int GetInt(std::string_view key) const { return FindInt(key).value_or(0); }
    float GetFloat(std::string_view key) const { return FindFloat(key).value_or(0); }
    std::string GetString(std::string_view key) const { return FindString(key).value_or(""); }

    void SetInt(std::string_view key, int value);
    /// An infinity is stored as the largest float of its sign, and NaN as 0.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    bool HasKeyIf(const std::function<bool(std::string_view key)>& matches) const;
    /// The file held the key, but with a value that reads as absent: null, a boolean, an array, an object or an
    /// integer beyond 32 bits. Until the key is written or deleted.
    bool HeldUnreadable(std::string_view key) const { return unreadable_.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteKeysIf(const std::function<bool(std::string_view key)>& isDoomed);
    /// Wipes the file at once as well.
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    const Value* FindValue(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void ForgetUnreadable(std::string_view key);
    bool ReadJson(std::string_view text);

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> unreadable_;
    std::filesystem::path file_;
    /// What the file held when it was opened, which is what a mend gives up: the game writes the file before it
    /// loads what a mend needs. Empty for a file that was not there, or could not be read and was set aside whole.
    std::string opened_;
    KeptFile saved_;
};

}  // namespace vantorq
