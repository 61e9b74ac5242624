/*
 * Lays out the brief one-shot effects by combining a handful of sound makers: bells, slides,
 * knocks, clangs and rushes. An effect passes Vary a list of bends and a recording function, and
 * Vary registers one clip for each bend through Record. The makers return functions that keep
 * their running state in the voice they are given, so one of them can be called from inside
 * another sound. An effect may bend only some of its voices, which keeps the rest the same in its
 * variants.
 */
#include <fmt/core.h>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

// The short effects. Each is a few voices on a tape; the figures were chosen for their sound and mean nothing more.
namespace vantorq::Sounds {
namespace {

using namespace synth;

/// One clip for each factor, by which `record` bends its pitches, so that a repeated effect does not grate.
Variants Vary(std::string_view name, float seconds, float peak, std::initializer_list<float> bends,
              void (*record)(Tape&, float bend)) {
    Variants clips;
    for (const float bend : bends) {
        // The bend is part of the name because Record gives one clip to a name; without it all
        // variants would be the first one. `record` is a plain function pointer, so the recording
        // lambdas can capture nothing and get the bend as an argument.
        clips.push_back(
            Record(fmt::format("{} {}", name, bend), seconds, peak, [=](Tape& tape) { record(tape, bend); }));
    }
    return clips;
}

// The upper partial carries both decays, so it falls by e to the fourth while the fundamental
// falls by e: a bright strike, then a pure tone.
Sound Bell(float hertz, float ring) {
    return [=](Voice& v, float t) {
        return (v.a.Sine(hertz) + 0.35f * v.b.Sine(hertz * 3) * Decay(t, ring / 3)) * Decay(t, ring);
    };
}

/// A tone that slides quickly from one pitch to another: a thump going down, a bubble going up.
Sound Slide(float from, float to, float ring) {
    // Decay starts at 1, which gives `from`, and sinks towards 0, which gives `to`. With 300, 880
    // and a ring of 0.028 s, the pitch has reached about 667 Hz after 14 ms.
    return [=](Voice& v, float t) { return v.a.Sine(Lerp(to, from, Decay(t, ring / 2))) * Decay(t, ring); };
}

Sound Knock(float hertz, float ring) {
    return [=](Voice& v, float t) { return 3 * v.filter.Band(v.Noise(), hertz) * Decay(t, ring); };
}

/// Partials that are no multiples of each other ring like sheet metal.
Sound Clang(float hertz, float ring) {
    return [=](Voice& v, float t) {
        return (v.a.Sine(hertz) + 0.7f * v.b.Sine(hertz * 1.59f) + 0.5f * v.c.Sine(hertz * 2.83f)) * Decay(t, ring);
    };
}

// `seconds` should be the length given to Tape::Add, or the sweep is cut off before it arrives.
// Squaring the swell softens both ends: a quarter of the way in it is at 0.5 instead of 0.71.
Sound Rush(float from, float to, float seconds) {
    return [=](Voice& v, float t) {
        return 3 * v.filter.Band(v.Noise(), Lerp(from, to, t / seconds)) * Swell(t, seconds) * Swell(t, seconds);
    };
}

void AddDebris(Tape& tape, int pieces, float hertz, float seconds) {
    // Seeding with the pitch makes the scatter repeatable, yet different for each bend: the bricks
    // use 935, 1100 and 1320.
    Rng rng(RoundToInt(hertz));
    for (int i = 0; i < pieces; ++i) {
        const float when = rng.Range(0.03f, seconds);
        // Later pieces are softer, down to nothing at `seconds`.
        tape.Add(when, 0.06f, 0.45f * (1 - when / seconds), Knock(hertz * rng.Range(0.6f, 1.8f), 0.012f));
    }
}

}  // namespace

Variants Whoosh() {
    return Vary("whoosh", 0.35f, 0.45f, {1}, [](Tape& tape, float) { tape.Add(0, 0.35f, 1, Rush(500, 3200, 0.35f)); });
}

Variants Merge() {
    // The bends are steps of two semitones. The third bell starts at 0.13 s and would end at 0.53
    // s, so the tape shortens it to fade out at 0.5 s.
    return Vary("merge", 0.5f, 0.55f, {1, 1.122f, 1.26f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.15f, 0.9f, Slide(220 * bend, 620 * bend, 0.045f));
        for (int i = 0; const float note : {76, 81, 88})
            tape.Add(0.03f + 0.05f * i++, 0.4f, 0.55f, Bell(Pitch(note) * bend, 0.09f));
    });
}

Variants Assemble() {
    return Vary("assemble", 0.7f, 0.6f, {1, 1.06f}, [](Tape& tape, float bend) {
        // Seven clicks, 26 ms apart, climb from 1700 to 2720 Hz before the bend and finish just
        // ahead of the clunk at 0.2 s.
        for (int click = 0; click < 7; ++click)
            tape.Add(click * 0.026f, 0.03f, 0.6f, Knock((1700 + 170 * click) * bend, 0.006f));
        tape.Add(0.2f, 0.2f, 1, Slide(190, 75, 0.06f));
        tape.Add(0.2f, 0.3f, 0.25f, Clang(640 * bend, 0.05f));
        // The closing chord takes no bend, so both variants end on the same notes.
        for (const float note : {72, 79, 84}) tape.Add(0.25f, 0.45f, 0.25f, Bell(Pitch(note), 0.13f));
    });
}

Variants Notification() {
    return Vary("notification", 0.6f, 0.45f, {1}, [](Tape& tape, float) {
        tape.Add(0, 0.4f, 1, Bell(Pitch(79), 0.1f));
        tape.Add(0.12f, 0.48f, 1, Bell(Pitch(84), 0.12f));
    });
}

