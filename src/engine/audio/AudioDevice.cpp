#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"
#include "engine/platform/AudioOutput.h"
#include "engine/scene/ActiveList.h"

namespace vantorq {
namespace {

/// The whole mix is raised this much, for a phone's small speaker. Loud moments are then held down by the limiter.
constexpr float kLoudness = 2.7f;
constexpr PeakLimiter::Settings kLimiting{
    .sampleRate = kSampleRate,
    // -1.1 dBFS: a little below full scale, so that no later conversion of the mix can clip it.
    .ceiling = 0.88f,
    .lookAheadSeconds = 0.005f,
    .holdSeconds = 0.03f,
    // From a 6 dB dip in 0.3 s, steady in dB, so that the mix is back in full rather than creeping up the last
    // fraction of a dB for a second more.
    .recoveryDbPerSecond = 20,
};
constexpr size_t kMostVoices = 48;
/// A shorter clip is computed in less than a frame, and must not come late.
constexpr float kLongestInstantClip = 0.7f;

void CloseDevice(ALCdevice* device) {
    alcCloseDevice(device);
}

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

/// OpenAL mixes into memory, unclipped and unlimited: the limiter hears the true sum.
ALCcontext* OpenContext(ALCdevice* device) {
    const ALCint wishes[] = {ALC_FREQUENCY,
                             kSampleRate,
                             ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_OUTPUT_LIMITER_SOFT,
                             ALC_FALSE,
                             0};
    return alcCreateContext(device, wishes);
}

/// OpenAL's listener stays at its origin and looks along -z.
Vec3 AsHeard(const AudioSource& source) {
    const auto& listeners = ActiveList<AudioListener>::All();
    if (source.fullVolumeRange <= 0 || listeners.empty()) return {};
    return listeners.back()->node().InverseTransformPoint(source.node().Position()) * Vec3(1, 1, -1);
}

}  // namespace

AudioDevice::AudioDevice(Output output)
    : device_(alcLoopbackOpenDeviceSOFT(nullptr), CloseDevice),
      context_(nullptr, CloseContext),
      output_(output),
      limiter_(kLimiting) {
    if (device_) context_.reset(OpenContext(device_.get()));
    if (context_ && output == Output::Speakers) {
        speakers_ = std::make_unique<AudioOutput>(kSampleRate, [this](std::span<float> frames) { Render(frames); });
        if (!speakers_->IsOpen()) context_.reset();
    }
    if (!context_) {
        Log::Info("There is no sound device: playing in silence.");
        return;
    }
    alcMakeContextCurrent(context_.get());
    alListenerf(AL_GAIN, kLoudness);
}

AudioDevice::~AudioDevice() {
    speakers_.reset();
    if (!context_) return;
    const Limiting limiting = Limited();
    Log::Info(
        "The mix was held down {} times ({} by over 1 dB, at most {:.1f} dB, and at most {:.1f} dB deeper than its "
        "loudest sample needed), for {:.1f} s in all.",
        limiting.lowerings, limiting.deepLowerings, limiting.deepestDb, limiting.mostBeyondNeedDb,
        limiting.secondsLowered);
    for (const auto& [id, voice] : voices_) alDeleteSources(1, &voice.name);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
}

void AudioDevice::Update() {
    if (!context_) return;
    // The voices change together, at the next stretch of mixing.
    alDeferUpdatesSOFT();
    for (auto& [id, voice] : voices_) voice.wanted = false;
    for (const AudioSource* source : ActiveList<AudioSource>::All()) {
        for (const AudioSource::Playback& playback : source->playbacks_) {
            if (source->IsOver(playback)) continue;
            if (Voice* voice = VoiceOf(playback)) Tune(*voice, *source, playback);
        }
    }
    RetireVoices();
    alProcessUpdatesSOFT();
}

void AudioDevice::SetPaused(bool paused) {
    if (speakers_) speakers_->SetPaused(paused);
}

std::vector<float> AudioDevice::Listen(float seconds) {
    std::vector<float> mix(2 * static_cast<size_t>(RoundToInt(seconds * kSampleRate)));
    if (context_) Render(mix);
    return mix;
}

AudioDevice::Stretch AudioDevice::ListenBeforeAndAfterLimiting(float seconds) {
    Stretch stretch{.limited = std::vector<float>(2 * static_cast<size_t>(RoundToInt(seconds * kSampleRate)))};
    stretch.unlimited = stretch.limited;
    if (context_) Render(stretch.limited, &stretch.unlimited);
    return stretch;
}

AudioDevice::Limiting AudioDevice::Limited() const {
    const std::scoped_lock lock(mixing_);
    return limiter_.Limited();
}

void AudioDevice::Render(std::span<float> frames, std::vector<float>* unlimited) {
    const std::scoped_lock lock(mixing_);
    alcRenderSamplesSOFT(device_.get(), frames.data(), static_cast<ALCsizei>(frames.size() / 2));
    if (unlimited) unlimited->assign(frames.begin(), frames.end());
    limiter_.Process(frames);
}

/// 0 while the clip is still being computed. OpenAL keeps the samples: they are not kept here too.
unsigned AudioDevice::BufferOf(ClipPtr clip) {
    Buffer& buffer = buffers_[clip];
    if (buffer.name != 0) return buffer.name;

    if (!buffer.samples.valid()) {
        const bool atOnce = output_ == Output::Memory || clip->Length() <= kLongestInstantClip;
        buffer.samples = std::async(atOnce ? std::launch::deferred : std::launch::async, &AudioClip::Synthesize, clip);
    }
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;

    const AudioClip::Samples samples = buffer.samples.get();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), kSampleRate);
    return buffer.name;
}

AudioDevice::Voice* AudioDevice::VoiceOf(const AudioSource::Playback& playback) {
    if (const auto playing = voices_.find(playback.id); playing != voices_.end()) return &playing->second;
    const unsigned buffer = BufferOf(playback.clip);
    if (buffer == 0 || voices_.size() >= kMostVoices) return nullptr;

    Voice& voice = voices_[playback.id];
    alGenSources(1, &voice.name);
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(buffer));
    return &voice;
}

void AudioDevice::Tune(Voice& voice, const AudioSource& source, const AudioSource::Playback& playback) {
    const Vec3 place = AsHeard(source);
    const float gain = source.mute ? 0 : Clamp01(source.volume * playback.volumeScale);
    alSourcef(voice.name, AL_GAIN, gain);
    alSourcef(voice.name, AL_PITCH, source.pitch);
    alSourcei(voice.name, AL_LOOPING, source.Loops(playback));
    alSource3f(voice.name, AL_POSITION, place.x, place.y, place.z);
    alSourcef(voice.name, AL_REFERENCE_DISTANCE, std::max(1.f, source.fullVolumeRange));
    voice.wanted = true;
    voice.endTime = source.Loops(playback) ? HUGE_VAL : playback.endTime;

    ALint state = 0;
    alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
    if (state == AL_INITIAL) alSourcePlay(voice.name);
}

// A voice whose time is up may ring out. One that was cut short is silenced a frame before it goes, or it would click.
void AudioDevice::RetireVoices() {
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        Voice& voice = entry->second;
        ALint state = AL_PLAYING;
        if (!voice.wanted) alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
        if (voice.fading || state != AL_PLAYING) {
            alDeleteSources(1, &voice.name);
            entry = voices_.erase(entry);
            continue;
        }
        voice.fading = !voice.wanted && Time::UnscaledNow() < voice.endTime;
        if (voice.fading) alSourcef(voice.name, AL_GAIN, 0);
        ++entry;
    }
}

}  // namespace vantorq
