#include "playtest/commands/Interpreter.h"

#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "playtest/commands/Answers.h"
#include "playtest/players/RaceDriver.h"

namespace vantorq {
namespace {

constexpr float kLongestRun = 1e6f;
constexpr double kLongestClockShift = 1e10;
constexpr int kHighestLevel = 10000;
constexpr float kFarthestPoint = 1e6f;
/// Seconds that "click" and "expect" wait.
constexpr float kPatience = 20;

}  // namespace

/// The words of a line after its command.
class Interpreter::Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string Word() {
        std::string word;
        words_ >> word;
        return word;
    }

    std::string Rest() {
        std::string rest;
        if (!std::getline(words_ >> std::ws, rest)) throw PlayError("a text is missing");
        return rest;
    }

    double Number(double least, double most) {
        double number = 0;
        if (!(words_ >> number)) throw PlayError("a number is missing");
        if (number < least || number > most) throw PlayError("a number is out of range");
        return number;
    }

    float Seconds() { return static_cast<float>(Number(0, kLongestRun)); }
    Vec2 Point() { return Vec2{Number(-kFarthestPoint, kFarthestPoint), Number(-kFarthestPoint, kFarthestPoint)}; }

private:
    std::istringstream words_;
};

bool Interpreter::Serve(std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        if (command.empty() || command.starts_with('#')) continue;
        if (command == "quit") return true;

        Json answer;
        try {
            answer = Execute(command, arguments);
        } catch (const std::exception& failure) {
            answer = {{"error", failure.what()}};
        }
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return false;
}

Json Interpreter::Execute(const std::string& command, Arguments& arguments) {
    if (command == "see") return ToJson(game_.See());
    if (command == "prefs") return Json::parse(game_.Preferences());
    if (command == "shot") return ToJson(game_.Shoot(arguments.Rest()));
    if (command == "drive") return ToJson(RaceDriver(game_).Drive());
    if (command == "autoplay") return Autoplay(arguments);
    if (command == "monkey") return {{"actions", monkey_.Play(arguments.Seconds())}};

    if (command == "run") {
        game_.Run(arguments.Seconds());
    } else if (command == "clock") {
        game_.ShiftClock(arguments.Number(-kLongestClockShift, kLongestClockShift));
    } else if (command == "resize") {
        const Vec2 size = glm::clamp(arguments.Point(), 100.f, 8192.f);
        game_.Resize(ToInt(size.x), ToInt(size.y));
    } else if (command == "expect") {
        Expect(arguments);
    } else if (!Touch(command, arguments)) {
        throw PlayError("unknown command \"" + command + "\"");
    }
    return Json::object();
}

Json Interpreter::Autoplay(Arguments& arguments) {
    const int level = ToInt(arguments.Number(1, kHighestLevel));
    const std::string rating = arguments.Word();
    const auto dares = rating.empty() ? GameDifficulty::Easy : EnumFromName<GameDifficulty>(rating);
    if (!dares) throw PlayError("unknown rating \"" + rating + "\"");
    return ToJson(Autoplayer(game_, *dares).PlayTo(level));
}

/// False for a command that is not one of the finger's or the keyboard's.
bool Interpreter::Touch(const std::string& command, Arguments& arguments) {
    if (command == "press") {
        game_.Press(arguments.Point());
    } else if (command == "move") {
        game_.Move(arguments.Point());
    } else if (command == "release") {
        game_.Release();
    } else if (command == "tap") {
        game_.Tap(arguments.Point());
    } else if (command == "drag") {
        const Vec2 from = arguments.Point();
        game_.Drag(from, arguments.Point());
    } else if (command == "click") {
        game_.ClickWhenReady(arguments.Rest(), kPatience);
    } else if (command == "type") {
        game_.Type(arguments.Rest());
    } else if (command == "key") {
        game_.Key(arguments.Rest());
    } else {
        return false;
    }
    return true;
}

void Interpreter::Expect(Arguments& arguments) {
    const std::string kind = arguments.Word();
    const std::string wanted = arguments.Rest();
    const auto holds = [&] {
        const View view = game_.See();
        if (kind == "text") return view.Shows(wanted);
        if (kind == "button") return view.CanPress(wanted);
        if (kind == "phase") return ToJson(view.phase) == wanted;
        throw PlayError("expect takes text, button or phase");
    };
    if (!game_.RunUntil(holds, kPatience)) throw PlayError("the " + kind + " \"" + wanted + "\" did not come");
}

}  // namespace vantorq
