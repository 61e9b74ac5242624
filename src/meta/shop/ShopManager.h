#pragma once

#include "engine/scene/Component.h"

namespace vantorq {

/// The car shop's tabs, one for each tier.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> instance;

    bool IsTabOpen(int index) const;
    Node& GetTabButton(int index) const;
    void SetScrollFreeze(bool freeze);
};

}  // namespace vantorq
