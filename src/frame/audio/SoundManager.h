#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "frame/audio/SoundFX.h"

namespace vantorq {

class AudioSource;
class EngineSound;

/// Plays the sound effects and the running sounds of the player's car: engine, nitro, jet and the crowd around it.
/// It wakes after Main, and takes up the stored settings then.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    /// Each effect's variants.
    std::map<SoundFX, std::vector<ClipPtr>> soundFX;
    ClipPtr nitroIntro = nullptr, nitroLoop = nullptr;
    ClipPtr jetIntro = nullptr, jetLoop = nullptr, jetDown = nullptr;
    /// Played in order, overlapping.
    std::vector<ClipPtr> crowdClips;
    Ref<AudioSource> oneShotSource, nitroSource, jetSource;
    /// On a node of its own, which is switched on and off.
    Ref<AudioSource> crowdSource;
    /// On a node of its own, which moves to the player's car. A scene without that car has no engine.
    Ref<EngineSound> carSound;
    float carBaseVolume = 1;

    /// One of the effect's variants, over whatever is playing. Silent in a scene without a sound manager.
    static void Play(SoundFX fx, float volumeScale = 1);

    /// The revs follow `carSpeed / maxSpeed`, scaled by `limiter`.
    void SetCarRPM(float carSpeed, float maxSpeed, float limiter);
    /// Lets the engine run down.
    void StopCarSound();
    void PlayNitroSFX();
    void StopNitroSFX() { isNitroActive_ = false; }
    void SetFlightSound(bool isOn);
    /// On at a place, or with `parent` where one is given. Off takes a few seconds.
    void SetCrowdSound(bool active, Vec3 position = {}, Node* parent = nullptr);

    void MuteSound(bool mute);
    /// The engine is heard only while neither this nor MuteSound silences it.
    void MuteCarSound(bool mute);
    void SetSoundVolume(float volume);

private:
    void Awake() override;

    void SwitchEngine();
    Routine RunDownEngine();
    Routine PlayNitro();
    Routine PlayCrowd();

    RoutineHandle nitro_, crowd_, crowdLeaving_;
    bool isNitroActive_ = false;
    bool muted_ = false;
    bool carMuted_ = false;
};

}  // namespace vantorq
