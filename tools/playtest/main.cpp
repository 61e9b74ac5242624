#include <iostream>
#include <optional>

#include "playtest/commands/Interpreter.h"

int main(int argc, char** argv) {
    using namespace vantorq;
    std::optional<Playtest> game(std::in_place, ParseOptions(Program::Playtest, argc, argv));
    const bool askedToQuit = Interpreter(*game).Serve(std::cin, std::cout);
    // A script may read the store as soon as it has this answer, so the game saves first.
    game.reset();
    if (askedToQuit) std::cout << "{}" << std::endl;
}
