/*
 * Builds the text-bearing pieces of the interface, each handing back its Label so that a caller
 * can go on to change the words or the style. Title, pill and badge first create a backing image
 * and then lay a label inside it through AddLabel, the one place where text, colour and outline
 * are set.
 */
#include "content/kit/Kit.h"

namespace vantorq::kit {

Label& AddLabel(Parent parent, Placement at, std::string text, float size, Color color, Align align) {
    Label& label = AddGroup(parent, "Label", at).Add<Label>();
    label.SetText(std::move(text));
    label.color = color;
    // Large letters would drown in an outline that grew with them.
    constexpr float kWidestOutline = 10;
    // The outline is a share of the letter size: 0.11 up to a size of about 91, and less beyond
    // it. At size 200 it is 10 / 200 = 0.05.
    const float outline = std::min(0.11f, kWidestOutline / size);
    label.style = {
        .size = size, .align = align, .outline = outline, .shadow = 0.75f * outline, .outlineColor = palette::kInk};
    return label;
}

Label& AddParagraph(Parent parent, Placement at, std::string text, float size, Color color) {
    Label& label = AddLabel(parent, at, std::move(text), size, color);
    // Replaces the whole style, so the outline and shadow that AddLabel chose are dropped.
    label.style = {.size = size, .wrap = true};
    return label;
}

Label& AddTitle(Parent parent, Placement at, std::string text, Color color) {
    Image& plate = AddCard(parent, at, color);
    plate.shape.radius = 42;
    plate.shape.border = 7;
    plate.shape.lip = 14;
    plate.shape.gloss = 0.3f;
    return AddLabel(plate, Fill(40, 16, 40, 26), std::move(text), 76);
}

Label& AddPill(Parent parent, Placement at, std::string_view icon, std::string text) {
    Image& pill = AddBox(parent, at, palette::kGlass, Shape::kRound);
    pill.shape.border = 4;
    pill.shape.borderColor = palette::kInk;
    const float height = pill.rect().Size().y;
    Label& amount = AddLabel(pill, Fill(height * 1.05f, 6, height * 0.3f, 6), std::move(text), height * 0.62f);
    AddIcon(pill, Left(-height * 0.2f, 0, height * 1.25f, height * 1.25f), icon);
    return amount;
}

Label& AddBadge(Parent parent, std::string text, Color color) {
    constexpr float kHeight = 56, kLetterWidth = 18;
    // Each char after the first adds 18: one gives 56, three give 56 + 36 = 92. The signed size
    // keeps an empty text at 56, where an unsigned one would wrap round.
    const float width = kHeight + kLetterWidth * std::max<float>(0, std::ssize(text) - 1);
    Image& badge = AddBox(parent, TopRight(-12, -12, width, kHeight), color, Shape::kRound);
    badge.node().SetName("Badge");
    badge.shape.border = 5;
    badge.shape.borderColor = palette::kInk;
    return AddLabel(badge, Fill(9), std::move(text), 36);
}

Label& LabelOf(Parent piece) {
    return *Ref<Label>(piece->GetInChildren<Label>(Search::IncludeInactive));
}

}  // namespace vantorq::kit
