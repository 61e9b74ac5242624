#pragma once

#include "engine/core/Ref.h"

namespace vantorq {

class AdStatus;
class Button;
class CanvasGroup;
class Node;

/// A button that asks for a video, dimmed while none is ready.
struct AdButton {
    Ref<Node> obj;
    Ref<CanvasGroup> group;
    Ref<Button> button;
    Ref<AdStatus> status;
    bool isAvailable = false;

    void Init();
    void SetActive(bool active);
    void SetStatus(bool active);
    /// Follows whether a video is ready.
    void UpdateStatus();
};

}  // namespace vantorq
