/*
 * Plays four written tunes as looping clips. Tune picks a score and works out the length of its
 * sixteen bars; when the clip is recorded, a Band reads the score's letters and lays notes on the
 * tape. The melody goes down first and is echoed, then each chord adds a bar of bass, stabs and
 * drums. Instruments turn a pitch into a Sound, so a score can choose its lead by function
 * pointer. The lengths of the score strings must fit the bar and step counts below.
 */
#include <array>
#include <string_view>

#include "content/sounds/Sounds.h"
#include "content/sounds/Synth.h"

namespace vantorq::Sounds {
namespace {

using namespace synth;

constexpr int kBarsInVerse = 8;
constexpr int kStepsInBar = 16;

using Scale = std::array<int, 7>;
// Semitones above the keynote, one for each degree.
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};

using Instrument = Sound (*)(float hertz);

// The second saw is 0.6% sharp, so at 440 Hz the pair beats between two and three times a second.
// The vibrato grows over 0.3 s, which leaves short notes steady.
Sound Brass(float hertz) {
    return [=](Voice& v, float t) {
        const float bent = hertz * (1 + 0.005f * Wobble(t, 5.5f) * Attack(t, 0.3f));
        return v.filter.Low(v.a.Saw(bent) + v.b.Saw(bent * 1.006f), 1500 + 2600 * Decay(t, 0.18f)) * 0.6f;
    };
}

// The square wave an octave below gives body, while the closing filter makes the pluck.
Sound Twang(float hertz) {
    return [=](Voice& v, float t) {
        return v.filter.Low(v.a.Saw(hertz) + 0.5f * v.b.Square(hertz / 2), 700 + 4200 * Decay(t, 0.08f), 1.6f) *
               Decay(t, 0.45f);
    };
}

Sound Reed(float hertz) {
    return [=](Voice& v, float t) {
        return v.filter.Low(v.a.Square(hertz * (1 + 0.004f * Wobble(t, 6))), 2800) * (0.5f + 0.3f * Decay(t, 0.12f));
    };
}

Sound Mallet(float hertz) {
    return [=](Voice& v, float t) {
        return 1.4f * (v.a.Sine(hertz) + 0.4f * v.b.Sine(hertz * 2) + 0.4f * v.c.Sine(hertz * 4) * Decay(t, 0.04f)) *
               Decay(t, 0.28f);
    };
}

// Has no decay of its own: a held note sounds until the tape fades it, and only the edge of the
// saw dulls.
Sound Bass(float hertz) {
    return [=](Voice& v, float t) {
        return 0.8f * v.b.Sine(hertz) + 0.6f * v.filter.Low(v.a.Saw(hertz), 320 + 1300 * Decay(t, 0.06f), 1.3f);
    };
}

Sound Keys(float hertz) {
    return [=](Voice& v, float t) {
        return (v.a.Triangle(hertz) + 0.4f * v.filter.Low(v.b.Saw(hertz * 1.004f), 1800)) * Decay(t, 0.22f);
    };
}

// The drop from 168 towards 48 Hz makes the beat; a steady 48 Hz would have no attack.
float Kick(Voice& v, float t) {
    return v.a.Sine(48 + 120 * Decay(t, 0.025f)) * Decay(t, 0.09f);
}

float Snare(Voice& v, float t) {
    return 1.5f * v.filter.Band(v.Noise(), 2600, 0.7f) * Decay(t, 0.05f) + 0.5f * v.a.Sine(190) * Decay(t, 0.035f);
}

float Hat(Voice& v, float t) {
    return v.filter.High(v.Noise(), 8000) * Decay(t, 0.014f);
}

/// A line of notes is one letter to a step: '1' to '7' are the scale's degrees and 'a' to 'g' those an octave up, '-'
/// holds the note before and '.' rests. Spaces are for the eye.
struct Score {
    // Also the clip's name in Record, so it must differ from that of any other sound.
    const char* name;
    float beatsPerMinute;
    /// The keynote of the bass.
    int key;
    Scale scale;
    Instrument lead;
    /// The degree on which each bar's chord stands.
    std::string_view chords;
    // One bar of sixteenths each, counted from the bar's chord.
    std::string_view drums, hats, bass, stabs;
    // Eight bars of eighths each.
    std::string_view verse, chorus;
};

// In the drums 'k' is the kick and 's' the snare.
constexpr Score kScores[kTuneCount] = {
    {"Green Light", 126, 36, kMajor, Brass, "16451645 45364511", "k...s...k.k.s...", "..x...x...x...xx",
     "1.1.a.1.1.1.a.5.", "..1-..1-..1..1-.", "3-5-a-75 6--3-.33 4-6-a-64 5---..12 3-5-a-bc a--6-.65 4-6-a-c- b---....",
     "c-ca-6a- b-b7-5b- 7-57b-c- a--6-.67 a-c-d-c- b-a-7-b- a---5-3- a---...."},
    {"Dust Devil", 116, 38, kDorian, Twang, "11741174 33741451", "k..ks...k.k.s..s", "x.xxx.xxx.xxx.xx",
     "1-.11-.15-.17-a-", "....1-.1....1-..", "1-.35-43 1--.57a- 7-.54-2- 4-6-4--. 1-.35-7a c-b-a-5- 7-b-7-4- 6---4-..",
     "c--ba-7- 5-7-c--. b--a7-4- 6-a-d--. c-a-5-a- d-c-a-6- 7-5-b-7- a-----.."},
    {"Night Shift", 134, 33, kMinor, Reed, "11671167 46154675", "k...s..kk...s...", "x.x.x.xxx.x.x.xx",
     "1.11.1a.1.11.15.", "1..1..1...1..1..", "a.a5.a.c b-a-5-.. 6.6a.c.a b--7-.5. a.a5.a.c e-d-c-a- c-a-6-c- d---b-..",
     "d--c-a-6 c--a-6-a e--c-a-c b---7-5- d--c-d-f e--c-a-c d-b-7-d- e---b-.."},
    {"Open Country", 110, 41, kMajor, Mallet, "14151451 64156451", "k..s..k.k..s..s.", "x.xx.xx.x.xx.xx.",
     "1--5--1.a--5-3-.", "..1..1....1..1..", "5-35-3a- 6-46-ac- a-53-13- 2--5-.23 5-35-ac- d-ca-6a- b-75-7b- a-----..",
     "c-ac-ec- d-ca-6-. c-a5-ac- b--7-5-. 6-ac-ec- d-c-a-6- 5-7b-d-b a--5a-.."},
};

class Band {
public:
    // Keeps references to both, so they must outlive the band. At 126 beats a minute a step is
    // 0.119 s.
    Band(Tape& tape, const Score& score) : tape_(tape), score_(score), step_(60 / score.beatsPerMinute / 4) {}

