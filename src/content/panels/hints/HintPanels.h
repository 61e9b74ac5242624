/*
 * Gives a scene its hint banners and its reward pop-ups through two separate calls.
 */
#pragma once

namespace vantorq {

class SceneBuilder;

void AddHintBanners(SceneBuilder& scene);
void AddRewardPopUps(SceneBuilder& scene);

}  // namespace vantorq
