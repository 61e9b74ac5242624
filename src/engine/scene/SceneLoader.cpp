/*
 * Switches scenes in two stages: the static calls only record a request on the current loader, and
 * SwitchIfDue later unloads, announces and builds. A newer request overwrites a pending one, and a
 * held one waits until Release clears its flag.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"

namespace vantorq {

SceneLoader::SceneLoader(std::vector<SceneDefinition> scenes) : scenes_(std::move(scenes)) {
    current_ = this;
}

SceneLoader::~SceneLoader() {
    current_ = nullptr;
}

void SceneLoader::Load(int index) {
    current_->Ask(index, false);
}

void SceneLoader::LoadHeld(int index) {
    current_->Ask(index, true);
}

void SceneLoader::Release() {
    if (current_->request_) current_->request_->held = false;
}

float SceneLoader::Progress() {
    if (!current_->request_) return 1;
    return current_->request_->frame == Time::Frame() ? 0 : kReady;
}

std::string_view SceneLoader::ActiveName() {
    return ActiveIndex() < 0 ? std::string_view{} : current_->scenes_[ActiveIndex()].name;
}

void SceneLoader::Ask(int index, bool held) {
    if (index < 0 || index >= std::ssize(scenes_)) return Log::Error("there is no scene {}", index);
    request_ = Request{index, held, Time::Frame()};
}

void SceneLoader::SwitchIfDue() {
    if (!request_ || request_->held) return;
    // Emptied before the listeners run, so a load they ask for stays pending for the next call.
    const int index = std::exchange(request_, std::nullopt)->index;

    Scene::Current().Unload();
    Guarded(nullptr, onUnloaded_);
    // Set between the two events: OnUnloaded listeners still read the old index, OnLoaded
    // listeners the new.
    activeIndex_ = index;
    SceneBuilder::Build(scenes_[index].compose, [&] { onLoaded_(index); });
}

}  // namespace vantorq
