#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantorq {

/// A keyframed motion: each track feeds a curve, over seconds, into whatever it sets.
struct Clip {
    struct Track {
        Curve curve;
        std::function<void(float)> set;
    };

    std::string name;
    std::vector<Track> tracks;
    bool loops = false;

    float Length() const;
};

/// Plays one of its clips at a time. A clip that does not loop rests on its last pose.
class Animator : public Component {
public:
    std::vector<Clip> clips;
    /// Played whenever the animator comes alive with nothing playing; none when empty.
    std::string defaultClip;
    float speed = 1;
    bool unscaledTime = false;

    /// Goes on undisturbed when that clip is already playing.
    void Play(std::string_view name);
    void Restart(std::string_view name);
    void Stop() { playing_ = kNone; }
    bool IsPlaying() const { return playing_ != kNone; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && clips[playing_].name == name; }

private:
    static constexpr int kNone = -1;

    void OnEnable() override;
    void Update() override;
    void Pose();

    int playing_ = kNone;
    float time_ = 0;
};

}  // namespace vantorq
