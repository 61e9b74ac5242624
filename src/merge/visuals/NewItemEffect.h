#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The label that springs up over a part the first time a merge reaches its level.
class NewItemEffect : public Component {
public:
    /// Begins at no size.
    Ref<Node> newText;

    /// Follows the part from outside its tree, and so does not pop with it.
    void ActiveOP(Node& target);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Node> target_;
};

}  // namespace vantorq
