#pragma once

// The game scene, area by area. Each adds its own objects and links their fields to whatever they need of the others.
namespace vantorq {

class SceneBuilder;

void AddFrameObjects(SceneBuilder& scene);
void AddRaceObjects(SceneBuilder& scene);
void AddTrackObjects(SceneBuilder& scene);
void AddMergeObjects(SceneBuilder& scene);
void AddScreenObjects(SceneBuilder& scene);
void AddMetaObjects(SceneBuilder& scene);
void AddShowroomObjects(SceneBuilder& scene);

}  // namespace vantorq
