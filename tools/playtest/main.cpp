#include <iostream>

#include "playtest/Interpreter.h"

int main(int argc, char** argv) {
    using namespace vantorq;
    Playtest game(ParseOptions(Program::Playtest, argc, argv));
    Interpreter(game).Serve(std::cin, std::cout);
}
