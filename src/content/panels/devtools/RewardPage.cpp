#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/EditorPages.h"
#include "devtools/editor/DebugRewardUnlockManager.h"

namespace vantorq {

namespace {

struct RowLook {
    const char* caption;
    const char* name;
};

RowLook LookOf(RewardType reward) {
    using enum RewardType;
    switch (reward) {
        case Mod_Exhaust: return {"<icon=exhaust> Exhaust", "exhaust"};
        case Mod_Engine: return {"<icon=engine> Engine", "engine"};
        case Mod_Spoiler: return {"<icon=spoiler> Spoiler", "spoiler"};
        case Shop: return {"<icon=garage> Car shop", "shop"};
        case Spin: return {"<icon=wheel> Prize wheel", "wheel"};
        case DragIntro: return {"<icon=versus> Challenger", "challenger"};
        case Drift: return {"<icon=drift> Drift race", "drift"};
        default: return {"?", "?"};
    }
}

Placement PlaceOfRow(size_t index) {
    return kit::Top(0, 100 + index * 132.f, devkit::kRowWidth, 120);
}

Node& AddWarning(Node& view, float y, Color color, std::string text) {
    Node& warning = kit::AddCard(view, kit::Top(0, y, devkit::kRowWidth, 110), color).node();
    kit::AddLabel(warning, kit::Fill(20), std::move(text), 42);
    return warning;
}

}  // namespace

EditorPage& AddRewardPage(Node& page, Node& view) {
    auto& manager = page.Add<DebugRewardUnlockManager>();
    kit::AddLabel(view, kit::Top(0, 10, devkit::kRowWidth, 76), "THE LEVEL THAT BRINGS EACH REWARD", 46,
                  palette::kGold);
    // In the order in which the game gives the rewards that a table never starts, so that the page finds the same
    // levels.
    for (const RewardType reward : kLevelRewards) {
        const auto [caption, name] = LookOf(reward);
        const Placement place = PlaceOfRow(manager.slots.size());
        manager.slots.emplace_back(kit::AddGroup(view, "Slot", place));

        Node& row = devkit::AddRow(view, caption, place);
        auto& input = row.Add<DebugRewardUnlockInput>();
        input.reward = reward;
        input.lvlText =
            devkit::AddStepper(row, kit::Right(12, 0, 400, devkit::kButtonSize), std::string("unlock-") + name, input,
                               [&input](int direction) { direction > 0 ? input.OnIncrease() : input.OnDecrease(); });
    }
    manager.warning_dataDeletion =
        AddWarning(view, 1060, palette::kOrange, "Applying this wipes the player's progress");
    manager.warning_duplicateUnlockLevels = AddWarning(view, 1190, palette::kRed, "Two rewards share a level");
    return manager;
}

}  // namespace vantorq
