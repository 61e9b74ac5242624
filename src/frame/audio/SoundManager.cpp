/*
 * Plays one-shot effects on one source and runs the longer sounds as routines beside them. Nitro
 * goes from intro to loop to fade, with isNitroActive_ as the signal that ends the loop, and the
 * crowd plays overlapping clips while its node is active. The engine follows the revs that
 * SetCarRPM gives it. It is silenced by switching its node off, whereas the other sources are
 * muted.
 */
#include "frame/audio/SoundManager.h"

#include "engine/audio/EngineSound.h"
#include "engine/core/Random.h"
#include "frame/flow/Main.h"
#include "frame/settings/SettingsManager.h"

namespace vantorq {
namespace {

constexpr float kEngineRunDownTime = 2;
constexpr float kNitroVolume = 0.55f;
constexpr float kNitroFadeTime = 0.5f;
constexpr float kJetVolume = 0.35f;
constexpr float kCrowdLingerTime = 4;
/// At least this many of the crowd's clips sound at once, and up to one more.
constexpr float kCrowdOverlap = 1.2f;

}  // namespace

void SoundManager::Awake() {
    instance = this;
    // The pointer is cleared along with the node, so later checks of carSound skip the engine, and
    // the next line uses Main only where it exists.
    if (carSound && !Main::instance) std::exchange(carSound, nullptr)->node().Destroy();
    if (carSound) carSound->node().SetParentKeepingLocalPose(Main::instance->playerObject);
    SettingsManager::ApplyStoredSettings();
}

void SoundManager::Play(SoundFX fx, float volumeScale) {
    if (!instance) return;
    // The lookup adds an empty list for an effect without clips, which then stays silent.
    const std::vector<ClipPtr>& variants = instance->soundFX[fx];
    if (!variants.empty()) instance->oneShotSource->PlayOneShot(Random::Pick(variants), volumeScale);
}

void SoundManager::SetCarRPM(float carSpeed, float maxSpeed, float limiter) {
    // Speed 30 of 60 with a limiter of 0.8 gives 0.4 of maxRpm. The clamp keeps the factor within
    // 0 and 1.
    if (carSound) carSound->currentRpm = Clamp01(Ratio(carSpeed, maxSpeed) * limiter) * carSound->maxRpm;
}

void SoundManager::StopCarSound() {
    if (carSound) StartRoutine(RunDownEngine());
}

Routine SoundManager::RunDownEngine() {
    const float rpm = carSound->currentRpm;
    for (float elapsed = 0; elapsed < kEngineRunDownTime; elapsed += Time::Delta()) {
        // Scaled from the revs at the start, so they fall evenly: after one of the two seconds
        // half are left.
        carSound->currentRpm = rpm * (1 - elapsed / kEngineRunDownTime);
        co_await NextFrame();
    }
}

void SoundManager::PlayNitroSFX() {
    isNitroActive_ = true;
    nitro_.Stop();
    nitro_ = StartRoutine(PlayNitro());
}

Routine SoundManager::PlayNitro() {
    nitroSource->volume = kNitroVolume;
    nitroSource->clip = nitroIntro;
    nitroSource->loop = false;
    nitroSource->Play();
    while (nitroSource->IsPlaying()) co_await NextFrame();

    // A stop during the intro lets it finish and then goes straight on to the fade, which needs
    // this clip playing.
    nitroSource->clip = nitroLoop;
    nitroSource->loop = true;
    nitroSource->Play();
    while (isNitroActive_) co_await NextFrame();

    // The fade starts from full volume: a last gasp of the bottle.
    for (float elapsed = 0; elapsed < kNitroFadeTime; elapsed += Time::Delta()) {
        nitroSource->volume = 1 - elapsed / kNitroFadeTime;
        co_await NextFrame();
    }
    nitroSource->Stop();
}

void SoundManager::SetFlightSound(bool isOn) {
    jetSource->clip = jetLoop;
    jetSource->loop = true;
    jetSource->volume = kJetVolume;
    // The jet-down clip plays on the one-shot source, so stopping the loop does not cut it off.
    oneShotSource->PlayOneShot(isOn ? jetIntro : jetDown);
    isOn ? jetSource->Play() : jetSource->Stop();
}

void SoundManager::SetCrowdSound(bool active, Vec3 position, Node* parent) {
    // Cancels a pending switch-off, so that a crowd wanted again within four seconds goes on,
    // while a repeated off starts the wait anew.
    crowdLeaving_.Stop();
    if (!active) {
        crowdLeaving_ = After(kCrowdLingerTime, [this] { crowdSource->node().SetActive(false); });
        return;
    }
    Node& crowd = crowdSource->node();
    // The node has to be active before PlayCrowd starts, since that routine ends once it finds the
    // node inactive.
    crowd.SetActive(true);
    if (parent) crowd.SetParent(parent);
    crowd.SetPosition(parent ? parent->Position() : position);
    crowd_.Stop();
    crowd_ = StartRoutine(PlayCrowd());
}

Routine SoundManager::PlayCrowd() {
    for (size_t turn = 0; !crowdClips.empty() && crowdSource->node().IsActiveInHierarchy(); ++turn) {
        const ClipPtr clip = crowdClips[turn % crowdClips.size()];
        crowdSource->PlayOneShot(clip);
        // A clip of 6 seconds is followed by the next after 5 seconds at most (6 / 1.2) and about
        // 2.7 at least (6 / 2.2).
        co_await Seconds(clip->Length() / (kCrowdOverlap + Random::Value()));
    }
}

void SoundManager::MuteSound(bool mute) {
    for (AudioSource* source : {oneShotSource, nitroSource, jetSource, crowdSource}) source->mute = mute;
    muted_ = mute;
    SwitchEngine();
}

void SoundManager::MuteCarSound(bool mute) {
    carMuted_ = mute;
    SwitchEngine();
}

void SoundManager::SwitchEngine() {
    // The two flags are kept apart so that lifting one mute does not undo the other.
    if (carSound) carSound->node().SetActive(!muted_ && !carMuted_);
}

void SoundManager::SetSoundVolume(float volume) {
    oneShotSource->volume = volume;
    nitroSource->volume = volume;
    // Scaled from the base volume and not from the current one, so repeated calls do not add up:
    // 0.8 at half volume gives 0.4 each time.
    if (carSound) carSound->masterVolume = carBaseVolume * volume;
}

}  // namespace vantorq
