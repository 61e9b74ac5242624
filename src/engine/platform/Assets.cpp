/*
 * Finds and reads the game's files in an "assets" folder beside the executable. Path places a name
 * in that folder, and the other calls go through it. What cannot be opened gives an empty result.
 */
#include "engine/platform/Assets.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <SDL.h>

#include "engine/core/Log.h"

namespace vantorq::Assets {
namespace {

std::filesystem::path FindFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return std::filesystem::path(base ? base.get() : ".") / "assets";
}

}  // namespace

std::filesystem::path Path(std::string_view name) {
    // Looked up once, on the first call. Without a base path from SDL, the folder is relative to
    // the working directory.
    static const std::filesystem::path folder = FindFolder();
    return folder / name;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::exists(Path(name), ignored);
}

std::optional<std::string> Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) {
        Log::Error("the asset \"{}\" is missing", name);
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file gives an empty string, distinct from the nullopt of a missing one.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder) {
    std::error_code failure;
    std::vector<std::string> names;
    // On failure this is the end iterator, so the loop is skipped.
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder), failure)) {
        names.push_back(fmt::format("{}/{}", folder, entry.path().filename().string()));
    }
    if (failure) Log::Error("the asset folder \"{}\" is missing", folder);
    std::ranges::sort(names);
    return names;
}

}  // namespace vantorq::Assets
