#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "playtest/players/Monkey.h"

namespace vantorq {

/// Carries out the driver's commands (see docs/playtest.md), answering each with one line of JSON.
class Interpreter {
public:
    explicit Interpreter(Playtest& game) : game_(game), monkey_(game) {}

    /// Until "quit" or the end of the input. Blank lines and lines that begin with '#' get no answer.
    /// True after "quit", whose answer is left to the caller, since it must wait until the game has closed.
    bool Serve(std::istream& commands, std::ostream& answers);

private:
    class Arguments;

    nlohmann::ordered_json Execute(const std::string& command, Arguments& arguments);
    nlohmann::ordered_json Autoplay(Arguments& arguments);
    bool Touch(const std::string& command, Arguments& arguments);
    void Expect(Arguments& arguments);

    Playtest& game_;
    Monkey monkey_;
};

}  // namespace vantorq
