#include "frame/economy/EarnedMoneySprite.h"

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "frame/shared/CurveManager.h"

namespace vantorq {

void EarnedMoneySprite::Fly(Vec3 from, Vec3 to, float progress) {
    const Vec2 point = Lerp(from, to, CurveManager::GetCurve(CurveType::Logarithmic).Evaluate(progress));
    node().SetPosition({point, 0});
}

EarnedMoneySprite& SpritePool::Take() {
    for (EarnedMoneySprite* sprite : sprites_) {
        if (sprite->node().IsActive()) continue;
        sprite->node().SetActive(true);
        return *sprite;
    }
    return *sprites_.emplace_back(Instantiate(make, parent).Get<EarnedMoneySprite>());
}

Vec3 SpritePool::Scattered(Vec3 point) const {
    const float reach = scatter * Canvas::ScaleFactor() / 2;
    return point + Vec3{Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
}

}  // namespace vantorq
