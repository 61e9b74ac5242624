#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// A speed that floats away and fades.
class MPHeffect : public Component {
public:
    Ref<Label> text;

    void ActiveOPS(int mphValue);
};

}  // namespace vantorq
