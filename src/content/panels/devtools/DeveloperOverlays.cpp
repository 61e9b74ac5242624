/*
 * Builds a canvas of read-outs: a fixed set of value rows near the top, geometry statistics below
 * them and a log towards the bottom. Each component is added first and then given the labels that
 * it writes to, all of which start blank.
 */
#include "content/kit/SortOrder.h"
#include "content/panels/devtools/DevKit.h"
#include "content/panels/devtools/DeveloperPanels.h"
#include "devtools/overlays/DebugUIManager.h"
#include "devtools/overlays/GarageLog.h"
#include "devtools/overlays/GeometryStats.h"

namespace vantorq {

namespace {

constexpr int kValueRows = 6;

void AddValueRow(Node& canvas, int index) {
    // Rows are 52 high and 56 apart. The sixth runs from 550 to 602, just above the statistics at
    // 620, so a seventh would overlap them.
    Node& row = kit::AddBox(canvas, kit::Top(0, 270 + index * 56.f, 760, 52), palette::kGlass, 12).node();
    auto& ui = row.Add<DebugUI>();
    ui.dbNameText = kit::AddLabel(row, kit::Fill(14, 4, 380, 4), "", 32, palette::kPale, Align::Left);
    ui.dbText = kit::AddLabel(row, kit::Fill(390, 4, 14, 4), "", 32, kWhite, Align::Right);
    // The dot lies over the end of the right-aligned text, so a row has room for a text or a bool
    // but not both.
    ui.dbBool = kit::AddBox(row, kit::Right(14, 0, 36, 36), kWhite, Shape::kRound);
    ui.dbNameText->node().SetName("Name");
    ui.dbText->node().SetName("Value - String");
    ui.dbBool->node().SetName("Value - Bool");
    // Starts hidden, so that a row without a value shows no empty box.
    row.SetActive(false);
}

}  // namespace

Node& MakeDeveloperOverlays() {
    Node& canvas = kit::MakeCanvas("Developer Overlays", SortOrder::kDeveloper);
    canvas.Add<DebugUIManager>();
    for (int index = 0; index < kValueRows; ++index) AddValueRow(canvas, index);
    canvas.Add<GeometryStats>().tmp = kit::AddLabel(canvas, kit::Top(0, 620, 760, 130), "", 32, kWhite, Align::Left);
    canvas.Add<GarageLog>().log = kit::AddLabel(canvas, kit::Bottom(0, 260, 1000, 660), "", 32, kWhite, Align::Left);
    return canvas;
}

}  // namespace vantorq
