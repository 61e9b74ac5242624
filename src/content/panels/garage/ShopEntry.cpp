/*
 * Builds one entry of the shop's list, a pressable card with its own buy button inside.
 * PurchasableItem on the root and PurchasableItemButton on the button receive the widgets, and the
 * first holds the second. AddCatalogue hands the function itself over as a prefab, so it has to
 * return a fresh node on each call.
 */
#include "content/kit/Kit.h"
#include "content/panels/garage/GaragePanels.h"
#include "meta/shop/PurchasableItem.h"
#include "meta/shop/PurchasableItemButton.h"

namespace vantorq {

using namespace kit;

Node& MakeShopEntry() {
    Node& root = Node::Create("Entry");
    UiRect::Of(root).Place(Sized(324, 356));
    PurchasableItem& item = root.Add<PurchasableItem>();
    MakePressable(root, "Entry");

    Image& card = AddCard(root, Fill());
    Image& frame = AddBox(card, Fill(-7), palette::kGold);
    frame.shape = {.radius = 41, .border = 11, .hollow = true};
    item.highlightFrame = frame.node();
    item.itemText = AddLabel(card, TopBand(12, 50, 20), "", 42);
    item.icon = AddPicture(card, Top(0, 50, 280, 172), {});
    item.stat = AddLabel(card, BottomBand(114, 34, 20), "", 30);

    Button& button = AddButton(card, "Button", BottomBand(18, 96, 16), palette::kGreen, "BUY");
    PurchasableItemButton& buy = button.node().Add<PurchasableItemButton>();
    // Turns off the button's own greying; AddCatalogue gives ShopManager separate colours for
    // owned, available and unavailable.
    button.greysOut = false;
    buy.button = button;
    buy.buttonText = LabelOf(button);
    // The cost takes up 18 to 110 from the right edge, and the icon starts at 110, so widening one
    // means moving the other.
    buy.costText = AddLabel(button, Right(18, 4, 92, 60), "", 42);
    buy.lockIcon = AddIcon(button, Right(110, 4, 50, 50), "gem");
    item.button = buy;
    return root;
}

}  // namespace vantorq
