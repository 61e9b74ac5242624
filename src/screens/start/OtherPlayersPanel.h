#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace vantorq {

class CanvasGroup;
class Label;
class OtherPlayerSlot;

/// Introduces the rivals, one by one, while the car drives to the start line.
class OtherPlayersPanel : public Component {
public:
    static inline Ref<OtherPlayersPanel> instance;

    std::vector<Ref<OtherPlayerSlot>> slots;
    /// The avatars that have not been dealt yet.
    std::vector<Sprite> otherPlayerIcons;
    Ref<CanvasGroup> group;
    Ref<Label> carCountText;

    void CallSlotActive() { StartRoutine(SlotsActive()); }
    /// Deals an avatar; none is dealt twice.
    Sprite GetRandomIcon();

private:
    void Awake() override;
    Routine SlotsActive();
    void Introduce(size_t rivalIndex);
    void ShowCount();

    int carCount_ = 1;
};

}  // namespace vantorq
