/*
 * Works out where a flying sprite belongs at each frame and lends out the sprites. A ScreenSpot
 * keeps its offsets in canvas units, and Pixels turns them back into pixels with the scale of the
 * moment.
 */
#include "frame/economy/EarnedMoneySprite.h"

#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

namespace {

Vec2 ScreenCenter() {
    return Screen::Size() / 2.f;
}

}  // namespace

ScreenSpot ScreenSpot::At(Vec3 pixels) {
    ScreenSpot spot;
    // At scale 2, a point 200 pixels right of the centre is kept as 100 units; at scale 3 it comes
    // back as 300 pixels.
    spot.fromCenter_ = (Vec2(pixels) - ScreenCenter()) / Canvas::ScaleFactor();
    return spot;
}

ScreenSpot ScreenSpot::On(Node& node) {
    ScreenSpot spot = At(node.Position());
    spot.node_ = node;
    return spot;
}

ScreenSpot ScreenSpot::Shifted(Vec2 units) const {
    ScreenSpot spot = *this;
    spot.shift_ += units;
    return spot;
}

Vec3 ScreenSpot::Pixels() const {
    const float scale = Canvas::ScaleFactor();
    const Vec2 base = node_ ? Vec2(node_->Position()) : ScreenCenter() + fromCenter_ * scale;
    return {base + shift_ * scale, 0};
}

void EarnedMoneySprite::Fly(const ScreenSpot& from, const ScreenSpot& to, float progress) {
    const Vec2 point =
        Lerp(from.Pixels(), to.Pixels(), CurveManager::GetCurve(CurveType::Logarithmic).Evaluate(progress));
    node().SetPosition({point, 0});
}

// Being switched off is the only sign that a sprite is free, so whoever takes one must deactivate
// it when done. With none free, the pool grows by one.
EarnedMoneySprite& SpritePool::Take() {
    for (EarnedMoneySprite* sprite : sprites_) {
        if (sprite->node().IsActive()) continue;
        sprite->node().SetActive(true);
        return *sprite;
    }
    return *sprites_.emplace_back(Instantiate(make, parent).Get<EarnedMoneySprite>());
}

ScreenSpot SpritePool::Scattered(const ScreenSpot& spot) const {
    const float reach = scatter / 2;
    const float x = Random::Range(-reach, reach);  // Drawn first, so that a seed replays as before.
    return spot.Shifted({x, Random::Range(-reach, reach)});
}

}  // namespace vantorq
