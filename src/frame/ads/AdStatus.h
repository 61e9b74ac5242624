#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vantorq {

class Image;

/// The badge on a video button that shows whether a video is ready.
class AdStatus : public Component {
public:
    Ref<Image> icon;
    Color color_active = kWhite;
    Color color_inactive{1, 1, 1, 0.35f};
    /// Shown while no video is ready, and while one is. Either may be left out.
    Ref<Node> loadingCircle, highlightAnim;

    bool isAvailable = false;

    void SetStatus(bool available);
    /// Does nothing unless the state differs.
    void UpdateStatus(bool available);

private:
    void Start() override;
    void Update() override;
};

}  // namespace vantorq