Variants Pop() {
    return Vary("pop", 0.12f, 0.4f, {0.89f, 1, 1.122f, 1.26f},
                [](Tape& tape, float bend) { tape.Add(0, 0.12f, 1, Slide(300 * bend, 880 * bend, 0.028f)); });
}

Variants Coin() {
    return Vary("coin", 0.45f, 0.4f, {1, 1.06f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.12f, 0.4f, Clang(2100 * bend, 0.02f));
        tape.Add(0.04f, 0.12f, 0.3f, Clang(2500 * bend, 0.02f));
        tape.Add(0.08f, 0.37f, 1, Bell(Pitch(93) * bend, 0.08f));
    });
}

Variants Tap() {
    return Vary("tap", 0.08f, 0.35f, {1, 1.05f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.08f, 1, Slide(950 * bend, 520 * bend, 0.016f));
        tape.Add(0, 0.02f, 0.3f, Knock(3000, 0.003f));
    });
}

Variants Brick() {
    return Vary("brick", 0.55f, 0.55f, {0.85f, 1, 1.2f}, [](Tape& tape, float bend) {
        // Only the start of the thump is bent; each variant settles at 55 Hz.
        tape.Add(0, 0.3f, 1, Slide(170 * bend, 55, 0.07f));
        tape.Add(0, 0.3f, 1, Knock(520 * bend, 0.06f));
        AddDebris(tape, 12, 1100 * bend, 0.45f);
    });
}

Variants CarHit() {
    return Vary("car hit", 0.55f, 0.55f, {0.85f, 1, 1.17f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.3f, 1.2f, Slide(140, 48, 0.08f));
        tape.Add(0, 0.2f, 0.8f, Knock(1500 * bend, 0.035f));
        tape.Add(0.005f, 0.5f, 0.35f, Clang(310 * bend, 0.08f));
        tape.Add(0.04f, 0.4f, 0.15f, Clang(870 * bend, 0.06f));
        AddDebris(tape, 8, 4200 * bend, 0.4f);
    });
}

Variants RampBoost() {
    return Vary("ramp", 0.7f, 0.6f, {1}, [](Tape& tape, float) {
        tape.Add(0, 0.7f, 1, Rush(400, 4200, 0.7f));
        // The pitch rises four octaves a second, from 170 Hz to nearly 900 Hz when the voice ends.
        tape.Add(0, 0.6f, 0.4f, [](Voice& v, float t) {
            return v.filter.Low(v.a.Saw(170 * std::exp2(4 * t)), 2600) * Swell(t, 0.6f);
        });
    });
}

Variants CarWhooshes() {
    return Vary("passing car", 0.65f, 0.3f, {0.85f, 1, 1.2f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.65f, 1, Rush(1900 * bend, 350, 0.65f));
        // The tanh drops the motor from about 185 to 115 Hz around 0.3 s, close to the loudest
        // moment, as a passing car's pitch falls.
        tape.Add(0, 0.65f, 0.3f, [bend](Voice& v, float t) {
            return v.filter.Low(v.a.Saw(bend * (150 - 35 * std::tanh(14 * (t - 0.3f)))), 900) * Swell(t, 0.65f);
        });
    });
}

Variants ShiftGear() {
    return Vary("gear", 0.5f, 0.6f, {1, 1.1f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.05f, 0.8f, Knock(1300 * bend, 0.01f));
        tape.Add(0.07f, 0.15f, 1, Slide(260 * bend, 90, 0.035f));
        tape.Add(0.07f, 0.06f, 0.7f, Knock(800 * bend, 0.014f));
        tape.Add(0.1f, 0.4f, 0.4f, [](Voice& v, float t) {
            // A new Knock for each sample still sounds unbroken, because its filter and noise live
            // in `v`. That lets its pitch glide from 4500 down to 2900 Hz.
            return Knock(4500 - 4000 * t, 0.13f)(v, t) * (0.65f + 0.35f * Wobble(t, 27));
        });
    });
}

Variants Explosion() {
    return Vary("explosion", 1.3f, 0.65f, {0.9f, 1.1f}, [](Tape& tape, float bend) {
        tape.Add(0, 0.9f, 0.9f, Slide(130 * bend, 36, 0.22f));
        tape.Add(0, 1.3f, 1, [bend](Voice& v, float t) {
            // The filter closes from 4370 towards 170 Hz before the bend, and tanh flattens the
            // peaks of the noise into a dense roar.
            return std::tanh(6 * v.filter.Low(v.Noise(), bend * (170 + 4200 * Decay(t, 0.11f)))) * Decay(t, 0.3f);
        });
        AddDebris(tape, 14, 1600 * bend, 0.9f);
    });
}

Variants TiresScreech() {
    return Vary("screech", 1.1f, 0.4f, {1, 1.08f}, [](Tape& tape, float bend) {
        tape.Add(0, 1.1f, 1, [bend](Voice& v, float t) {
            // The second filter turns noise into a slow, random shake of the pitch. It must stay
            // apart from `filter`, which shapes the hiss below and keeps its own state.
            const float hertz = bend * (1080 - 220 * t) * (1 + 0.02f * Wobble(t, 31) + v.second.Low(v.Noise(), 90));
            const float squeal = v.a.Triangle(hertz) + 0.5f * v.b.Sine(hertz * 1.52f);
            // The last factor starts to fall at 0.4 s and reaches 0 at 1.1 s.
            return (squeal + 2 * v.filter.Band(v.Noise(), 2600)) * Attack(t, 0.05f) * Attack(1.1f - t, 0.7f);
        });
    });
}

}  // namespace vantorq::Sounds
