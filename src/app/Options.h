#pragma once

#include <cstdint>

#include "frame/shared/LaunchOptions.h"

namespace vantorq {

inline constexpr const char* kGameTitle = "Vantorq";

struct Options {
    LaunchOptions launch;
    int width = 540;
    int height = 960;
    uint64_t seed = 1;
    /// Of a run that keeps its own time.
    int framesPerSecond = 60;
};

enum class Program {
    Game,
    /// Takes a seed and a frame rate as well, and must be told its data folder.
    Playtest,
};

/// Prints the usage and ends the process on --help or on an option that it does not know.
Options ParseOptions(Program program, int argc, char** argv);

}  // namespace vantorq
