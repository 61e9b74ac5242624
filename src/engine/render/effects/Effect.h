#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class SpriteBatch;

/// Base of whatever is drawn as soft, unlit sprites and ribbons. All that a camera sees of them share two draws.
class Effect : public Component {
public:
    /// Effects on the ground are drawn before see-through meshes, the others after.
    virtual bool LiesOnGround() const { return false; }
    virtual void Draw(SpriteBatch& batch) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantorq
