/*
 * Copies the flag and name from a car's info handler to its label, by itself at the start for
 * traffic cars and on request for others.
 */
#include "screens/hud/AICarUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/ranking/CarInfoHandler.h"

namespace vantorq {

void AICarUI::Start() {
    if (IsTrafficCar) CompsUpdate();
}

void AICarUI::CompsUpdate() {
    if (!infoHandler) return;
    flagImage->sprite = infoHandler->flag;
    nameText->SetText(infoHandler->name);
}

}  // namespace vantorq
