#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The read-only files beside the executable. Names are relative, such as "levels/city.json".
namespace vantorq::Assets {

std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
/// A missing asset is an error in the log that names it.
std::optional<std::string> Read(std::string_view name);
/// The names of the files in a folder, each with the folder in front, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace vantorq::Assets
