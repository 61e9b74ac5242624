#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The stored clock of a part-purchase video offer: it stops when the offer comes up, and then starts afresh.
class ModAdManager : public Component {
public:
    static inline Ref<ModAdManager> instance;

    void ADTrigger() { timeFlow_ = false; }
    /// Restarts a stopped clock from now.
    void Repeat();

private:
    void Awake() override;
    void Start() override;

    bool timeFlow_ = true;
};

}  // namespace vantorq
