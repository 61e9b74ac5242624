/*
 * Builds the places that hold parts: the cells of the grid, the car's slots and the reward slot.
 * Each gets a tag and a MergeBoardSlot through AddSlot, and then what suits its kind, such as a
 * pad, a lock bubble or a plate. Cells and car slots are also entered in the board's list, while
 * the reward slot is not. A part sits at kSeat below its slot's node, so nodes are raised by that
 * much and hit areas are centred on the seat or cover it.
 */
#include "content/templates/merge/SlotTemplates.h"

#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/kit/VideoBadge.h"
#include "content/models/merge/BoardModels.h"
#include "content/models/parts/PartModels.h"
#include "content/templates/merge/PartTemplates.h"
#include "content/templates/merge/Stage.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "frame/ads/AdStatus.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/MergeController.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/Layout3D.h"
#include "merge/board/LockModUI.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"

namespace vantorq {
namespace {

/// How far above the table a part is, towards the camera.
constexpr float kPartLift = 1.3f;
/// A part sits this far below its cell's node.
constexpr Vec3 kSeat{0, -0.3f, 0};

/// Raises a tile in the colour of its level under a cell's part, so that pairs are found at a glance.
class CellPad : public Component {
public:
    CellPad(MergeBoardSlot& cell, MeshRenderer& pad) : cell_(cell), pad_(pad) {}

private:
    // A pad rises fully in 1 / 9, about 0.11 seconds.
    static constexpr float kRisePerSecond = 9, kTint = 0.3f, kSunkenSize = 0.7f;

    void LateUpdate() override {
        const MergeItem* item = cell_->assignedMergeItem;
        // An empty cell, a locked part and the part being dragged all let the pad sink.
        const bool atHome = item && !item->isLockMod && item != MergeController::instance->DraggedItem();
        // Unscaled time keeps the pad moving while the game's clock is slowed or stopped.
        rise_ = MoveTowards(rise_, atHome ? 1 : 0, kRisePerSecond * Time::UnscaledDelta());
        Color& color = pad_->material().color;
        // The colour changes only while a part is at home, so a sinking pad fades out in the
        // colour of the part that left. The blend also overwrites the alpha, which is why that is
        // set afterwards.
        if (atHome) color = Lerp(kWhite, PartColor(item->level), kTint);
        color.a = rise_;
        // Halfway up, the pad is half clear and 0.85 of its full size.
        node().SetScale(Lerp(kSunkenSize, 1, rise_));
    }

