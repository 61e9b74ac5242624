/*
 * Builds the long-running sounds as functions of time, laid as voices on a tape and registered
 * through Record. Flame serves the nitro clips directly and the jet clips through Turbine, so an
 * intro or a run-down can meet the steady setting that its loop holds. Record scales the finished
 * tape to its peak, so gains within one recording only weigh its voices against each other.
 */
#include <fmt/core.h>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

// The sounds that go on: motor, nitro, jet and crowd.
namespace vantorq::Sounds {
namespace {

using namespace synth;

// Takes both filters of the voice, so a caller may add oscillators but must leave the filters
// alone. A heat of 0.8 centres the hiss on 2380 Hz.
float Flame(Voice& v, float heat) {
    return v.filter.Band(v.Noise(), 700 + 2100 * heat, 0.9f) + 3 * v.second.Low(v.Noise(), 160);
}

float Turbine(Voice& v, float speed) {
    const float whine = v.a.Sine(2400 * speed) + 0.5f * v.b.Sine(3580 * speed);
    return 0.04f * whine + Flame(v, 0.4f * speed);
}

/// One person's long "aah": a buzz through the two resonances of an open mouth.
Sound Cheer(float hertz, float mouth, float seconds) {
    return [=](Voice& v, float t) {
        // One arc drives both pitch and loudness: the voice climbs from 0.85 to 1.05 of `hertz`
        // and is highest when loudest.
        const float arc = Swell(t, seconds);
        const float throat = v.a.Saw(hertz * (0.85f + 0.2f * arc + 0.012f * Wobble(t, 6))) + 0.7f * v.Noise();
        return (v.filter.Band(throat, 760 * mouth, 4) + 0.6f * v.second.Band(throat, 1250 * mouth, 5)) * arc;
    };
}

void RecordCrowd(Tape& tape, int seed) {
    constexpr int kVoices = 22, kClaps = 90;
    const float length = tape.Seconds();
    Rng rng(seed);
    tape.Add(0, length, 2.2f, [=](Voice& v, float t) { return v.filter.Band(v.Noise(), 950, 1) * Swell(t, length); });
    for (int i = 0; i < kVoices; ++i) {
        // The length is drawn first, so that even a voice of 1.8 s ends within the tape.
        const float seconds = rng.Range(0.8f, 1.8f), start = rng.Range(0.1f, length - seconds);
        const float hertz = rng.Range(170.f, 480.f);
        tape.Add(start, seconds, 0.5f, Cheer(hertz, rng.Range(0.8f, 1.3f), seconds));
    }
    for (int i = 0; i < kClaps; ++i) {
        const float start = rng.Range(0.f, length - 0.05f), hertz = rng.Range(1100.f, 2400.f);
        // A clap takes its gain from the crowd's swell at that moment, so clapping grows and dies
        // with the cheering.
        tape.Add(start, 0.04f, 2 * Swell(start, length),
                 [=](Voice& v, float t) { return v.filter.Band(v.Noise(), hertz) * Decay(t, 0.008f); });
    }
    tape.Add(rng.Range(0.6f, 1.8f), 0.5f, 0.2f,
             [](Voice& v, float t) { return v.a.Sine(1900 + 800 * Swell(t, 0.6f)) * Swell(t, 0.5f); });
}

/// Each firing is a bark of the exhaust pipe. The cylinders differ a little, which gives the motor its burble.
void RecordMotor(Tape& tape, float rpm) {
    constexpr float kCylinders[] = {1, 0.72f, 0.9f, 0.6f};
    const int firings = RoundToInt(tape.Seconds() * rpm / 60 * 2);
    // `ring` equals the time between two firings, 21 ms at 1400 rpm. A voice lasts over four times
    // that, so the barks overlap.
    const float pipe = 70 + rpm / 38, ring = 30 / rpm;
    for (int i = 0; i < firings; ++i) {
        tape.Add(tape.Seconds() * i / firings, 0.02f + 4 * ring, kCylinders[i % std::size(kCylinders)],
                 [=](Voice& v, float t) {
                     const float bark = v.a.Sine(pipe) + 0.5f * v.b.Sine(pipe * 2.6f) +
                                        0.3f * v.c.Sine(pipe * 5.3f) * Decay(t, ring / 2);
                     return std::tanh(1.6f * (bark + 0.9f * v.filter.Low(v.Noise(), 1500)) * Decay(t, ring));
                 });
    }
}

}  // namespace

ClipPtr NitroIntro() {
    return Record("nitro intro", 0.5f, 0.75f, [](Tape& tape) {
        tape.Add(0, 0.3f, 0.8f,
                 [](Voice& v, float t) { return v.a.Sine(55 + 110 * Decay(t, 0.04f)) * Decay(t, 0.09f); });
        // The heat falls from 2.8 to about 0.83, close to the 0.8 at which NitroLoop goes on.
        tape.Add(0, 0.5f, 1, [](Voice& v, float t) { return Flame(v, 0.8f + 2 * Decay(t, 0.12f)) * Attack(t, 0.03f); });
    });
}

ClipPtr NitroLoop() {
    const auto record = [](Tape& tape) {
        // At 20 Hz the flutter makes 14 whole turns in 0.7 s, so it is in step with itself across
        // the seam.
        tape.AddBed(1, [](Voice& v, float t) { return Flame(v, 0.8f) * (0.88f + 0.12f * Wobble(t, 20)); });
    };
    return Record("nitro loop", 0.7f, 0.45f, record, Tape::Ends::Loop);
}

ClipPtr JetIntro() {
    return Record("jet intro", 1.2f, 0.55f, [](Tape& tape) {
        tape.Add(0, 1.2f, 1, [](Voice& v, float t) { return Turbine(v, Lerp(0.2f, 1, t)) * Swell(t, 1.2f); });
    });
}

ClipPtr JetLoop() {
    const auto record = [](Tape& tape) { tape.AddBed(1, [](Voice& v, float) { return Turbine(v, 1); }); };
    return Record("jet loop", 2, 0.7f, record, Tape::Ends::Loop);
}

ClipPtr JetDown() {
    return Record("jet down", 1.4f, 0.4f, [](Tape& tape) {
        // Starts at speed 1, where JetLoop holds, and sinks to about 0.17 while the straight fade
        // reaches silence at 1.4 s.
        tape.Add(0, 1.4f, 1, [](Voice& v, float t) { return Turbine(v, Decay(t, 0.8f)) * (1 - t / 1.4f); });
    });
}

Variants Crowd() {
    Variants clips;
    for (const int seed : {1, 2, 3}) {
        clips.push_back(
            Record(fmt::format("crowd {}", seed), 3.2f, 0.4f, [=](Tape& tape) { RecordCrowd(tape, seed); }));
    }
    return clips;
}

// At these speeds 0.6 s hold a whole number of rounds of the cylinders, so the loops have no seam.
std::vector<EngineSound::Loop> EngineLoops() {
    std::vector<EngineSound::Loop> loops;
    // 0.6 s hold 28, 64 and 120 firings, which are 7, 16 and 30 rounds of the four cylinders.
    // Another speed or length must also give a multiple of four.
    for (const float rpm : {1400, 3200, 6000}) {
        const auto record = [=](Tape& tape) { RecordMotor(tape, rpm); };
        loops.push_back({Record(fmt::format("motor {}", rpm), 0.6f, 0.5f, record, Tape::Ends::Loop), rpm});
    }
    return loops;
}

}  // namespace vantorq::Sounds
