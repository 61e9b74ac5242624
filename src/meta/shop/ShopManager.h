#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Button;

/// The car shop's tabs, one for each tier, and the colours of its entries.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> instance;
    /// The tint of whatever cannot be had yet.
    static constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

    /// The faces of the entries' buttons, and of the tabs.
    Color ownedButton, availableButton, unavailableButton;
    Color selectedTab, idleTab;
    /// For texts.
    Color greyColor, greenColor;
    /// A page of cars for each tier, and a countdown page for each tier but the first.
    std::vector<Ref<Node>> shopTabs, timerTabs;
    /// Each on a node with its Image.
    std::vector<Ref<Button>> tabButtons;

    /// The index counts among the countdown pages or among the car pages.
    void OnTabSelected(int index, bool isTabTimer);
    bool IsTabOpen(int index) const;
    Node& GetTabButton(int index) const;
    void SetScrollFreeze(bool freeze);

private:
    void Awake() override { instance = this; }
};

}  // namespace vantorq
