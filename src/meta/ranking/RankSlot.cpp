/*
 * Fills a leaderboard row according to its type and animates the change of places. When the player
 * overtakes, the passed rows slide down through DownActiveOP while the player's row moves up
 * through ToPosOP, both over the same time. The player's row is enlarged beforehand and returns to
 * normal size once it lands. If first place changes hands, the crown and the backgrounds change on
 * both rows.
 */
#include "meta/ranking/RankSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "frame/store/PreferenceManager.h"

namespace vantorq {
namespace {

constexpr int kTopScore = 998600;
constexpr int kScorePerRank = 100;
constexpr float kMoveSeconds = 1;
constexpr float kSizeSeconds = 0.5f;
constexpr float kBigScale = 1.2f;

}  // namespace

void RankSlot::ChangeOP(const Sprite& flag, const std::string& name, int rank) {
    const bool isPlayer = type == Type::Player;
    Rank = isPlayer ? PreferenceManager::GetPlayerRank() : rank;
    if (type == Type::TopRival) {
        // The champion's name and flag are the row's own.
        Score = kTopScore;
        RankImage->SetScale(1);
        RankText->node().SetActive(false);
        SecondBG->SetAlpha(0);
        FirstBG->SetAlpha(1);
    } else {
        // A rival's score follows from its rank, 100 points a place: rank 100 has 998600 - 10000 =
        // 988600. These are the scores that the player's is measured against.
        Score = isPlayer ? PreferenceManager::GetPlayerScore() : kTopScore - kScorePerRank * rank;
        NameText->SetText(isPlayer ? PreferenceManager::GetPlayerName() : name);
        RankText->SetText(std::to_string(Rank));
        FlagImage->sprite = flag;
        // Without a flag the image is switched off, so no blank box shows.
        FlagImage->SetEnabled(static_cast<bool>(flag));
    }
    ScoreText->SetText(std::to_string(Score));
}

void RankSlot::BigSizeOP() {
    Tween::Scale(node(), kBigScale, kSizeSeconds);
}

void RankSlot::DefaultSizeOP() {
    Tween::Scale(node(), 1, kSizeSeconds);
}

void RankSlot::DownActiveOP() {
    UiRect& rect = UiRect::Of(*this);
    // The target is one row spacing below the present position, which makes room for the player's
    // row.
    UiTween::Move(rect, rect.AnchoredPosition() - Vec2(0, kSpacing), kMoveSeconds);
    if (type == Type::TopRival) {
        // This row's number is hidden, so the change of badge is what shows its fall to second
        // place.
        Tween::Scale(*RankImage, 0, kMoveSeconds);
        Tween::Scale(*SecondRankImage, 1, kMoveSeconds);
        CrossFadeBackgrounds();
    } else {
        RankText->SetText(std::to_string(++Rank));
    }
}

void RankSlot::ToPosOP(Vec2 pos, int rank) {
    Rank = rank;
    // The row shrinks back only on arrival, so it stays enlarged while it passes the others.
    UiTween::Move(UiRect::Of(*this), pos, kMoveSeconds).OnComplete([this] { DefaultSizeOP(); });
    if (rank > 1) {
        RankText->SetText(std::to_string(rank));
        return;
    }
    // At rank 1 the crown takes the number's place, so the number shrinks away instead of being
    // rewritten.
    Tween::Scale(RankText->node(), 0, kSizeSeconds).SetEase(Ease::Flash);
    Tween::Scale(*RankImage, 1, kMoveSeconds).SetEase(Ease::OutElastic);
    CrossFadeBackgrounds();
}

void RankSlot::CrossFadeBackgrounds() {
    UiTween::Fade(*FirstBG, 0, kMoveSeconds);
    UiTween::Fade(*SecondBG, 1, kMoveSeconds);
}

}  // namespace vantorq
