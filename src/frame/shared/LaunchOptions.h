#pragma once

#include <filesystem>
#include <string_view>

namespace vantorq {

/// What the command line chose. Set once, before the first scene loads.
struct LaunchOptions {
    /// Where progress is kept.
    std::filesystem::path dataFolder;
    bool developerTools = false;
    /// No rewarded video is ever ready.
    bool noAds = false;

    static LaunchOptions& Current();

    /// A file in the data folder; an empty path when there is no folder.
    std::filesystem::path DataFile(std::string_view name) const { return dataFolder.empty() ? "" : dataFolder / name; }
};

}  // namespace vantorq
