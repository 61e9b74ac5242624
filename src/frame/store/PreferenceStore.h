#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vantorq {

/// The player's integers, floats and texts by key. Game code goes through PreferenceManager, which knows the keys.
/// Until it is opened on a file it lives in memory alone.
class PreferenceStore {
public:
    static PreferenceStore& Current();

    /// Takes over what the file holds, and writes to it from now on. A damaged file is set aside.
    void Open(std::filesystem::path file);
    /// Writes the file if anything changed since it was last written.
    void Flush();
    /// The same on the file writer's thread (SafeFile::WriteLater); a failed write is tried again at the next change.
    void FlushInBackground();
    bool HasUnsavedChanges() const { return changed_; }
    std::string ToJson() const;

    // A value of another kind reads as absent.
    std::optional<int> FindInt(std::string_view key) const { return Find<int>(key); }
    std::optional<float> FindFloat(std::string_view key) const { return Find<float>(key); }
    std::optional<std::string> FindString(std::string_view key) const { return Find<std::string>(key); }

    // Zero or the empty text when absent.
    int GetInt(std::string_view key) const { return FindInt(key).value_or(0); }
    float GetFloat(std::string_view key) const { return FindFloat(key).value_or(0); }
    std::string GetString(std::string_view key) const { return FindString(key).value_or(""); }

    void SetInt(std::string_view key, int value);
    /// An infinity is stored as the largest float of its sign, and NaN as 0.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteKeysIf(const std::function<bool(std::string_view key)>& isDoomed);
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }
    void Set(std::string_view key, Value value);
    bool ReadJson(std::string_view text);

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool changed_ = false;
};

}  // namespace vantorq
