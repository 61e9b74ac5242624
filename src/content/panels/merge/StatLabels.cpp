#include "content/kit/Kit.h"
#include "content/panels/merge/MergePanels.h"
#include "content/templates/merge/PartTemplates.h"
#include "engine/animation/Animator.h"
#include "merge/visuals/ModInfoRenderer.h"

namespace vantorq {
namespace {

constexpr Vec2 kChipSize{146, 58};

Clip Flash(Image& chip, std::string_view name, Color color) {
    const auto tint = [&chip, color](float amount) { chip.color = Lerp(palette::kGlass, color, amount); };
    return {std::string(name), {{{{0, 0}, {0.1f, 1}, {0.5f, 1}, {0.9f, 0}}, tint}}};
}

ModStatLabel AddStatLabel(Node& panel, MergeType type, float x, float y) {
    Node& place = kit::AddGroup(panel, "Stat", kit::Bottom(x, y, kChipSize.x, kChipSize.y));
    Image& chip = kit::AddBox(place, kit::Fill(), palette::kGlass, Shape::kRound);
    Image& line = kit::AddBox(place, kit::Fill(), kWhite.WithAlpha(0.55f), Shape::kRound);
    line.shape.hollow = true;
    line.shape.border = 3;
    chip.node().SetActive(false);
    line.node().SetActive(false);

    kit::AddIcon(chip, kit::Left(6, 0, 50, 50), PartIcon(type));
    auto& animator = place.Add<Animator>();
    animator.clips = {Flash(chip, ModInfoRenderer::kGreenClip, palette::kGreen),
                      Flash(chip, ModInfoRenderer::kRedClip, palette::kRed)};
    return {type, line.node(), chip.node(), animator, kit::AddLabel(chip, kit::Fill(58, 4, 12, 4), "", 32)};
}

}  // namespace

Node& AddStatLabels(Node& canvas, ModInfoRenderer& info) {
    constexpr float kSide = 312, kUpper = 1098, kLower = 1032;
    Node& panel = kit::AddFadeGroup(canvas, "Stats Canvas").node();
    info.statCanvas = panel;
    info.levelPrefix = "LV ";
    info.modStatLabels = {AddStatLabel(panel, MergeType::Tires, -kSide, kLower),
                          AddStatLabel(panel, MergeType::Engine, -kSide, kUpper),
                          AddStatLabel(panel, MergeType::Exhaust, kSide, kLower),
                          AddStatLabel(panel, MergeType::Spoilers, kSide, kUpper)};
    return panel;
}

}  // namespace vantorq
