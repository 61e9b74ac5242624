#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vantorq {

class AudioSource;

/// Plays the chapter's tune on this node's audio source, from the first scene on and through every later one.
class MusicManager : public Component {
public:
    static inline Ref<MusicManager> instance;

    /// One for each chapter, and then round again.
    std::vector<ClipPtr> chapterMusics;
    float masterVolume = 1;
    /// Every volume fades to silence.
    bool isMuted = false;

    /// A tune that is already the right one plays on undisturbed.
    void UpdateMusic();
    static int GetChapterIndex(int level);
    void SetVolume(float volume);
    void MuteVolume(bool mute);

private:
    void Awake() override;

    Routine SetVolumeFade(float to);

    Ref<AudioSource> audioSource_;
    RoutineHandle fade_;
};

}  // namespace vantorq
