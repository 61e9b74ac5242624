/*
 * Shows one racer as a flag, a name and an icon. The player's own row takes its flag and name from
 * the stored preferences in Start, whereas a rival's row stands turned by 90 degrees until
 * InfoUpdate fills it and swings it back to zero in half a second.
 */
#include "screens/start/OtherPlayerSlot.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/store/PreferenceManager.h"
#include "meta/profile/FlagManager.h"

namespace vantorq {

void OtherPlayerSlot::Start() {
    if (isPlayer) {
        flagImage->sprite = FlagManager::instance->GetFlag(PreferenceManager::GetPlayerCountryCode());
        nameText->SetText(PreferenceManager::GetPlayerName());
    } else {
        // Edge-on, and so unseen until it is filled.
        node().SetLocalEuler({0, 90, 0});
    }
}

void OtherPlayerSlot::InfoUpdate(std::string name, Sprite flag, Sprite icon) {
    constexpr float kTurnSeconds = 0.5f;
    nameText->SetText(std::move(name));
    flagImage->sprite = std::move(flag);
    iconImage->sprite = std::move(icon);
    Tween::LocalRotate(node(), {}, kTurnSeconds);
}

}  // namespace vantorq
