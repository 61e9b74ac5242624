#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class CanvasGroup;
class Image;
class Label;

/// What one place pays.
class RankRewardViewer : public Component {
public:
    Ref<Label> hardRewardText, softRewardText;
    /// Where the gems and the money fly from.
    Ref<Node> hardRewardPanel, softRewardPanel;
    Ref<Image> medalImage;
    Ref<CanvasGroup> group;
    bool isActive = false;

    /// `visibility` is the alpha of a row that is not the active one.
    void SetVisibility(bool active, int hardCount, int softCount, Color panelColor, float visibility);
    Vec3 GetSoftPanelPos() const { return softRewardPanel->Position(); }
};

}  // namespace vantorq
