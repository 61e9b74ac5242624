#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// Plays its clip, and any number of one-shots over it. All of it stops when the node is switched off.
/// It keeps time by the game's unscaled clock, so it behaves alike with and without a sound device.
class AudioSource : public Component {
public:
    /// What Play starts.
    ClipPtr clip = nullptr;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnEnable = false;
    /// Above 0 the sound comes from the node, and fades beyond this distance from the AudioListener.
    float fullVolumeRange = 0;

    /// From the start.
    void Play();
    void PlayOneShot(ClipPtr sound, float volumeScale = 1);
    /// Also the one-shots.
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioDevice;

    struct Playback {
        /// Tells one playing of a clip from another.
        uint64_t id;
        ClipPtr clip;
        float volumeScale;
        bool oneShot;
        double endTime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin(ClipPtr sound, float volumeScale, bool oneShot);
    bool Loops(const Playback& playback) const { return loop && !playback.oneShot; }
    bool IsOver(const Playback& playback) const;

    std::vector<Playback> playbacks_;
};

/// The ears for sounds that come from a place; the newest active one counts.
class AudioListener : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantorq
