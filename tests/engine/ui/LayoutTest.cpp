/*
 * Checks where interface pieces end up when screens change size, parents change or rows lose
 * children. Sizes and gaps are given in canvas units, 1080 to the width of the screen, while
 * PixelOf and ScreenRect answer in pixels; on a screen 540 wide one unit is half a pixel. Changes
 * to a piece itself show at once, but a new screen size or a row's new arrangement is read after a
 * frame.
 */
#include "UiTest.h"
#include "engine/platform/Screen.h"

namespace vantorq {
namespace {

using namespace kit;
using LayoutTest = UiTest;

TEST_F(LayoutTest, PiecesKeepTheirGapToTheEdgeOnEveryScreen) {
    Node& corner = AddGroup(*root, "Corner", TopRight(20, 40, 200, 100));
    Node& band = AddGroup(AddGroup(*root, "Outer", BottomBand(0, 400)), "Inner", Fill(40));
    for (const Vec2& screen : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{1080, 2340}}) {
        Screen::SetSize(screen);
        RunFrames();
        const float unit = screen.x / 1080;
        // On the 540 by 960 screen the unit is 0.5, so the piece runs from (430, 890) to (530,
        // 940).
        EXPECT_EQ(UiRect::Of(corner).ScreenRect(),
                  (Rect{screen - Vec2{220, 140} * unit, screen - Vec2{20, 40} * unit}));
        EXPECT_EQ(UiRect::Of(band).Size(), Vec2(1000, 320));
    }
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsFollowEachOtherAtOnce) {
    UiRect& rect = UiRect::Of(AddGroup(*root, "Piece", BottomLeft(0, 0, 100, 100)));
    rect.SetAnchoredPosition({200, 400});
    EXPECT_EQ(PixelOf(rect), Vec2(100, 200));
    rect.node().SetPosition({30, 60, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(60, 120));
}

TEST_F(LayoutTest, ATemplateHangsOnItsAnchorsWhereAMovedPieceStaysPut) {
    Node& made = Node::Create("Template");
    UiRect::Of(made).Place(TopLeft(0, 0, 100, 100));
    root->Attach(made);
    // The middle of a 100 by 100 piece is 50 units from both edges, or 25 pixels: (25, 960 - 25).
    // Attach keeps the anchored place, whereas SetParent below keeps the place on the screen.
    EXPECT_EQ(PixelOf(made), Vec2(25, 935));

    made.SetParent(&AddGroup(*root, "Elsewhere", Bottom(0, 0, 300, 300)));
    EXPECT_EQ(PixelOf(made), Vec2(25, 935));
}

TEST_F(LayoutTest, APiecePutBesideASiblingStaysBesideItOnALongerScreenOnceAnchoredLikeIt) {
    UiRect& card = UiRect::Of(AddGroup(*root, "Card", Bottom(300, 400, 200, 300)));
    UiRect& beside = UiRect::Of(AddGroup(*root, "Beside", Sized(100, 50)));
    UiRect& left = UiRect::Of(AddGroup(*root, "Left", Sized(100, 50)));
    for (UiRect* piece : {&beside, &left}) piece->node().SetPosition(card.node().Position() - Vec3(0, 100, 0));
    beside.AnchorLike(card);
    EXPECT_EQ(PixelOf(beside), PixelOf(card) - Vec2(0, 100));
    EXPECT_EQ(beside.Size(), Vec2(100, 50));

    Screen::SetSize({540, 1260});
    RunFrames();
    EXPECT_EQ(PixelOf(beside), PixelOf(card) - Vec2(0, 100));
    EXPECT_EQ(beside.Size(), Vec2(100, 50));
    // The screen grew by 300 at the same width. The card hangs on the bottom edge and stays, while
    // this piece hangs on the middle and rises by 150, from 100 below the card to 50 above it.
    EXPECT_EQ(PixelOf(left).y, PixelOf(card).y + 50);
}

TEST_F(LayoutTest, ARowClosesUpWhenAChildIsHidden) {
    Node& row = AddRow(*root, Sized(1000, 100), 20);
    for (int i = 0; i < 3; ++i) AddGroup(row, "Item", Sized(100, 100));
    RunFrames();
    // Three items of 100 with two gaps of 20 make 340, so the first one's middle is at -170 + 50.
    // With two items the row is 220 wide and the middles are at -60 and 60.
    EXPECT_EQ(row.Child(0).LocalPosition().x, -120);
    row.Child(1).SetActive(false);
    RunFrames();
    EXPECT_EQ(row.Child(0).LocalPosition().x, -60);
    EXPECT_EQ(row.Child(2).LocalPosition().x, 60);
}

TEST_F(LayoutTest, AChildThatReplacesADestroyedOneIsPlacedWhereverItsMemoryLies) {
    Node& row = AddRow(*root, Sized(1000, 100), 20);
    AddGroup(row, "Staying", Sized(100, 100));
    // A new child may be given the address of the one just destroyed, and the row has two children
    // in either round. A row that told changes by address or count alone would leave the newcomer
    // unplaced, at 0.
    for (int round = 0; round < 10; ++round) {
        Node& item = AddGroup(row, "Passing", Sized(100, 100));
        item.Destroy();
        float placedAt = 0;
        // The place is read within the frame, because the item is gone once the frame ends.
        engine.RunFrame(kFrame, [&] { placedAt = item.LocalPosition().x; });
        EXPECT_EQ(placedAt, 60);
    }
}

}  // namespace
}  // namespace vantorq
