/*
 * Shows a place as text and plays a clip when it changes, looking up its label, animator and
 * canvas on first use.
 */
#include "race/flow/RankUI.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace vantorq {

void RankUI::FindPieces() {
    if (!rankText) rankText = node().GetInChildren<Label>(Search::IncludeInactive);
    if (!anim) anim = node().GetInChildren<Animator>(Search::IncludeInactive);
    if (!canvas) canvas = node().GetInChildren<Canvas>(Search::IncludeInactive);
}

void RankUI::SetRank(int number) {
    const int old = std::exchange(currentRank_, number);
    // A new marker counts as place 1, so a first call with 1 leaves the label untouched.
    if (number == old) return;
    FindPieces();
    rankText->SetText(Format(number));
    // A smaller number is a better place, so going from 3 to 2 plays "rank-up".
    if (animate) anim->Restart(number < old ? "rank-up" : "rank-down");
}

void RankUI::SetActive(bool active) {
    FindPieces();
    canvas->SetEnabled(active);
}

std::string RankUI::Format(int number) {
    return fmt::format("{}<size=-50>{}</size>", number, GetSuffix(number));
}

std::string_view RankUI::GetSuffix(int number) {
    // Catches 10 to 19 in every hundred before the last digit is looked at: for 112, 112 / 10 is
    // 11 and 11 % 10 is 1, so it gets "th" and not "nd".
    if (number / 10 % 10 == 1) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace vantorq
