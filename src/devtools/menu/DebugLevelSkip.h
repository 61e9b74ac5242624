#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

class Label;

/// Chooses a level to jump to when the developer menu closes.
class DebugLevelSkip : public Component {
public:
    Ref<Label> skipText;

    void Init();
    void ModifySkipLevelCount(int step);
    bool HasChanged() const;
    /// Marks the levels before the chosen one as played and those after it as not, and loads it.
    void Apply();

private:
    void RewriteLevelRecords() const;

    int skipToLevel_ = 1;
};

}  // namespace vantorq
