#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// A coin or gem that flies across the screen with its amount.
class EarnedMoneySprite : public Component {
public:
    Ref<Label> text;

    /// Seconds from source to target.
    static constexpr float kFlightTime = 0.7f;

    /// Places it `progress` (0..1) of the flight time along the way: fast at first, then settling.
    void Fly(Vec3 from, Vec3 to, float progress);
};

/// Flying sprites, made as they are needed and used again once they are switched off.
class SpritePool {
public:
    /// Its root carries an EarnedMoneySprite.
    Template make;
    Ref<Node> parent;
    /// The width, in canvas units, over which scattered sprites start.
    float scatter = 1;

    /// An active sprite.
    EarnedMoneySprite& Take();
    /// A screen point at random around the given one.
    Vec3 Scattered(Vec3 point) const;

private:
    std::vector<Ref<EarnedMoneySprite>> sprites_;
};

}  // namespace vantorq
