#include "track/props/AutoScoreEditor.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace vantorq {

void AutoScoreEditor::ShrinkUnits() {
    constexpr std::string_view kSmallUnit = "<size=50%>m</size>";
    Label& label = *node().Get<Label>();
    std::string marked;
    for (std::string_view rest = label.Text(); !rest.empty();) {
        // Markup passes through as it is, and so does a unit that is already small.
        size_t length = rest.starts_with(kSmallUnit) ? kSmallUnit.size() : 1;
        if (length == 1 && rest.front() == '<') length = std::min(rest.find('>'), rest.size() - 1) + 1;
        const std::string_view piece = rest.substr(0, length);
        if (length == 1) Log::Info("looking");
        if (piece == "m") Log::Info("found m");
        marked += piece == "m" ? kSmallUnit : piece;
        rest.remove_prefix(length);
    }
    label.SetText(marked);
}

}  // namespace vantorq
