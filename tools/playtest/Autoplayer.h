#pragma once

#include <vector>

#include "playtest/Mechanic.h"
#include "playtest/RaceDriver.h"

namespace vantorq {

/// What it took to reach a level.
struct Journey {
    int level = 0;
    double seconds = 0;
    std::vector<RaceReport> races;
};

/// Plays the whole game as a sensible player would. Of the videos it watches only those that unlock a kind of part.
class Autoplayer {
public:
    explicit Autoplayer(Playtest& game) : game_(game), mechanic_(game) {}

    /// Until the merge screen of that level stands free of panels and hints. Throws when it gets nowhere for too long.
    Journey PlayTo(int level);

private:
    void Act(const View& view, bool mayRace);
    bool LeavePanel(const View& view);
    void ChooseCar();
    void PlayMergeScreen(const View& view, bool mayRace);
    /// Taps the first of these that can be pressed.
    bool Press(const View& view, std::initializer_list<std::string_view> buttons);

    Playtest& game_;
    Mechanic mechanic_;
    std::vector<RaceReport> races_;
};

}  // namespace vantorq
