/*
 * Keeps a list of timed playbacks for the audio device to read; nothing is sounded here. A
 * playback that does not loop is over once the unscaled clock reaches its end time, but it stays
 * listed until another begins or the list is cleared.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/ActiveList.h"

namespace vantorq {

void AudioSource::Play() {
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(ClipPtr sound, float volumeScale) {
    Begin(sound, volumeScale, true);
}

void AudioSource::Stop() {
    playbacks_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(playbacks_, [this](const Playback& playback) { return !IsOver(playback); });
}

void AudioSource::OnEnable() {
    ActiveList<AudioSource>::Add(*this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    ActiveList<AudioSource>::Remove(*this);
    Stop();
}

void AudioSource::Begin(ClipPtr sound, float volumeScale, bool oneShot) {
    static uint64_t lastId = 0;
    if (!sound || !IsEnabled() || !node().IsActiveInHierarchy()) return;
    std::erase_if(playbacks_, [this](const Playback& playback) { return IsOver(playback); });
    // The end is fixed from the present pitch: a 2 s clip at pitch 2 ends in 1 s, whatever the
    // pitch does later.
    playbacks_.push_back({++lastId, sound, volumeScale, oneShot, Time::UnscaledNow() + Ratio(sound->Length(), pitch)});
}

bool AudioSource::IsOver(const Playback& playback) const {
    // The loop flag is read afresh, so clearing it past the end time ends the playback at once.
    return !Loops(playback) && Time::UnscaledNow() >= playback.endTime;
}

void AudioListener::OnEnable() {
    ActiveList<AudioListener>::Add(*this);
}

void AudioListener::OnDisable() {
    ActiveList<AudioListener>::Remove(*this);
}

}  // namespace vantorq
