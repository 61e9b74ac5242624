/*
 * Takes stock of the UI by walking the gathered items once. Take offers each of them to NoteText,
 * which keeps text that is visible and not covered, and to NoteControl, which keeps buttons and
 * text fields that a press would reach. Items later in the list count as lying above the earlier
 * ones, so NoteText is handed just the rest of the list, while NoteControl leaves the question to
 * UiItem::Hit.
 */
#include "engine/ui/UiSurvey.h"

#include <span>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiItem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"

namespace vantorq {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kSolid = 0.95f;

// Only a completely filled image without a sprite hides what is below. The two alphas multiply, so
// a colour of 1 on an item at 0.9 does not cover.
bool Covers(const UiItem& item, Vec2 screenPoint) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    return image && !image->sprite && !image->shape.hollow && image->Fill() == 1 &&
           image->color.a * item.alpha >= kSolid && item.VisiblePart(item.area).Contains(screenPoint);
}

void NoteText(const UiItem& item, std::span<const UiItem> above, UiSurvey& survey) {
    const auto* label = dynamic_cast<const Label*>(item.graphic);
    if (!label || label->color.a * item.alpha < kFaintest) return;
    const Rect rect = item.VisiblePart(label->TextArea());
    if (rect.IsEmpty()) return;
    // Tests only the centre of the visible part, so text that is covered elsewhere still counts as
    // readable.
    if (std::ranges::any_of(above, [&](const UiItem& other) { return Covers(other, rect.Center()); })) return;
    if (std::string text = label->PlainText(); !text.empty()) survey.texts.push_back({std::move(text), rect});
}

void NoteControl(const UiItem& item, const std::vector<UiItem>& items, UiSurvey& survey) {
    if (!dynamic_cast<Button*>(item.handler) && !dynamic_cast<TextField*>(item.handler)) return;
    const Rect rect = item.VisiblePart(item.area);
    if (rect.IsEmpty()) return;
    // Where the middle is taken, as on a tap area behind a panel, a quarter may still be free.
    const Vec2 half = rect.Size() / 2.f;
    // The first part whose middle reaches the handler is reported, so an item gives one control at
    // most.
    for (const Rect& part :
         {rect, Rect{rect.min, rect.Center()}, Rect{rect.Center(), rect.max},
          Rect::Around(rect.At({0.25f, 0.75f}), half), Rect::Around(rect.At({0.75f, 0.25f}), half)}) {
        const UiItem* hit = UiItem::Hit(items, part.Center());
        if (!hit || hit->Receiver() != item.handler) continue;
        survey.controls.push_back({item.handler->node().Name(), item.interactable && item.handler->interactable, part});
        return;
    }
}

}  // namespace

UiSurvey UiSurvey::Take() {
    const std::vector<UiItem> items = UiItem::Gather();
    UiSurvey survey;
    for (size_t i = 0; i < items.size(); ++i) {
        NoteText(items[i], std::span(items).subspan(i + 1), survey);
        NoteControl(items[i], items, survey);
    }
    return survey;
}

}  // namespace vantorq
