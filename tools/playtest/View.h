#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "frame/shared/MergeType.h"

namespace vantorq {

/// What a player could see just now. Points are window pixels from the top left; a thing's is its centre.
struct View {
    struct Text {
        std::string text;
        Vec2 at;
        Vec2 size;
    };

    struct Button {
        std::string name;
        bool enabled = true;
        Vec2 at;
        Vec2 size;
    };

    struct Slot {
        enum class Kind { Cell, Car, Reward };

        std::string id;
        Kind kind = Kind::Cell;
        MergeType type = MergeType::None;
        int level = 0;
        bool locked = false;
        Vec2 at;
    };

    struct Car {
        Vec2 at;
        float speed = 0;
        double progress = 0;
        int rank = 0;
    };

    enum class Phase { None, Merge, Race, End };

    static View Take();
    static Phase CurrentPhase();

    /// One that a press would reach, enabled or not.
    const Button* FindButton(std::string_view name) const;
    bool CanPress(std::string_view name) const;
    const Slot* FindSlot(std::string_view id) const;
    /// Whether some text contains `words`.
    bool Shows(std::string_view words) const;

    int scene = 0;
    Phase phase = Phase::None;
    float timeScale = 1;
    int errors = 0;
    std::vector<Text> texts;
    std::vector<Button> buttons;
    std::vector<Slot> slots;
    std::optional<Vec2> hand;
    std::optional<Car> car;
};

/// From the engine's screen points, which have y up, to window pixels, and back.
Vec2 FlipY(Vec2 point);

}  // namespace vantorq
