#pragma once

namespace vantorq {

class Button;
class Label;
class Node;
class PlayerExpManager;
class SpinManager;
class TimeEventRaceManager;

// Pieces of the merge screen's HUD. Each is added to a canvas.
void AddLevelMap(Node& hud);
void AddRankStrip(Node& hud);
void AddMoneyOffer(Node& hud);
/// The experience manager lives on `owner`, which stays active while its bar is hidden.
PlayerExpManager& AddExperience(Node& owner, Node& hud);

struct PrizeWheelPieces {
    SpinManager& manager;
    /// For the free-spin timer to write on.
    Label& buttonCountdown;
    Label& panelCountdown;
};
/// The wheel's button and its panel.
PrizeWheelPieces AddPrizeWheel(Node& hud);

// Whole screens, each on a canvas of its own.
Node& MakeSkillTree();
Node& MakeProfile();
/// It stays inactive until a race is won. Its one Button leads on to the next level.
Node& MakeLeaderboard();
/// It stays inactive until its button is pressed.
Node& MakeEventRace();
/// The way into the event race, for the screen of a won race.
Button& AddEventRaceButton(Node& resultScreen, TimeEventRaceManager& event);

}  // namespace vantorq
