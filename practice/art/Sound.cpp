/*
 * Renders a caption of notes or chords into 16-bit samples and encodes them. makeSound picks tones
 * or music; each works out the length first, makes a Track of that size and adds its sounds to it.
 * Sounds are summed as plain numbers, and only samples() limits them, so they may overlap freely.
 */
#include "practice/art/Sound.h"

#include "practice/art/Encoding.h"

namespace art {
namespace {

// The harmonics are the strengths of one, two, three and four times the note's frequency. A decay
// of 22 leaves about a third of the level after 1/22 of a second.
struct Voice {
    std::array<double, 4> harmonics;
    double decay; // per second
};

constexpr Voice kBell{{1, 0.1, 0.25, 0.08}, 7}, kPluck{{1, 0.5, 0.2, 0.1}, 22}, kBrass{{0.8, 0.55, 0.4, 0.25}, 3},
    kBass{{1, 0.45, 0.15, 0}, 5};

// What sounds past the end comes round to the start, so that a loop has no seam.
class Track {
public:
    // The lower limit keeps the mix from being empty, which the remainder in add() relies on.
    explicit Track(double seconds) : mix(static_cast<std::size_t>(std::clamp(seconds, 0.01, 120.0) * kSampleRate)) {}

    void note(const Voice& voice, int pitch, double start, double length, double volume)
    {
        // Pitch 69 is 440 Hz and 12 steps double it, so 81 is 880 Hz. Dividing by 12.0 keeps the
        // fraction.
        const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
        add(start, length, [&](double t) {
            double wave = 0, overtone = 0;
            for (const double strength : voice.harmonics)
                wave += strength * std::sin(kTurn * frequency * ++overtone * t);
            return wave * volume * std::exp(-voice.decay * t);
        });
    }

    void kick(double start)
    {
        // The bend in the phase makes the pitch drop from about 153 Hz (48 + 3 * 35) to 48 Hz.
        add(start, 0.2, [](double t) {
            return 0.5 * std::sin(kTurn * (48 * t + 3 * (1 - std::exp(-35 * t)))) * std::exp(-16 * t);
        });
    }

    void rattle(double start, double length, double volume)
    {
        add(start, length, [&](double t) {
            return (noise(1, static_cast<int>(t * kSampleRate)) - 0.5) * volume * std::exp(-4 * t / length);
        });
    }

    std::vector<std::int16_t> samples() const
    {
        // tanh stays within 1 either way, so a loud mix is squashed to at most 30000 and cannot
        // overflow 16 bits.
        std::vector<std::int16_t> result;
        for (const double level : mix)
            result.push_back(static_cast<std::int16_t>(std::tanh(level) * 30000));
        return result;
    }

private:
    template <typename Wave>
    void add(double start, double length, Wave wave)
    {
        // Short ramps at both ends prevent clicks; the smallest of the three factors wins, so a
        // very short sound never reaches full volume. The start must not be negative, as it
        // becomes an unsigned index.
        constexpr double kAttack = 0.003, kRelease = 0.03;
        auto at = static_cast<std::size_t>(start * kSampleRate);
        for (double t = 0; t < length; t += 1.0 / kSampleRate)
            mix[at++ % mix.size()] += wave(t) * std::min({1.0, t / kAttack, (length - t) / kRelease});
    }

    std::vector<double> mix;
};

// The semitones above C of a name's letter and sharp.
int semitone(const std::string& name)
{
    // The spaces stand for the black keys, so a letter's position is its semitone: G is 7, and G#
    // is 8.
    const auto letter = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == std::string_view::npos)
        throw std::runtime_error("'" + name + "' is not a note or chord");
    return static_cast<int>(letter) + (name[1] == '#');
}

double beatOf(const Layer& layer, double usualTempo)
{
    return 60 / std::clamp(layer.option("tempo", usualTempo), 30.0, 6000.0);
}

// One beat for each note, as in "C5 E5 - G#5"; a dash rests.
Track tones(const Layer& layer)
{
    const Voice& voice = layer.variant == "pluck" ? kPluck : layer.variant == "brass" ? kBrass : kBell;
    const auto notes = split(layer.caption(), ' ');
    // After 3 / decay seconds about 5% of a note is left. The track is longer by that much, so the
    // last note does not come round to the start.
    const double beat = beatOf(layer, 600), ring = 3 / voice.decay;
    Track track(beat * static_cast<double>(notes.size()) + ring);
    double start = 0;
    for (const std::string& name : notes) {
        if (name != "-") {
            // The last character is the octave: A4 gives 12 * 5 + 9 = 69.
            const int step = semitone(name), octave = name.back() - '0';
            // Comparing addresses finds the last note even if an equal name comes earlier.
            track.note(voice, 12 * (octave + 1) + step, start, &name == &notes.back() ? ring : std::min(ring, 2 * beat),
                       0.4);
        }
        start += beat;
    }
    return track;
}

// One bar for each chord, as in "Am F C G", with drums, a bass line and a tune that the number picks.
Track music(const Layer& layer)
{
    const auto chords = split(layer.caption(), ' ');
    const int seed = layer.number.value_or(1);
    const double eighth = beatOf(layer, 110) / 2;
    // No room is added for ringing, so the last bar's tails sound in the first.
    Track track(8 * eighth * static_cast<double>(chords.size()));
    int bar = 0;
    for (const std::string& chord : chords) {
        // Folds the root into 43 to 54 so that successive chords stay close: G becomes 43 rather
        // than 55.
        const int root = 48 + (semitone(chord) + 5) % 12 - 5, third = chord.ends_with('m') ? 3 : 4;
        const std::array ladder{0, third, 7, 12, 12 + third};
        for (int step = 0; step < 8; ++step) {
            const double start = (8 * bar + step) * eighth;
            if (step == 0 || step == 3 || step == 5)
                track.kick(start);
            track.rattle(start, step % 4 == 2 ? 0.16 : 0.04, step % 4 == 2 ? 0.4 : 0.14);
            // The bass plays an octave below the root, except on the last step, which leads on
            // from the chord's fifth.
            if (step % 3 == 0 || step == 7)
                track.note(kBass, root - (step == 7 ? 5 : 12), start, eighth * 1.6, 0.26);
            for (int voice = 0; voice < 3 && step % 4 == 2; ++voice)
                track.note(kBrass, root + 12 + ladder[voice], start, eighth, 0.05);
            // The tune repeats every two bars over the changing chords, which makes it a riff.
            const int place = bar % 2 * 8 + step;
            // The first step always has a note. The second noise value must stay below 1 to index
            // the five rungs.
            if (step == 0 || noise(seed, place) < 0.6)
                track.note(kBell, root + 24 + ladder[static_cast<std::size_t>(noise(seed + 50, place) * 5)], start,
                           2 * eighth, 0.15);
        }
        ++bar;
    }
    return track;
}

} // namespace

File makeSound(const Entry& entry)
{
    const Layer& layer = entry.layers.front();
    const auto samples = (layer.style == "music" ? music(layer) : tones(layer)).samples();
    return {entry.path, entry.path.ends_with(".mp3") ? encodeMp3(samples) : encodeWav(samples)};
}

} // namespace art
