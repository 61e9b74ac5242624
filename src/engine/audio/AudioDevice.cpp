#include "engine/audio/AudioDevice.h"

#include <array>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"
#include "engine/scene/ActiveList.h"

namespace vantorq {
namespace {

/// The whole mix is raised this much, for a phone's small speaker. Loud moments are then held down by Govern.
constexpr float kLoudness = 2.7f;
/// The loudest sample that the mix may reach, a little below full scale. The device's own limiter only acts at full
/// scale, as a last resort.
constexpr float kCeiling = 0.84f;
/// How fast the level comes back after a loud moment, in dB a second: from a 6 dB dip in 0.3 s. Steady in dB, so
/// that it is back in full rather than creeping up the last fraction of a dB for a second more.
constexpr float kRecoveryDbPerSecond = 20;
/// Samples that share one step of a clip's envelope.
constexpr size_t kEnvelopeStep = 256;
/// How far ahead the mix's peaks are foreseen: longer than a frame plus the device's stride of mixing, 0.1 s.
constexpr size_t kStepsForeseen = kSampleRate / 10 / kEnvelopeStep + 1;
constexpr size_t kSamplesForeseen = kStepsForeseen * kEnvelopeStep;
/// A sound that comes from no place is shared by both sides, each getting this much of it (as the device pans).
constexpr float kCentredShare = 0.6f;
constexpr size_t kMostVoices = 48;
/// The deepest that the level goes at once for the sake of voices that are still gliding to it. A deeper cut would be
/// heard as a drop-out: a moment's overshoot while they glide is better left to the device's own limiter.
constexpr float kDeepestGlidingCut = 0.25f;
/// The most that the device mixes at once, and so the longest that it takes to glide to a new gain.
constexpr size_t kLongestStride = 2048;
/// A level less than this far below full counts as full, in dB.
constexpr float kFullWithinDb = 0.1f;
/// A lowering deeper than this is heard plainly, in dB.
constexpr float kDeepLoweringDb = 1;
/// A shorter clip is computed in less than a frame, and must not come late.
constexpr float kLongestInstantClip = 0.7f;

void CloseDevice(ALCdevice* device) {
    alcCloseDevice(device);
}

void CloseContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

ALCcontext* OpenContext(ALCdevice* device, AudioDevice::Output output) {
    std::vector<ALCint> wishes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioDevice::Output::Memory) {
        wishes.insert(wishes.end(), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    wishes.push_back(0);
    return alcCreateContext(device, wishes.data());
}

/// The loudest sample in each step of kEnvelopeStep samples.
std::vector<float> EnvelopeOf(const AudioClip::Samples& samples) {
    std::vector<float> envelope((samples.size() + kEnvelopeStep - 1) / kEnvelopeStep);
    for (size_t i = 0; i < samples.size(); ++i)
        envelope[i / kEnvelopeStep] = std::max(envelope[i / kEnvelopeStep], std::abs(samples[i]));
    return envelope;
}

/// The most of a voice that reaches one side. A sound from 30 degrees aside or more is all on that side (as OpenAL pans
/// it), and one from afar is quieter (OpenAL's inverse distance).
float ShareOfLouderSide(Vec3 place, float fullVolumeRange) {
    const float distance = Length(place);
    if (distance == 0) return kCentredShare;
    const float aside = Clamp01(2 * std::abs(place.x) / distance);
    return Lerp(kCentredShare, 1, aside) * Clamp01(Ratio(std::max(1.f, fullVolumeRange), distance));
}

float Decibels(float level) {
    constexpr float kSilence = 1e-6f;
    return 20 * std::log10(std::max(level, kSilence));
}

/// Where the source is in its clip, in samples; none once it has played to its end, as it may do a little before the
/// game's clock says so.
std::optional<ALint> SampleOffset(ALuint source) {
    ALint state = 0, offset = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) return std::nullopt;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return std::max(offset, 0);
}

/// OpenAL's listener stays at its origin and looks along -z.
Vec3 AsHeard(const AudioSource& source) {
    const auto& listeners = ActiveList<AudioListener>::All();
    if (source.fullVolumeRange <= 0 || listeners.empty()) return {};
    return listeners.back()->node().InverseTransformPoint(source.node().Position()) * Vec3(1, 1, -1);
}

}  // namespace

AudioDevice::AudioDevice(Output output)
    : output_(output),
      device_(output == Output::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr), CloseDevice),
      context_(nullptr, CloseContext) {
    if (device_) context_.reset(OpenContext(device_.get(), output));
    if (!context_) {
        Log::Info("There is no sound device: playing in silence.");
        return;
    }
    alcMakeContextCurrent(context_.get());
    alListenerf(AL_GAIN, kLoudness);
    ALCint strides = 0;
    alcGetIntegerv(device_.get(), ALC_REFRESH, 1, &strides);
    glide_ = strides > 0 ? std::min<size_t>(kSampleRate / strides, kLongestStride) : kLongestStride;
}

