#include "content/templates/merge/BoardTemplate.h"

#include <fmt/core.h>

#include "content/kit/Kit.h"
#include "content/kit/VideoBadge.h"
#include "content/models/merge/BoardModels.h"
#include "content/models/race/PowerUpModels.h"
#include "content/templates/merge/PartTemplates.h"
#include "content/templates/merge/Stage.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "frame/ads/AdStatus.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/Board.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/InventorySlot.h"
#include "merge/board/Layout3D.h"
#include "merge/board/LockModUI.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeBoardSlot.h"
#include "merge/board/MergeItem.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/hud/MergeUI.h"
#include "meta/shop/GarageManager.h"

namespace vantorq {
namespace {

// How far above the table each thing is, towards the camera.
constexpr float kDashLift = -0.5f;
constexpr float kPartLift = 1.3f;
constexpr float kDragLift = 4;
constexpr float kCameraLift = 20;

/// A part sits this far below its cell's node.
constexpr Vec3 kSeat{0, -0.3f, 0};
constexpr float kCarSlotRow = 832;
constexpr float kCarSlotPitch = 152;
/// Of a part in a car slot, against one in a cell.
constexpr float kFittedPartSize = 0.68f;
constexpr Vec2 kBinSpot{-456, 1806};
constexpr Vec2 kBinSize{136, 186};

/// Keeps a canvas unit of the stage a canvas unit on the screen, measured from the lower edge.
class StageFraming : public Component {
    void Awake() override { LateUpdate(); }
    void LateUpdate() override {
        const float height = Screen::Height() / Canvas::ScaleFactor();
        const float rise = (height - Canvas::kReferenceSize.y) / 2 / stage::kUnits;
        node().Get<Camera>()->orthographicSize = height / 2 / stage::kUnits;
        node().SetPosition(stage::kOrigin + stage::kToCamera * kCameraLift + node().Up() * rise);
    }
};

Material Flat(Color color) {
    return {.color = color, .unlit = true};
}

/// A level patch that the pointer can hit, `seen` canvas units large whatever its node's scale.
void AddHitArea(Node& node, Vec2 seen, Vec3 center = {}) {
    const Vec2 extent = stage::Extent(seen);
    node.Add<BoxCollider>(Vec3(extent.x, 0.02f, extent.y) / node.Scale(), center).SetTrigger();
}

Canvas& AddStageCanvas(Node& parent, Vec3 position, Vec2 size) {
    return kit::AddWorldCanvas(parent, "Canvas", position, size, size.x / stage::kUnits);
}

Node& AddHidden(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.SetActive(false);
    return node;
}

void AddBubble(MergeBoardSlot& cell) {
    Node& chains = AddHidden(cell.node(), "Chains");
    Node& facing = chains.AddChild("Facing", kSeat);
    facing.SetLocalEuler(stage::kViewAngles);
    Node& film = facing.AddChild("Film");
    film.SetScale(0.56f);
    film.Add<MeshRenderer>(ShieldBubbleMesh(), Material{.color = Rgb(0xb46bff, 0.26f), .blend = Blend::Alpha});
    Node& chain = facing.AddChild("Chain");
    chain.Add<MeshRenderer>(ChainMesh());
    kit::Spin(chain, 20);
    cell.chainParticle = chains;

    Node& widget = AddHidden(cell.node(), "Countdown");
    Canvas& canvas = AddStageCanvas(widget, stage::kToCamera * 0.5f, stage::kCellPitch);
    auto& countdown = widget.Add<LockModUI>();
    countdown.slot = cell;
    countdown.bar = kit::AddBar(canvas, kit::Center(-30, -74, 140, 28));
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
    Node& node = parent.AddChild(fmt::format("Cell{}{}", row, column), stage::At(spot, kPartLift) - kSeat);
    AddHitArea(node, stage::kCellPitch, kSeat);
    MergeBoardSlot& cell = AddSlot(node);

    Node& glow = node.AddChild("Glow", kSeat + stage::kToCamera * (0.2f - kPartLift));
    cell.highlight = glow.Add<MeshRenderer>(CellGlowMesh(), Material{.blend = Blend::Alpha, .unlit = true});
    cell.highlight->SetEnabled(false);
    AddBubble(cell);
    return cell;
}

InventorySlot& AddCarSlot(Node& row, MergeType type) {
    Node& node = row.AddChild(fmt::format("CarSlot{}", EnumName(type)));
    // Undoes the stretch that a part has in a car slot.
    const Vec3 scale = kFittedPartSize / MergeItem::kCarSlotScale;
    node.SetScale(scale);
    AddHitArea(node, {kCarSlotPitch, kCarSlotPitch});
    AddSlot(node);

    auto& slot = node.Add<InventorySlot>();
    slot.type = type;
    slot.defaultScale = scale;
    slot.defaultMaterial = Flat(palette::kGrey);
    slot.activeMaterial = Flat(palette::kGold);
    Node& plate = node.AddChild("Plate", -kSeat * 0.7f - stage::kToCamera / scale);
    plate.SetScale(1.f / scale);
    slot.renderer = plate.Add<MeshRenderer>(CarSlotMesh(), slot.defaultMaterial);
    Canvas& canvas = AddStageCanvas(plate, stage::kToCamera * 0.3f, kCarSlotSize);
    kit::AddIcon(canvas, kit::Fill(26), PartIcon(type), palette::kInk.WithAlpha(0.3f));
    slot.icon = canvas.node();
    return slot;
}

void AddCarSlots(MergeBoard& board) {
    Node& row = board.board->AddChild("Car Slots", stage::At({0, kCarSlotRow}, kPartLift));
    row.SetLayer(Layers::kSingleSlot);
    row.Add<Layout3D>().distanceX = kCarSlotPitch / stage::kUnits;
    auto& inventory = row.Add<InventoryManager>();
    for (MergeType type : kPartKinds) {
        InventorySlot& slot = AddCarSlot(row, type);
        inventory.slots.emplace_back(slot);
        board.slots.emplace_back(slot.Slot());
    }
}

void AddFrame(Node& parent) {
    // The frame and the dashboard slide by set distances within this node, which makes those reach off the screen.
    constexpr float kReach = 1.55f;
    Node& holder = parent.AddChild("Table");
    holder.SetScale(kReach);
    const auto addPiece = [&](std::string name, Vec3 position) -> Node& {
        Node& piece = holder.AddChild(std::move(name), position / kReach);
        piece.SetScale(1 / kReach);
        return piece;
    };

    Node& dash = addPiece("Dashboard", stage::At({0, stage::kDashTop}, kDashLift));
    dash.Add<MeshRenderer>(DashboardMesh(), Flat(kWhite));

    Node& frame = addPiece("Board Frame", stage::At(stage::kBoardCenter));
    frame.Add<MeshRenderer>(BoardFrameMesh(), std::vector{Flat(Rgb(0x62b8ff)), Flat(Rgb(0x9dbcf2))});
    auto& board = frame.Add<Board>();
    board.Background = dash;
    board.ChallengeOutMatColor = Rgb(0xff5a3c);
    board.ChallengeInMatColor = Rgb(0xffc48a);

    // Behind the cells and the buttons: a drop here is neither a move nor a drop on the car.
    const float depth = Canvas::kReferenceSize.y - stage::kDashTop;
    const Vec2 middle{0, stage::kDashTop + depth / 2};
    AddHitArea(frame.AddChild("Backing", stage::At(middle) - stage::At(stage::kBoardCenter)), {1200, depth});
}

Node& AddBinFace(Canvas& canvas, Color color, float scale) {
    Image& face = kit::AddWell(canvas, kit::Fill(), color);
    kit::AddIcon(face, kit::Center(0, 0, 100, 100), "bin");
    face.node().SetScale(scale);
    return face.node();
}

void AddBin(Node& parent, MergeUI& hud) {
    Node& bin = parent.AddChild("Bin Area", stage::At(kBinSpot, 0.5f));
    bin.SetLayer(Layers::kMergeUI);
    bin.SetTag(Tags::kSellArea);
    AddHitArea(bin, kBinSize + 36.f);
    Canvas& canvas = AddStageCanvas(bin, {}, kBinSize);
    hud.discardPanel = bin;
    hud.thrashCan_inactive = AddBinFace(canvas, palette::kWell.Shaded(0.7f), 1);
    hud.thrashCan_active = AddBinFace(canvas, palette::kRed, 1.15f);
    hud.thrashCan_active->SetActive(false);
}

// The pop-up grows its panel to four times this size.
void AddRewardStage(Node& parent) {
    Node& root = AddHidden(parent, "Reward Stage");
    root.SetLocalPosition(stage::At(stage::kBoardCenter, 2.5f));
    kit::AddPanel(AddStageCanvas(root, stage::kToCamera * -2.f, {1000, 760}), kit::Fill()).blocksPointer = false;
    Node& panel = root.AddChild("Reward Panel");
    Canvas& canvas = AddStageCanvas(panel, stage::kToCamera * -0.35f, {150, 150});
    kit::AddRays(canvas, kit::Fill(-12));
    kit::AddIcon(canvas, kit::Fill(14), "glow", Rgb(0xfff3c4));

    // The slot leans half of the way against the tilt with which a reward is first shown.
    const Quat lean = FromEuler(-22.5f, 0, 0);
    Node& slot = panel.AddChild("RewardSlot", lean * -kSeat);
    slot.SetLocalRotation(lean);
    slot.Add<SphereCollider>(0.3f, kSeat).SetTrigger();
    AddSlot(slot);
}

}  // namespace

Node& MakeMergeBoard(MergeUI& hud) {
    Node& root = Node::Create("Merge Board");
    root.SetLayer(Layers::kMergeBoard);
    root.SetPosition(stage::kOrigin);
    auto& board = root.Add<MergeBoard>();
    board.levelColors = {{0, kWhite}, {0.5f, palette::kGold}, {1, palette::kRed}};

    Node& shown = root.AddChild("Board");
    board.board = shown;
    auto& controller = shown.Add<MergeController>();
    controller.MergeEffect = MakeNewItemEffect;
    controller.SecondDragMode = true;
    AddFrame(shown);
    for (int row = 0; row < stage::kSide; ++row) {
        for (int column = 0; column < stage::kSide; ++column) board.slots.emplace_back(AddCell(shown, row, column));
    }
    AddCarSlots(board);
    AddBin(shown, hud);
    AddRewardStage(shown);

    Node& hitboard = shown.AddChild("Hitboard", stage::kToCamera * kDragLift);
    hitboard.SetLayer(Layers::kHitboard);
    AddHitArea(hitboard, {3000, 5000});
    return root;
}

Node& MakeMergeCamera() {
    Node& node = Node::Create("Merge Camera");
    node.SetLocalEuler(stage::kViewAngles);
    auto& camera = node.Add<Camera>();
    camera.orthographic = true;
    camera.farClip = 2 * kCameraLift;
    camera.depth = 1;
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = {Layers::kDefault, Layers::kSingleSlot, Layers::kMergeBoard, Layers::kMergeUI};
    // The sun shines from over the viewer's left shoulder.
    camera.lighting = Lighting{.sunAngles = {85, 70, 0}, .groundAmbient = Rgb(0x9a9ca8)};
    node.Add<StageFraming>();
    return node;
}

Node& MakeItemPool() {
    Node& node = Node::Create("Item Pool");
    auto& pool = node.Add<MergeItemPooler>();
    pool.savedMergeItems = GarageManager::GetMergeTypes();
    const auto addKind = [&](MergeType type) {
        for (int level = 1; level <= MergeController::maxMergeLevel; ++level) {
            pool.mergeItemPrefabs.push_back({[=]() -> Node& { return MakeBoardPart(type, level); }, type, level});
        }
    };
    std::ranges::for_each(kPartKinds, addKind);
    addKind(MergeType::Piston);
    return node;
}

}  // namespace vantorq
