/*
 * Builds the world ranking screen: a column of rival rows with the player's row at the bottom, all
 * driven by a LeaderboardUI on the canvas root. AddRow lays out one row, and AddRows decides who
 * owns it and which background shows first. Rivals go into Slots from the bottom up, while the
 * player's row is kept apart in PlayerRankSlot. Names and flags to draw from are taken from
 * MetaTables.
 */
#include "content/kit/Kit.h"
#include "content/kit/SortOrder.h"
#include "content/panels/Ornaments.h"
#include "content/panels/meta/MetaPanels.h"
#include "content/templates/meta/MetaTables.h"
#include "meta/ranking/LeaderboardUI.h"
#include "meta/ranking/RankSlot.h"

namespace vantorq {
namespace {

constexpr int kRivalCount = 5;
constexpr Vec2 kRowSize{1100, 220};
/// Leaves room for the player's row to grow.
constexpr float kListScale = 0.78f;

/// `place` counts rows from the bottom. The row has colour `first` until first place changes hands, then `second`.
RankSlot& AddRow(Node& list, int place, Color first, Color second) {
    // Centres the six rows on the list. Place 0 is 2.5 spacings below the middle and place 5 is
    // 2.5 above it; the float divisor keeps that half.
    const float y = (static_cast<float>(place) - kRivalCount / 2.f) * RankSlot::kSpacing;
    RankSlot& slot = kit::AddGroup(list, "Row", kit::Center(0, y, kRowSize.x, kRowSize.y)).Add<RankSlot>();
    slot.FirstBG = kit::AddCard(slot, kit::Fill(), first);
    slot.SecondBG = kit::AddCard(slot, kit::Fill(), second);

    Image& well = kit::AddWell(slot, kit::Left(26, 5, 220, 150), palette::kGlass);
    slot.RankText = kit::AddLabel(well, kit::Fill(14), "", 72);
    slot.RankImage = kit::AddIcon(well, kit::Sized(150, 150), "crown").node();
    // The crown and the "2" share the well with the rank text, so both start at scale 0 and stay
    // out of sight until they are scaled up.
    slot.RankImage->SetScale(0);
    slot.SecondRankImage = kit::AddLabel(well, kit::Fill(14), "2", 96, palette::kPale).node();
    slot.SecondRankImage->SetScale(0);

    slot.FlagImage = kit::AddPicture(slot, kit::Left(274, 5, 144, 108), {});
    slot.NameText = kit::AddLabel(slot, kit::TopLeft(446, 26, 620, 90), "", 72, kWhite, Align::Left);
    slot.NameText->style.richText = false;
    kit::AddIcon(slot, kit::BottomLeft(446, 34, 64, 64), "trophy");
    slot.ScoreText = kit::AddLabel(slot, kit::BottomLeft(522, 32, 500, 66), "", 58, palette::kGold, Align::Left);
    return slot;
}

void AddRows(LeaderboardUI& board) {
    Node& list = kit::AddGroup(board, "Rows", kit::Center(0, -50, kRowSize.x, 0));
    // Scales the rows and their spacing together: a row 1100 wide takes up 858 on the canvas.
    list.SetScale(kListScale);
    for (int place = 1; place <= kRivalCount; ++place) {
        RankSlot& rival = AddRow(list, place, palette::kOrange, palette::kCard);
        rival.FirstBG->SetAlpha(0);
        // The order matters, because the last rival added is the top row and is reached below
        // through back().
        board.Slots.push_back(rival);
    }
    // Who the top row is when it holds rank 1.
    board.Slots.back()->NameText->SetText("The Roadmaster");
    board.Slots.back()->FlagImage->sprite = Sprite("flags/mc.png");

    RankSlot& player = AddRow(list, 0, palette::kGreen.Shaded(0.9f), palette::kOrange);
    player.type = RankSlot::Type::Player;
    // The second card lies over the first, so it has to be transparent for the player's green to
    // show at the start.
    player.SecondBG->SetAlpha(0);
    board.PlayerRankSlot = player;
    board.PlayerScoreText = player.ScoreText;
}

}  // namespace

Node& MakeLeaderboard() {
    Node& root = kit::MakeCanvas("Leaderboard", SortOrder::kFullScreen);
    LeaderboardUI& board = root.Add<LeaderboardUI>();
    board.Names = MetaTables::Get().rivalNames;
    board.Flags = MetaTables::Get().flags;

    kit::AddBackdrop(root);
    AddChequeredBands(root);
    kit::AddTitle(root, kit::Center(0, 746, 800, 146), "WORLD RANKING");
    board.PtsText = kit::AddLabel(root, kit::Center(0, 606, 700, 100), "", 84, palette::kGold);
    kit::Pulse(*board.PtsText);
    AddRows(board);
    // This has to remain the screen's one Button, as the header promises. It gets no listener
    // here.
    kit::AddButton(root, "continue", kit::Center(0, -780, 600, 170), palette::kGreen, "CONTINUE");
    return root;
}

}  // namespace vantorq
