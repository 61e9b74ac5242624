/*
 * Turns the command line into one Options value. Flags write straight into the struct, whose
 * defaults stand where none is given, while the folder and the size go through locals that are
 * copied over once parsing has succeeded.
 */
#include "app/Options.h"

#include <cstdlib>
#include <random>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/platform/UserDataFolder.h"

namespace vantorq {
namespace {

constexpr int kSmallestSide = 100, kLargestSide = 8192;

}  // namespace

Options ParseOptions(Program program, int argc, char** argv) {
    Options options;
    std::string dataFolder;
    // Starts from the defaults, so both elements exist even without --size.
    std::vector<int> size{options.width, options.height};

    CLI::App parser(program == Program::Game ? "Merge parts, build a car, win the race."
                                             : "Plays the game by commands, one a line.");
    parser.failure_message(CLI::FailureMessage::help);
    parser.add_option("--data-dir", dataFolder, "Where progress is kept")->required(program == Program::Playtest);
    parser.add_option("--size", size, "The window's size, such as 540x960")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kSmallestSide, kLargestSide));
    parser.add_flag("--dev", options.launch.developerTools, "Switch the developer tools on");
    parser.add_flag("--no-ads", options.launch.noAds, "No rewarded video is ever ready");
    if (program == Program::Playtest) {
        parser.add_option("--seed", options.seed, "Of the random generator");
        parser.add_option("--fps", options.framesPerSecond, "Frames to a second")->check(CLI::Range(10, 1000));
    } else {
        // The game draws a seed at each launch, while a playtest keeps the default of 1 unless
        // told otherwise, so the same command line gives it the same seed.
        options.seed = std::random_device{}();
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help by an exception too; exit() prints the text and returns the process
        // code, 0 for help.
        std::exit(parser.exit(error));
    }
    options.launch.dataFolder = dataFolder.empty() ? UserDataFolder(kGameTitle) : std::filesystem::path(dataFolder);
    options.width = size[0];
    options.height = size[1];
    return options;
}

}  // namespace vantorq
