/*
 * Keeps one music player alive across scenes and picks its tune from the player's level. The first
 * copy to wake claims the instance, takes up the stored mute setting and starts the tune.
 */
#include "frame/audio/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "frame/store/PreferenceManager.h"
#include "frame/tuning/DebugParameters.h"

namespace vantorq {
namespace {

constexpr int kTuneCount = 4;
constexpr float kFadeTime = 1;

}  // namespace

// A later copy, from the first scene being opened again, stays silent and goes with its scene.
void MusicManager::Awake() {
    audioSource_ = node().Get<AudioSource>();
    if (instance) return;
    instance = this;
    node().MakePersistent();
    MuteVolume(!PreferenceManager::GetMusicState());
    UpdateMusic();
}

void MusicManager::UpdateMusic() {
    const ClipPtr tune = chapterMusics.at(GetChapterIndex(PreferenceManager::GetFakeLevel()));
    if (audioSource_->clip == tune) return;
    audioSource_->clip = tune;
    audioSource_->Play();
}

int MusicManager::GetChapterIndex(int level) {
    // Levels below 1 count as 1. The result runs from 0 to 3, so chapterMusics needs four clips:
    // at() throws for a missing one.
    return (std::max(level, 1) - 1) / kLevelsPerChapter % kTuneCount;
}

void MusicManager::SetVolume(float volume) {
    audioSource_->volume = volume;
    // The old fade has to end, or both would write the volume in every frame.
    fade_.Stop();
    fade_ = StartRoutine(SetVolumeFade(isMuted ? 0 : volume * masterVolume));
}

void MusicManager::MuteVolume(bool mute) {
    audioSource_->mute = mute;
}

Routine MusicManager::SetVolumeFade(float to) {
    for (float elapsed = 0; elapsed < kFadeTime; elapsed += Time::Delta()) {
        // Each frame closes a share of the gap that is left, not of the first one: half a second
        // in, half of the remainder.
        audioSource_->volume = Lerp(audioSource_->volume, to, elapsed / kFadeTime);
        co_await NextFrame();
    }
}

}  // namespace vantorq
