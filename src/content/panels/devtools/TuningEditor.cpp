#include "content/kit/SortOrder.h"
#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/DeveloperPanels.h"
#include "content/panels/devtools/EditorPages.h"
#include "devtools/editor/DebugMain.h"
#include "devtools/editor/DebugOutput.h"
#include "devtools/editor/EditorPage.h"

namespace vantorq {

namespace {

struct Tab {
    const char* name;
    const char* caption;
    EditorPage& (*addPage)(Node& page, Node& view);
    bool showsGrid;
};

constexpr Tab kTabs[] = {
    {"tab-rewards", "REWARDS", AddRewardPage, false},   {"tab-difficulty", "FAILS", AddDifficultyPage, true},
    {"tab-parts", "PARTS", AddRequiredPartsPage, true}, {"tab-ads", "ADS", AddAdsPage, false},
    {"tab-game", "GAME", AddGamePage, false},
};

/// Shows one page at a time.
struct TabBar : Component {
    void Select(size_t chosen) {
        for (size_t i = 0; i < views.size(); ++i) {
            views[i]->SetActive(i == chosen);
            faces[i]->color = i == chosen ? palette::kOrange : palette::kBlue;
        }
        grid->SetActive(kTabs[chosen].showsGrid);
    }

    std::vector<Ref<Node>> views;
    std::vector<Ref<Image>> faces;
    Ref<Node> grid;
};

void AddPages(Node& root, DebugMain& shell) {
    Node& bar = kit::AddRow(root, kit::TopBand(24, 110), 8);
    auto& tabs = bar.Add<TabBar>();
    Node& area = kit::AddGroup(root, "Pages", kit::Fill(0, 156, 0, 290));
    for (const Tab& tab : kTabs) {
        Node& page = kit::AddGroup(area, tab.caption);
        Node& view = kit::AddGroup(page, "View");
        shell.pages.emplace_back(tab.addPage(page, view));

        Button& button = kit::AddButton(bar, tab.name, kit::Sized(200, 110), palette::kBlue, tab.caption);
        button.onClick.Add(tabs, [&tabs, index = tabs.views.size()] { tabs.Select(index); });
        tabs.views.emplace_back(view);
        tabs.faces.emplace_back(kit::ImageOf(button));
    }

    Node& grid = kit::AddGroup(area, "Level Grid");
    tabs.grid = kit::AddGroup(grid, "View");
    AddLevelGrid(grid, *tabs.grid);
    tabs.Select(0);
}

void AddActions(Node& root, DebugMain& shell) {
    const auto add = [&](Node& row, const char* name, const char* caption, Color color, float height,
                         void (DebugMain::*action)()) -> Button& {
        Button& button = kit::AddButton(row, name, kit::Sized(328, height), color, caption);
        button.onClick.Add(shell, action);
        return button;
    };
    Node& tools = kit::AddRow(root, kit::BottomBand(172, 100), 16);
    add(tools, "show-all", "SUMMARY", palette::kBlue, 100, &DebugMain::ShowAllData);
    add(tools, "clear-overrides", "NO OVERRIDES", palette::kBlue, 100, &DebugMain::ClearAllOverridden);
    add(tools, "reset-all-data", "WIPE ALL DATA", palette::kRed, 100, &DebugMain::ResetAllData);

    Node& decisions = kit::AddRow(root, kit::BottomBand(24, 130), 16);
    shell.button_reset = add(decisions, "reset", "RESET", palette::kRed, 130, &DebugMain::Restart);
    shell.button_apply = add(decisions, "apply", "APPLY", palette::kGreen, 130, &DebugMain::Apply);
    add(decisions, "continue", "PLAY", palette::kOrange, 130, &DebugMain::Continue);
}

Node& MakeSummaryRow(const DebugOutput::Line& line) {
    Node& row = Node::Create("Line");
    UiRect::Of(row).Place(kit::Sized(900, 54));
    kit::AddLabel(row, kit::Fill(0, 0, 400, 0), line.caption, line.value.empty() ? 44 : 36,
                  line.value.empty() ? palette::kGold : palette::kPale, Align::Left);
    kit::AddLabel(row, kit::Fill(510, 0, 0, 0), line.value, 36, kWhite, Align::Right);
    return row;
}

DebugOutput& AddSummary(Node& root) {
    const kit::Modal modal = kit::AddModal(root, "SAVED RECORD", {1000, 1640});
    auto& output = modal.root.Add<DebugOutput>();
    output.rows = devkit::AddList(modal.body, kit::Fill(30, 110, 30, 40));
    output.makeRow = MakeSummaryRow;
    modal.close->onClick.Add(output, [&output] { output.node().SetActive(false); });
    modal.root.SetActive(false);
    return output;
}

}  // namespace

Node& MakeTuningEditor() {
    Node& root = kit::MakeCanvas("Tuning Editor", SortOrder::kDeveloper);
    kit::AddBackdrop(root, palette::kWell, palette::kInk);
    auto& shell = root.Add<DebugMain>();
    AddPages(root, shell);
    AddActions(root, shell);
    shell.output = AddSummary(root);
    return root;
}

}  // namespace vantorq
