/*
 * Writes the distance, then measures the new digits to put the sign at their lower right corner.
 */
#include "screens/hud/ScoreText.h"

#include "engine/ui/Label.h"

namespace vantorq {

void ScoreText::UpdateScore(int score) {
    Label& label = *node().Get<Label>();
    label.SetText(std::to_string(score));
    const Rect digits = label.TextArea();
    meterSign->SetPosition(node().TransformPoint({digits.max.x, digits.min.y, 0}));
}

}  // namespace vantorq
