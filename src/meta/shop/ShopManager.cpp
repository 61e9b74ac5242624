/*
 * Switches between the car pages and the countdown pages so that at most one of them is open, and
 * lights the matching tab button.
 */
#include "meta/shop/ShopManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"

namespace vantorq {

void ShopManager::OnTabSelected(int index, bool isTabTimer) {
    for (int i = 0; i < std::ssize(timerTabs); ++i) timerTabs[i]->SetActive(isTabTimer && i == index);
    // Countdown pages start at the second tier, so countdown page 1 belongs to tab button 2.
    const int selectedButton = isTabTimer ? index + 1 : index;
    for (int i = 0; i < std::ssize(shopTabs); ++i) {
        shopTabs[i]->SetActive(!isTabTimer && i == index);
        GetTabButton(i).Get<Image>()->color = i == selectedButton ? selectedTab : idleTab;
    }
}

bool ShopManager::IsTabOpen(int index) const {
    return index >= 0 && index < std::ssize(shopTabs) && shopTabs[index]->IsActiveInHierarchy();
}

// Throws for an index out of range, so there must be a button for each car page.
Node& ShopManager::GetTabButton(int index) const {
    return tabButtons.at(index)->node();
}

void ShopManager::SetScrollFreeze(bool freeze) {
    for (const Node* page : shopTabs) {
        if (ScrollView* view = page->GetInChildren<ScrollView>()) view->SetEnabled(!freeze);
    }
}

}  // namespace vantorq
