#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class Image;
class Label;

/// One row of the leaderboard.
class RankSlot : public Component {
public:
    /// `TopRival` holds rank 1, and wears a badge in place of a number.
    enum class Type { Other, Player, TopRival };

    /// From one row to the next, in canvas units.
    static constexpr float kSpacing = 250;

    Type type = Type::Other;
    int Score = 0;
    int Rank = 0;

    Ref<Image> FlagImage;
    /// The crown, and the badge of second place.
    Ref<Node> RankImage, SecondRankImage;
    /// Cross-faded when first place changes hands.
    Ref<Image> FirstBG, SecondBG;
    Ref<Label> NameText, ScoreText, RankText;

    /// The player's row takes only the flag; the rest is the player's own.
    void ChangeOP(const Sprite& flag, const std::string& name, int rank);
    void BigSizeOP();
    void DefaultSizeOP();
    /// The player has passed this row: it moves one place down.
    void DownActiveOP();
    /// Moves the player's row to `pos` and gives it that rank.
    void ToPosOP(Vec2 pos, int rank);

private:
    void CrossFadeBackgrounds();
};

}  // namespace vantorq
