#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorq {

class AudioSource;
class CanvasGroup;
class SpinPanelButton;
class SpinSlot;

/// The prize wheel. A slot that was won stays out of the draw until all are won or the refill timer fires.
class SpinManager : public Component {
public:
    static inline Ref<SpinManager> instance;

    static constexpr std::string_view availableSpinSlotsKey = "available_spin_slots";

    /// Slot i stands under the pointer when this node is turned by i slots about z.
    Ref<Node> spinWheel;
    Ref<Node> spinButton, quitButton;
    Ref<CanvasGroup> panel;
    /// Opens the panel from the merge screen.
    Ref<SpinPanelButton> panelButton;
    /// Holds the tick.
    Ref<AudioSource> audioSource;
    /// The prize has been paid and the panel is closing.
    Event<> onSpinFinished;

    /// Switches the wheel on if it has been unlocked, else off.
    void Init();
    void SetActive(bool active);
    bool GetActivePanel() const;
    void Spin();

    void SpinButtonSetActive(bool active);
    bool SpinButtonGetActive() const;
    void QuitButtonSetActive(bool active);
    void OnClickSpinPanelButton();
    /// Opens the panel in return for a video.
    void OnSpinAdClicked();
    void OnSpinAdWatched(bool watched);

    /// Puts every slot back into the draw, if the scene has a wheel that is set up.
    static void ResetAvailableSlotIndex(bool fromTimer);
    /// The stored indexes of the slots in the draw; all below `defaultCount` when none are stored.
    static std::vector<int> GetAvailableSlots(int defaultCount);
    static void SetAvailableSlots(const std::vector<int>& indexes);
    static void DeleteAvailableSlotIndex();

private:
    void Awake() override { instance = this; }
    void Start() override { Init(); }

    void InitSlots();
    void ResetSpinBoard();
    int GetRandomSlotIndex() const;
    SpinSlot& GetSlot(int index) const;
    void RemoveSlot(const SpinSlot& slot);
    /// Of the slots in the draw.
    std::vector<int> GetSlotIDs() const;
    Routine Turn(Ref<SpinSlot> won, float duration, float endAngle);

    std::vector<Ref<SpinSlot>> allSlots_;
    /// Those still in the draw.
    std::vector<Ref<SpinSlot>> activeSlots_;
    float anglePerItem_ = 0;
    bool spinning_ = false;
    bool isInited_ = false;
    Tween fade_;
};

}  // namespace vantorq
