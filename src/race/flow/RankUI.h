#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vantorq {

class Animator;
class Canvas;
class Label;
class SplineProjector;

/// A place with its ordinal suffix, over a rival or on the player's screen.
class RankUI : public Component {
public:
    // Whichever is not set is looked for on the node and below it.
    Ref<Label> rankText;
    /// Holds the clips "rank-up" and "rank-down".
    Ref<Animator> anim;
    Ref<Canvas> canvas;
    bool animate = false;
    /// That of the car that the marker belongs to.
    Ref<SplineProjector> projector;

    void SetRank(int number);
    void SetActive(bool active);
    int GetCurrentRank() const { return currentRank_; }
    int GetRank() const { return currentRank_; }
    /// The number with its suffix in small letters.
    static std::string Format(int number);
    static std::string_view GetSuffix(int number);

private:
    void FindPieces();

    int currentRank_ = 1;
};

}  // namespace vantorq