    void Play() {
        PlayLine(
            score_.verse, 0, 2, [&](int degree) { return score_.lead(PitchOf(degree, 2)); }, 0.3f);
        PlayLine(
            score_.chorus, kBarsInVerse, 2, [&](int degree) { return score_.lead(PitchOf(degree, 2)); }, 0.32f);
        // Only the melody is on the tape yet, so the rhythm stays dry.
        tape_.Echo(3 * step_, 0.25f);

        // A space is skipped without counting a bar, so the sixteen chords fall on bars 0 to 15,
        // under the verse and then the chorus. '1' becomes degree 0.
        for (int bar = 0; const char chord : score_.chords) {
            if (chord != ' ') PlayBar(bar++, chord - '1');
        }
    }

private:
    float PitchOf(int degree, int octave) const {
        // Degrees count from 0 and must not be negative. In C major with key 36, degree 8 at
        // octave 2 is 36 + 12 * 3 + 2 = 74, or 587 Hz.
        return Pitch(score_.key + 12 * (octave + degree / 7) + score_.scale[degree % 7]);
    }

    void PlayLine(std::string_view line, int bar, int stepsToLetter, const std::function<Sound(int degree)>& sound,
                  float gain) {
        constexpr float kLegato = 0.92f;
        std::string letters(line);
        // Spaces must go first, as a letter's index is its place in time.
        std::erase(letters, ' ');
        for (size_t i = 0; i < letters.size(); ++i) {
            // A '-' adds no note, because the note before it has already counted it in its length.
            if (letters[i] == '.' || letters[i] == '-') continue;
            // A hold that runs to the end of the line finds nothing, and the minimum turns that
            // into the line's length. In "3-5-" the 3 lasts two letters: four steps in the melody,
            // times 0.92 to leave a gap before the next note.
            const size_t end = std::min(letters.find_first_not_of('-', i + 1), letters.size());
            // '1' gives 0 and 'a' gives 7, which PitchOf reads as the keynote an octave up.
            const int degree = letters[i] >= 'a' ? letters[i] - 'a' + 7 : letters[i] - '1';
            tape_.Add((bar * kStepsInBar + i * stepsToLetter) * step_, (end - i) * stepsToLetter * step_ * kLegato,
                      gain, sound(degree));
        }
    }

    void PlayBar(int bar, int chord) {
        // The bass degree is counted from the chord: over chord '6', the letter '5' is 5 + 4 = 9,
        // the third degree an octave up.
        PlayLine(
            score_.bass, bar, 1, [&](int degree) { return Bass(PitchOf(chord + degree, 0)); }, 0.4f);
        // The lambda ignores its degree, so the digits in a stab line only set the rhythm.
        for (const int third : {0, 2, 4}) {
            PlayLine(
                score_.stabs, bar, 1, [&](int) { return Keys(PitchOf((chord + third) % 7 + 4, 1)); }, 0.12f);
        }

        constexpr int kFirstStepOfFill = 12;
        // True for bars 7 and 15, whose last four steps get a snare each, whatever the score says,
        // to lead into the next part or round the loop.
        const bool endsVerse = bar % kBarsInVerse == kBarsInVerse - 1;
        for (int step = 0; step < kStepsInBar; ++step) {
            const float start = (bar * kStepsInBar + step) * step_;
            if (score_.drums[step] == 'k') tape_.Add(start, 0.3f, 0.75f, Kick);
            if (score_.drums[step] == 's' || (endsVerse && step >= kFirstStepOfFill))
                tape_.Add(start, 0.2f, 0.42f, Snare);
            // Hats between the eighths are softer, which gives the beat its swing of strong and
            // weak.
            if (score_.hats[step] == 'x') tape_.Add(start, 0.06f, step % 2 == 0 ? 0.14f : 0.08f, Hat);
        }
    }

    Tape& tape_;
    const Score& score_;
    /// A sixteenth, in seconds.
    float step_;
};

}  // namespace

ClipPtr Tune(int index) {
    const Score& score = kScores[index];
    // Two parts of eight bars with four beats each: 3840 / 126 is 30.5 s. This has to agree with
    // the band's step, or the loop would gain a gap or overlap.
    const float seconds = 2 * kBarsInVerse * 4 * 60 / score.beatsPerMinute;
    return Record(
        score.name, seconds, 0.85f, [&score](Tape& tape) { Band(tape, score).Play(); }, Tape::Ends::Loop);
}

}  // namespace vantorq::Sounds
