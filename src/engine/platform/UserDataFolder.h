#pragma once

#include <filesystem>
#include <string>

namespace vantorq {

/// The folder in which this user's programs keep their data, for the game of that name.
std::filesystem::path UserDataFolder(const std::string& game);

}  // namespace vantorq
