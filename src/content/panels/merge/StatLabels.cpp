/*
 * Builds the dock of part places on the stats canvas and keeps it in step with the car slots.
 * AddStatLabels puts a Dock on the panel and a ModInfoRenderer on the car, then AddPlace makes one
 * place for each inventory slot and registers its widgets with both. After that, Dock's LateUpdate
 * lays the places out again from slot visibility, part levels and unlock state. The tyre label can
 * be looked up only once the places are made.
 */
#include "content/panels/merge/MergePanels.h"
#include "content/templates/merge/PartFace.h"
#include "content/templates/merge/PartTemplates.h"
#include "content/templates/merge/Stage.h"
#include "engine/animation/Animator.h"
#include "merge/board/InventoryManager.h"
#include "merge/board/InventorySlot.h"
#include "merge/car/CarModifier.h"
#include "merge/car/CarStatsPanel.h"
#include "merge/hud/ModButtonsManager.h"
#include "merge/hud/ModPurchaseButton.h"
#include "merge/visuals/ModInfoRenderer.h"

namespace vantorq {
namespace {

/// The dock has one place for each kind of part. The car slots that are in view take the first ones, and the kinds
/// that cannot be taken off yet are pictured in the rest.
class Dock : public Component {
public:
    struct Place {
        Ref<InventorySlot> slot;
        Ref<Node> root, vacancy, lock;
        Ref<PartFace> face;
    };

    Ref<CarModifier> car;
    /// What the car slots are centred on.
    Ref<Node> slotRow;
    std::vector<Place> places;

private:
    void LateUpdate() override {
        // Counts the hidden slots, since each visibility is compared with false. The slot row
        // moves left by half a pitch for each one, and dividing by kUnits turns canvas lengths
        // into the row's own units.
        const auto pictured = std::ranges::count(places, false, [](const Place& p) { return p.slot->visibility; });
        const Vec3 row = slotRow->LocalPosition();
        slotRow->SetLocalPosition(
            {-static_cast<float>(pictured) / 2 * stage::kDockPitch / stage::kUnits, row.y, row.z});

        // The pictures fill the right end of a row centred on zero. With four places and two
        // pictured, the slot row is centred on -1 pitch and index starts at 2.5 - 2 = 0.5, so the
        // pictures stand at 0.5 and 1.5 pitches.
        float index = static_cast<float>(places.size() + 1) / 2 - static_cast<float>(pictured);
        for (const Place& place : places) {
            // The root is switched on before Picture runs, because Picture asks whether the face
            // is active in the hierarchy, which it cannot be under an inactive root.
            place.root->SetActive(!place.slot->visibility);
            if (!place.slot->visibility) Picture(place, stage::kDockPitch * index++);
        }
    }

    void Picture(const Place& place, float x) const {
        UiRect& rect = UiRect::Of(*place.root);
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        const MergeType type = place.slot->type;
        // At level 0 the face keeps what it last showed. The vacancy icon depends on whether the
        // face is active, not on the level.
        if (const int level = car->GetActiveLevel(type); level > 0) place.face->Show(type, level);
        place.vacancy->SetActive(!place.face->node().IsActiveInHierarchy());
        place.lock->SetActive(!ModButtonsManager::instance->GetButton(type)->isUnlocked);
    }
};

Clip Flash(Image& card, std::string_view name, Color color) {
    // The resting colour is copied when the clip is made, so both clips fade back to the card's
    // built colour. The card is held by reference and must outlive the clip.
    const auto tint = [&card, from = card.color, color](float amount) { card.color = Lerp(from, color, amount); };
    return {std::string(name), {{{{0, 0}, {0.1f, 1}, {0.5f, 1}, {0.9f, 0}}, tint}}};
}

void AddPlace(Dock& dock, ModInfoRenderer& info, InventorySlot& slot) {
    constexpr Vec2 kSize = stage::kDockSize;
    const float bottom = Canvas::kReferenceSize.y - stage::kDockRow - kSize.y / 2;
    Node& root = kit::AddGroup(dock, "Place", kit::Bottom(0, bottom, kSize.x, kSize.y));
    Image& vacancy = kit::AddIcon(root, kit::Fill(26), PartIcon(slot.type), palette::kCard.WithAlpha(0.55f));
    // As a child of the vacancy icon, the lock can be seen only while that icon is active.
    Image& lock = kit::AddIcon(vacancy, kit::BottomRight(-16, -14, 48, 48), "lock");

    Image& card = kit::AddCard(root, kit::Fill(), Rgb(0x8fb4ff));
    card.shape.radius = 28;
    card.node().SetActive(false);
    Image& line = kit::AddBox(card, kit::Fill(4, 4, 4, 13), kWhite.WithAlpha(0.6f), 24);
    line.shape.hollow = true;
    line.shape.border = 4;
    line.node().SetActive(false);
    PartFace& face = PartFace::AddTo(card);
    face.node().SetScale(stage::kDockPartSize);
    dock.places.push_back({slot, root, vacancy.node(), lock.node(), face});

    auto& animator = root.Add<Animator>();
    animator.clips = {Flash(card, ModInfoRenderer::kGreenClip, palette::kGreen),
                      Flash(card, ModInfoRenderer::kRedClip, palette::kRed)};
    info.modStatLabels.push_back({slot.type, line.node(), card.node(), animator, face.LevelLabel()});
}

}  // namespace

Node& AddStatLabels(Node& canvas, CarModifier& car, InventoryManager& inventory) {
    Node& panel = kit::AddFadeGroup(canvas, "Stats Canvas").node();
    auto& dock = panel.Add<Dock>();
    dock.car = car;
    dock.slotRow = inventory.node();

    auto& info = car.node().Add<ModInfoRenderer>();
    car.mInfoRenderer = info;
    info.statCanvas = panel;
    for (const auto& slot : inventory.slots) AddPlace(dock, info, *slot);
    panel.Add<CarStatsPanel>().lines = {info.GetStatLabel(MergeType::Tires)->lineObj};
    return panel;
}

}  // namespace vantorq
