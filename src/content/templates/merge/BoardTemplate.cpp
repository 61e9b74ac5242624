/*
 * Builds the merge board, the camera that shows it and the pool of parts that lie on it. Places
 * are given in canvas units and turned into world positions by the stage helpers, with a lift
 * towards the camera that decides what is in front. The view has no perspective, so a lift changes
 * the depth of a thing but not its size or place on the screen. MakeMergeBoard sets up the
 * MergeBoard and its shown node first, because the cells and car slots are hung from that node and
 * listed in that board.
 */
#include "content/templates/merge/BoardTemplate.h"

#include "content/kit/Kit.h"
#include "content/models/merge/BoardModels.h"
#include "content/templates/merge/PartTemplates.h"
#include "content/templates/merge/SlotTemplates.h"
#include "content/templates/merge/Stage.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "frame/shared/Layers.h"
#include "frame/shared/Tags.h"
#include "merge/MergeController.h"
#include "merge/PartKinds.h"
#include "merge/board/Board.h"
#include "merge/board/MergeBoard.h"
#include "merge/board/MergeItemPooler.h"
#include "merge/hud/MergeUI.h"
#include "meta/shop/GarageManager.h"

namespace vantorq {
namespace {

// How far above the table each thing is, towards the camera.
constexpr float kDashLift = -0.5f;
// Well in front of the parts, which lie 1.3 above the table.
constexpr float kDragLift = 4;
constexpr float kCameraLift = 20;

constexpr Vec2 kBinSpot{-456, 1806};
constexpr Vec2 kBinSize{136, 192};

/// Keeps a canvas unit of the stage a canvas unit on the screen, measured from the lower edge.
class StageFraming : public Component {
    // Frames the view once on waking, so that it is right before the first LateUpdate.
    void Awake() override { LateUpdate(); }
    void LateUpdate() override {
        const float height = Screen::Height() / Canvas::ScaleFactor();
        // The middle of the view rises by as much as half its height grows, which holds the lower
        // edge still. With a reference height of 1920, a screen 2340 units high gives a rise of
        // 210 / 150 = 1.4, and the orthographic size goes from 6.4 to 7.8, also 1.4 more.
        const float rise = (height - Canvas::kReferenceSize.y) / 2 / stage::kUnits;
        node().Get<Camera>()->orthographicSize = height / 2 / stage::kUnits;
        node().SetPosition(stage::kOrigin + stage::kToCamera * kCameraLift + node().Up() * rise);
    }
};

void AddFrame(Node& parent) {
    // The frame and the dashboard slide by set distances within this node, which makes those reach off the screen.
    constexpr float kReach = 1.8f;
    Node& holder = parent.AddChild("Table");
    holder.SetScale(kReach);
    // Divides the position and scale by the holder's scale, so a piece ends up where and as large
    // as asked. Only later moves are stretched: a slide of 1 within the holder covers 1.8 in the
    // world.
    const auto addPiece = [&](std::string name, Vec3 position) -> Node& {
        Node& piece = holder.AddChild(std::move(name), position / kReach);
        piece.SetScale(1 / kReach);
        return piece;
    };

    Node& dash = addPiece("Dashboard", stage::At({0, stage::kDashTop}, kDashLift));
    AddDashboard(dash);

    Node& frame = addPiece("Board Frame", stage::At(stage::kBoardCenter));
    AddBoardFrame(frame);
    auto& board = frame.Add<Board>();
    board.Background = dash;
    board.ChallengeOutMatColor = Rgb(0xffa23c);
    board.ChallengeInMatColor = Rgb(0xb0342c);

    // Behind the cells and the buttons: a drop here is neither a move nor a drop on the car.
    const float depth = Canvas::kReferenceSize.y - stage::kDashTop;
    const Vec2 middle{0, stage::kDashTop + depth / 2};
    stage::AddHitArea(frame.AddChild("Backing", stage::At(middle) - stage::At(stage::kBoardCenter)), {1200, depth});
}

// The growth is passed as a negative inset, so the red face reaches 10 units past the grey one's
// place on each side.
Node& AddBinFace(Canvas& canvas, Color color, float growth) {
    Image& face = kit::AddCard(canvas, kit::Fill(-growth), color);
    kit::PopInWhenShown(kit::AddIcon(face, kit::Fill(18, 18, 18, 26), "bin"));
    return face.node();
}

void AddBin(Node& parent, MergeUI& hud) {
    Node& bin = parent.AddChild("Bin Area", stage::At(kBinSpot, 0.5f));
    bin.SetLayer(Layers::kMergeUI);
    bin.SetTag(Tags::kSellArea);
    // Larger than the picture by 36 units each way, 172 by 228, so a drop that just misses the bin
    // still counts.
    stage::AddHitArea(bin, kBinSize + 36.f);
    Canvas& canvas = stage::AddCanvas(bin, {}, kBinSize);
    hud.discardPanel = bin;
    hud.thrashCan_inactive = AddBinFace(canvas, palette::kPanel, 0);
    hud.thrashCan_active = AddBinFace(canvas, palette::kRed, 10);
    hud.thrashCan_active->SetActive(false);
}

}  // namespace

Node& MakeMergeBoard(MergeUI& hud) {
    Node& root = Node::Create("Merge Board");
    root.SetLayer(Layers::kMergeBoard);
    root.SetPosition(stage::kOrigin);
    auto& board = root.Add<MergeBoard>();
    board.levelColors = {{0, kWhite}, {0.5f, palette::kGold}, {1, palette::kRed}};

    Node& shown = root.AddChild("Board");
    // Has to be set before AddCells and AddCarSlots, which hang their slots from this node.
    board.board = shown;
    auto& controller = shown.Add<MergeController>();
    controller.MergeEffect = MakeNewItemEffect;
    controller.SecondDragMode = true;
    AddFrame(shown);
    // Cells go before car slots: the list then holds the 16 cells first and the car's four slots
    // after them.
    AddCells(board);
    AddCarSlots(board);
    AddBin(shown, hud);
    AddRewardStage(shown);

    Node& hitboard = shown.AddChild("Hitboard", stage::kToCamera * kDragLift);
    hitboard.SetLayer(Layers::kHitboard);
    // Far larger than the 1080 by 1920 stage, so it also covers the edges of a taller or wider
    // screen.
    stage::AddHitArea(hitboard, {3000, 5000});
    return root;
}

Node& MakeMergeCamera() {
    Node& node = Node::Create("Merge Camera");
    node.SetLocalEuler(stage::kViewAngles);
    auto& camera = node.Add<Camera>();
    camera.orthographic = true;
    // The camera stands 20 from the table's middle, so the view reaches as far behind that point
    // as in front of it.
    camera.farClip = 2 * kCameraLift;
    camera.depth = 1;
    // Keeps the colours that earlier cameras drew, so the board appears over their picture.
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
    // Adds a factory for each level of a kind, from 1 to the highest inclusive. The factories copy
    // type and level, which are gone by the time they are called.
    const auto addKind = [&](MergeType type) {
        for (int level = 1; level <= MergeController::maxMergeLevel; ++level) {
            pool.mergeItemPrefabs.push_back({[=]() -> Node& { return MakeBoardPart(type, level); }, type, level});
        }
    };
    std::ranges::for_each(kPartKinds, addKind);
    // The piston is not handled by the loop over the part kinds, so it is added by itself.
    addKind(MergeType::Piston);
    return node;
}

}  // namespace vantorq
