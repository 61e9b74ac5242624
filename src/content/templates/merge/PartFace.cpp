/*
 * Draws a part as a flat face: stacked pictures that can roll and swell together, and a level chip
 * that stays still beside them. AddTo builds the layers, Show picks the pictures for a type and
 * level, and FollowOutline and Pose can then run each frame without touching those pictures.
 */
#include "content/templates/merge/PartFace.h"

#include "content/models/parts/PartModels.h"
#include "content/models/parts/PartStickers.h"
#include "content/templates/merge/Stage.h"
#include "engine/render/Outline.h"
#include "merge/board/MergeItem.h"

namespace vantorq {

Image& AddPartChip(kit::Parent parent, Placement at, Color color) {
    Image& chip = kit::AddBox(parent, at, color, Shape::kRound);
    chip.shape.border = 5;
    chip.shape.borderColor = palette::kInk;
    return chip;
}

PartFace& PartFace::AddTo(kit::Parent parent) {
    Node& node = kit::AddGroup(parent, "Part Face", kit::Sized(stage::kCellPitch.x, stage::kCellPitch.y));
    auto& face = node.Add<PartFace>();
    // The picture layers hang from this node and the chip does not, so Pose turns the art alone.
    face.art_ = kit::AddGroup(node, "Art", kit::Center(-8, 5, kStickerSize.x, kStickerSize.y));
    const auto addLayer = [&](Color color) -> Image& {
        Image& layer = kit::AddPicture(*face.art_, kit::Fill(), {});
        layer.color = color;
        return layer;
    };
    // Added from back to front: halo, picture, then the flash that covers it.
    face.halo_ = addLayer(kClear);
    face.picture_ = addLayer(kWhite);
    face.flash_ = addLayer(kWhite.WithAlpha(0));

    face.pin_ = AddPartChip(node, kit::Center(78, -42, 72, 68), kWhite);
    face.levelLabel_ = kit::AddLabel(*face.pin_, kit::Fill(8, 4, 8, 4), "", 50);
    return face;
}

void PartFace::Show(MergeType type, int level) {
    // A new face holds None and level 0, so the first real part gets past this check.
    if (type == type_ && level == level_) return;
    type_ = type;
    level_ = level;
    picture_->sprite = PartSticker(type, level);
    halo_->sprite = flash_->sprite = PartSilhouette(type, level);
    pin_->color = PartColor(level).Shaded(0.85f);
    levelLabel_->SetText(std::to_string(level));
}

void PartFace::FollowOutline(const MergeItem& item) {
    const Outline* outline = item.node().Get<Outline>();
    // A missing or disabled outline clears the halo, so no colour lingers from an earlier drag.
    halo_->color = outline && outline->IsEnabled() ? outline->color : kClear;
}

void PartFace::Pose(float rollDegrees, float size) {
    art_->SetLocalEuler({0, 0, rollDegrees});
    art_->SetScale(size);
}

}  // namespace vantorq
