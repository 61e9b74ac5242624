/*
 * Asks SDL for the user's data folder, and falls back on a relative path named after the game.
 */
#include "engine/platform/UserDataFolder.h"

#include <memory>

#include <SDL.h>

namespace vantorq {

std::filesystem::path UserDataFolder(const std::string& game) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", game.c_str()), &SDL_free);
    return folder ? folder.get() : game;
}

}  // namespace vantorq