AudioDevice::~AudioDevice() {
    if (context_) {
        Log::Info("The mix was held down {} times ({} by over {} dB, at most {:.1f} dB), for {:.1f} s in all.",
                  limiting_.lowerings, limiting_.deepLowerings, kDeepLoweringDb, limiting_.deepestDb,
                  limiting_.secondsLowered);
    }
    for (const auto& [id, voice] : voices_) alDeleteSources(1, &voice.name);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
}

void AudioDevice::Update() {
    if (!context_) return;
    // The voices and the level change together, at the next stride of mixing.
    alDeferUpdatesSOFT();
    for (auto& [id, voice] : voices_) voice.wanted = false;
    for (const AudioSource* source : ActiveList<AudioSource>::All()) {
        for (const AudioSource::Playback& playback : source->playbacks_) {
            if (source->IsOver(playback)) continue;
            if (Voice* voice = VoiceOf(playback)) Tune(*voice, *source, playback);
        }
    }
    RetireVoices();
    Govern();
    alProcessUpdatesSOFT();
}

void AudioDevice::SetPaused(bool paused) {
    if (context_) paused ? alcDevicePauseSOFT(device_.get()) : alcDeviceResumeSOFT(device_.get());
}

std::vector<float> AudioDevice::Listen(float seconds) {
    const int frames = RoundToInt(seconds * kSampleRate);
    std::vector<float> mix(2 * frames);
    alcRenderSamplesSOFT(device_.get(), mix.data(), frames);
    return mix;
}

/// 0 while the clip is still being computed.
unsigned AudioDevice::BufferOf(ClipPtr clip) {
    Buffer& buffer = buffers_[clip];
    if (buffer.name != 0) return buffer.name;

    if (!buffer.samples.valid()) {
        const bool atOnce = output_ == Output::Memory || clip->Length() <= kLongestInstantClip;
        buffer.samples = std::async(atOnce ? std::launch::deferred : std::launch::async, &AudioClip::Synthesize, clip);
    }
    if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;

    buffer.wave = buffer.samples.get();
    buffer.envelope = EnvelopeOf(buffer.wave);
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO_FLOAT32, buffer.wave.data(),
                 static_cast<ALsizei>(buffer.wave.size() * sizeof(float)), kSampleRate);
    return buffer.name;
}

AudioDevice::Voice* AudioDevice::VoiceOf(const AudioSource::Playback& playback) {
    if (const auto playing = voices_.find(playback.id); playing != voices_.end()) return &playing->second;
    const unsigned buffer = BufferOf(playback.clip);
    if (buffer == 0 || voices_.size() >= kMostVoices) return nullptr;

    Voice& voice = voices_[playback.id];
    voice.envelope = &buffers_[playback.clip].envelope;
    voice.wave = &buffers_[playback.clip].wave;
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
    voice.reach = gain * ShareOfLouderSide(place, source.fullVolumeRange);
    voice.pitch = source.pitch;
    voice.loops = source.Loops(playback);
    voice.placed = Length(place) > 0;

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
        if (voice.fading) {
            alSourcef(voice.name, AL_GAIN, 0);
            voice.reach = 0;
        }
        ++entry;
    }
}

// Many loud sounds at once would add up to more than the speaker can play. The clips are known beforehand, so the
// level goes down before they sound, never after, and comes back steadily once they have passed. A voice that starts
// now starts at the new level, while the device glides the others to it over a stride of mixing.
void AudioDevice::Govern() {
    const float wanted = WantedLevel();
    const float risen = level_ * std::pow(10.f, kRecoveryDbPerSecond * Time::UnscaledDelta() / 20);
    level_ = std::min(wanted, risen);
    alListenerf(AL_GAIN, kLoudness * level_);
    for (auto& [id, voice] : voices_) voice.starting = false;
    NoteLevel();
}

// Adding up the peaks of each short step is cheap, and mostly shows that the mix stays clear of the ceiling. It
// overrates the mix, though: peaks that share a step seldom meet. So where it passes the ceiling, the voices
// themselves are added up, and the mix is held down only as far as they really reach.
float AudioDevice::WantedLevel() const {
    std::array<float, kStepsForeseen> peaks{};
    for (const auto& [id, voice] : voices_) AddPeaksAhead(voice, peaks);
    return kLoudness * std::ranges::max(peaks) > kCeiling ? LevelForSum() : 1;
}

