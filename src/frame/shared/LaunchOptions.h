#pragma once

#include <filesystem>

namespace vantorq {

/// What the command line chose. Set once, before the first scene loads.
struct LaunchOptions {
    /// Where progress is kept.
    std::filesystem::path dataFolder;
    bool developerTools = false;
    /// No rewarded video is ever ready.
    bool noAds = false;

    static LaunchOptions& Current();
};

}  // namespace vantorq
