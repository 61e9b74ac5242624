/*
 * Finds the part effects in the scene when the race begins and makes them emit by the distance
 * covered.
 */
#include "merge/visuals/ModParticlesManager.h"

#include "engine/scene/Scene.h"
#include "merge/visuals/ModParticleOP.h"

namespace vantorq {

void ModParticlesManager::Awake() {
    if (!instance) instance = this;
}

void ModParticlesManager::RaceModeActive() {
    for (ModParticleOP* effects : Scene::FindAll<ModParticleOP>()) effects->EmissionChange(false);
}

}  // namespace vantorq