/// Adds the loudest sample that the voice plays in each of the next steps, as it reaches the louder side.
void AudioDevice::AddPeaksAhead(const Voice& voice, std::span<float> peaks) const {
    const std::vector<float>& envelope = *voice.envelope;
    if (voice.reach == 0 || envelope.empty()) return;
    const std::optional<ALint> offset = SampleOffset(voice.name);
    if (!offset) return;
    const double stride = kEnvelopeStep * std::max(voice.pitch, 0.f);
    for (size_t step = 0; step < peaks.size(); ++step) {
        const double from = *offset + step * stride;
        const auto first = static_cast<size_t>(from / kEnvelopeStep);
        const auto last = static_cast<size_t>((from + stride) / kEnvelopeStep);
        float peak = 0;
        for (size_t i = first; i <= std::min(last, first + envelope.size()); ++i) {
            if (i >= envelope.size() && !voice.loops) break;
            peak = std::max(peak, envelope[i % envelope.size()]);
        }
        peaks[step] += voice.reach * peak;
    }
}

// Voices that come from no place are alike on both sides, so they are added as they are, and may cancel. Those that
// come from a place add their whole swing, as the two sides hear them unlike. In each sample the new level must leave
// room for what the playing voices still keep of the present one while they glide.
float AudioDevice::LevelForSum() const {
    Foreseen centred{std::vector<float>(kSamplesForeseen), std::vector<float>(kSamplesForeseen)};
    Foreseen placed = centred;
    for (const auto& [id, voice] : voices_) AddWaveAhead(voice, voice.placed ? placed : centred);

    const float limit = kCeiling / kLoudness;
    float level = 1, loudest = 0;
    for (size_t i = 0; i < kSamplesForeseen; ++i) {
        const float all = centred.starting[i] + centred.playing[i];
        loudest = std::max(loudest, std::abs(all) + placed.starting[i] + placed.playing[i]);
        const float gliding = i < glide_ ? 1 - static_cast<float>(i) / glide_ : 0;
        // The sample is |atLevel * level + kept| + asideAtLevel * level + asideKept.
        const float atLevel = centred.starting[i] + (1 - gliding) * centred.playing[i];
        const float kept = level_ * gliding * centred.playing[i];
        const float asideAtLevel = placed.starting[i] + (1 - gliding) * placed.playing[i];
        const float asideKept = level_ * gliding * placed.playing[i];
        for (const float sign : {1.f, -1.f}) {
            const float share = sign * atLevel + asideAtLevel;
            const float room = limit - sign * kept - asideKept;
            // Without room, no level helps: the device's own limiter catches that sample.
            if (share > 0 && room > 0) level = std::min(level, room / share);
        }
    }
    // Once all have glided to it, the level must still keep the loudest sample under the ceiling.
    const float settled = loudest > limit ? limit / loudest : 1;
    return std::max(level, std::min(settled, kDeepestGlidingCut));
}

/// Adds what the voice plays in each of the next samples: between two samples of its clip, as the device resamples
/// it. One from a place adds its size only, whatever its sign.
void AudioDevice::AddWaveAhead(const Voice& voice, Foreseen& mix) const {
    const AudioClip::Samples& wave = *voice.wave;
    if (voice.reach == 0 || wave.empty()) return;
    std::vector<float>& sums = voice.starting ? mix.starting : mix.playing;
    const auto length = static_cast<double>(wave.size());
    const double stride = std::max(voice.pitch, 0.f);
    const std::optional<ALint> offset = SampleOffset(voice.name);
    if (!offset) return;
    double at = *offset;
    for (float& sum : sums) {
        if (at >= length && !voice.loops) return;
        at = std::fmod(at, length);
        const auto index = static_cast<size_t>(at);
        const float next = index + 1 < wave.size() ? wave[index + 1] : voice.loops ? wave.front() : 0;
        const float sample = voice.reach * Lerp(wave[index], next, static_cast<float>(at - index));
        sum += voice.placed ? std::abs(sample) : sample;
        at += stride;
    }
}

void AudioDevice::NoteLevel() {
    const float depthDb = -Decibels(level_);
    if (depthDb < kFullWithinDb) {
        loweringDb_ = 0;
        return;
    }
    if (loweringDb_ == 0) ++limiting_.lowerings;
    if (loweringDb_ <= kDeepLoweringDb && depthDb > kDeepLoweringDb) ++limiting_.deepLowerings;
    loweringDb_ = std::max(loweringDb_, depthDb);
    limiting_.deepestDb = std::max(limiting_.deepestDb, depthDb);
    limiting_.secondsLowered += Time::UnscaledDelta();
}

}  // namespace vantorq