    Ref<MergeBoardSlot> cell_;
    Ref<MeshRenderer> pad_;
    float rise_ = 0;
};

Node& AddHidden(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.SetActive(false);
    return node;
}

// Adds the two hidden displays of a locked part, the chained bubble and the countdown with its
// video badge, and hands them to the cell.
void AddBubble(MergeBoardSlot& cell) {
    Node& chains = AddHidden(cell.node(), "Chains");
    // The tilt towards the camera has a node of its own, so that the spin of the chain beneath it
    // leaves the tilt alone.
    Node& facing = chains.AddChild("Facing", kSeat);
    facing.SetLocalEuler(stage::kViewAngles);
    Node& chain = facing.AddChild("Chain");
    chain.Add<MeshRenderer>(ChainMesh());
    kit::Spin(chain, 20);
    Canvas& film = stage::AddCanvas(chains, kSeat + stage::kToCamera * 0.5f, {184, 184});
    kit::Pulse(kit::AddPicture(film, kit::Fill(), Sprite("board/bubble.svg")), 0.05f, 1.4f);
    cell.chainParticle = chains;

    Node& widget = AddHidden(cell.node(), "Countdown");
    Canvas& canvas = stage::AddCanvas(widget, stage::kToCamera * 0.5f, stage::kCellPitch);
    auto& countdown = widget.Add<LockModUI>();
    countdown.slot = cell;
    countdown.bar = kit::AddBar(canvas, kit::Center(-30, -74, 140, 28));
    // Red stands at the empty end, gold in the middle and green at the full end.
    countdown.gradient = {{0, palette::kRed}, {0.5f, palette::kGold}, {1, palette::kGreen}};
    cell.lockModUI = countdown;
    cell.adStatus = kit::AddVideoBadge(canvas, kit::Center(-76, 28, 72, 72));
}

MergeBoardSlot& AddSlot(Node& node) {
    node.SetTag(Tags::kSlot);
    return node.Add<MergeBoardSlot>();
}

MergeBoardSlot& AddCell(Node& parent, int row, int column) {
    const Vec2 spot = stage::kBoardCenter + stage::CellOffset(row, column);
    // Subtracting the seat raises the node by 0.3, so a part on the seat lies exactly 1.3 above
    // the table.
    Node& node = parent.AddChild(fmt::format("Cell{}{}", row, column), stage::At(spot, kPartLift) - kSeat);
    stage::AddHitArea(node, stage::kCellPitch, kSeat);
    MergeBoardSlot& cell = AddSlot(node);

    // Turns a lift above the table into a position within the cell. For the pad, 0.15 - 1.3 =
    // -1.15 leads back from the part's height towards the table.
    const auto aboveTable = [](float lift) { return kSeat + stage::kToCamera * (lift - kPartLift); };
    Node& pad = node.AddChild("Pad", aboveTable(0.15f));
    pad.Add<CellPad>(cell, AddCellPad(pad));
    cell.highlight = AddCellGlow(node.AddChild("Glow", aboveTable(0.3f)));
    cell.highlight->SetEnabled(false);
    AddBubble(cell);
    return cell;
}

InventorySlot& AddCarSlot(Node& row, MergeType type) {
    Node& node = row.AddChild(fmt::format("CarSlot{}", EnumName(type)));
    // Undoes the stretch that a part has in a car slot.
    const Vec3 scale = stage::kDockPartSize / MergeItem::kCarSlotScale;
    // Has to precede AddHitArea, which divides by the node's scale to keep the patch at its true
    // size.
    node.SetScale(scale);
    stage::AddHitArea(node, {stage::kDockPitch, stage::kDockSize.y});
    AddSlot(node);

    auto& slot = node.Add<InventorySlot>();
    slot.type = type;
    slot.defaultScale = scale;
    // The offset towards the camera is divided by the slot's scale, so the plate ends up one full
    // world unit behind. The plate's own scale then cancels the slot's, and its mesh and icon keep
    // their true size.
    Node& plate = node.AddChild("Plate", -kSeat * 0.7f - stage::kToCamera / scale);
    plate.SetScale(1.f / scale);
    slot.renderer = AddCarSlotPlate(plate);
    // Two copies of the plate's material, which differ only in the colours set below.
    slot.defaultMaterial = slot.activeMaterial = slot.renderer->material();
    slot.defaultMaterial.color = palette::kCard;
    slot.activeMaterial.color = Rgb(0xffe88a);
    Canvas& canvas = stage::AddCanvas(plate, stage::kToCamera * 0.3f, stage::kDockSize);
    kit::AddIcon(canvas, kit::Fill(24), PartIcon(type), palette::kInk.WithAlpha(0.4f));
    slot.icon = canvas.node();
    return slot;
}

}  // namespace

// Lists the cells row by row, so row 2, column 1 is at index 2 * 4 + 1 = 9 of a list that was
// empty before.
void AddCells(MergeBoard& board) {
    for (int row = 0; row < stage::kSide; ++row) {
        for (int column = 0; column < stage::kSide; ++column) {
            board.slots.emplace_back(AddCell(*board.board, row, column));
        }
    }
}

void AddCarSlots(MergeBoard& board) {
    Node& row = board.board->AddChild("Car Slots", stage::At({0, stage::kDockRow + 6}, kPartLift));
    row.SetLayer(Layers::kSingleSlot);
    // The slots get no position here; the layout sets them 164 / 150, about 1.09 world units,
    // apart.
    row.Add<Layout3D>().distanceX = stage::kDockPitch / stage::kUnits;
    auto& inventory = row.Add<InventoryManager>();
    // In the order in which the player comes by them.
    for (MergeType type : {MergeType::Tires, MergeType::Exhaust, MergeType::Engine, MergeType::Spoilers}) {
        InventorySlot& slot = AddCarSlot(row, type);
        inventory.slots.emplace_back(slot);
        board.slots.emplace_back(slot.Slot());
    }
}

// The pop-up grows its panel to four times this size.
void AddRewardStage(Node& parent) {
    Node& root = AddHidden(parent, "Reward Stage");
    root.SetLocalPosition(stage::At(stage::kBoardCenter, 2.5f));
    // Lies 2 behind the stage's own lift of 2.5, still 0.5 above the table. It lets the pointer
    // through, so it does not get in the way of a drag.
    kit::AddPanel(stage::AddCanvas(root, stage::kToCamera * -2.f, {1000, 760}), kit::Fill()).blocksPointer = false;
    Node& panel = root.AddChild("Reward Panel");
    Canvas& canvas = stage::AddCanvas(panel, stage::kToCamera * -0.35f, {150, 150});
    kit::AddRays(canvas, kit::Fill(-12));
    kit::AddIcon(canvas, kit::Fill(14), "glow", Rgb(0xfff3c4));

    // The slot leans half of the way against the tilt with which a reward is first shown.
    const Quat lean = FromEuler(-22.5f, 0, 0);
    // Shifted by the leaned seat, so that a part on the seat lies at the panel's origin and stays
    // centred when the panel is scaled.
    Node& slot = panel.AddChild("RewardSlot", lean * -kSeat);
    slot.SetLocalRotation(lean);
    // Centred on the seat, where the part is, and not on the slot's node.
    slot.Add<SphereCollider>(0.3f, kSeat).SetTrigger();
    AddSlot(slot);
}

}  // namespace vantorq
