#pragma once

#include <vector>

#include "playtest/players/Mechanic.h"
#include "playtest/players/RaceDriver.h"

namespace vantorq {

/// What it took to reach a level.
struct Journey {
    int level = 0;
    double seconds = 0;
    /// The part of that time in which the player was short of money.
    double waited = 0;
    /// The catalogue number of the car driven at the end.
    int car = 0;
    std::vector<RaceReport> races;
};

/// Plays the whole game as a sensible player would. Of the videos it watches only those that unlock a kind of part.
class Autoplayer {
public:
    /// It races once the rating is `dares` or easier, and asks for one rating more after each loss.
    explicit Autoplayer(Playtest& game, GameDifficulty dares = GameDifficulty::Easy)
        : game_(game), mechanic_(game), dares_(dares) {}

    /// Until the merge screen of that level stands free of panels and hints. Throws when it gets nowhere for too long.
    Journey PlayTo(int level);
    /// From where PlayTo left the game, plays on until a race has begun, and no further: it races at the first chance,
    /// whatever the rating. Throws when no race begins for too long.
    void PlayToRace();

private:
    void Act(const View& view, bool mayRace);
    bool LeaveDeveloperPanel(const View& view);
    bool LeavePanel(const View& view);
    bool LearnSkill(const View& view);
    void ChooseCar();
    bool Collect(const View& view);
    bool IsReadyToRace() const;
    void PlayMergeScreen(const View& view, bool mayRace);
    /// Taps the first of these that can be pressed.
    bool Press(const View& view, std::initializer_list<std::string_view> buttons);

    Playtest& game_;
    Mechanic mechanic_;
    GameDifficulty dares_;
    Journey journey_;
    bool isShortOfMoney_ = false;
    bool isInAHurry_ = false;
};

}  // namespace vantorq
