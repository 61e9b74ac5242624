/*
 * Plays clips by moving one clock and feeding its time to the curves of the current clip's tracks.
 * Restart poses the clip at time 0 at once; Update then advances the clock, wraps it for a looping
 * clip, and poses again.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"

namespace vantorq {

float Clip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
    return length;
}

void Animator::Play(std::string_view name) {
    if (!IsPlaying(name)) Restart(name);
}

void Animator::Restart(std::string_view name) {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    // An unknown name is only logged, and whatever was playing goes on.
    if (clip == clips.end()) return Log::Error("\"{}\" has no clip \"{}\"", node().Name(), name);
    playing_ = static_cast<int>(clip - clips.begin());
    time_ = 0;
    Pose();
}

void Animator::OnEnable() {
    if (!IsPlaying() && !defaultClip.empty()) Restart(defaultClip);
}

void Animator::Update() {
    if (!IsPlaying()) return;
    const Clip& clip = clips[playing_];
    time_ += speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (clip.loops) time_ = Repeat(time_, clip.Length());
    Pose();
    // Stopping comes after the pose, and curves hold their end values, so a clip of 1 s that
    // reaches 1.03 s rests exactly on its end.
    if (!clip.loops && time_ >= clip.Length()) Stop();
}

void Animator::Pose() {
    for (const Clip::Track& track : clips[playing_].tracks) track.set(track.curve.Evaluate(time_));
}

}  // namespace vantorq
