/*
 * Each clip starts as a silent buffer of doubles, gets its layers sample by sample from formulas
 * in seconds, and ends in Finish, which turns it into 16-bit samples. Finish scales by the loudest
 * sample, so a layer's gain counts only relative to the other layers of its clip. MenuLoop mixes
 * notes through AddVoice and adds the hat noise on top; the other clips write each sample
 * directly.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Note 69 is 440 Hz and 12 steps double it: 81 gives 880 Hz, 57 gives 220 Hz.
double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Attack and release ramps so that notes neither click in nor out.
double NoteEnvelope(double t, double length, double attack, double release, double sustain) {
    // This also keeps the divisions below safe from zero: with t in [0, length), a ramp of length
    // 0 is never entered.
    if (t < 0.0 || t >= length) return 0.0;
    // Falls from 1 towards `sustain`, covering about 63 % of the way in 0.12 s.
    double level = sustain + (1.0 - sustain) * std::exp(-t / 0.12);
    if (t < attack) level *= t / attack;
    if (t > length - release) level *= (length - t) / release;
    return level;
}

struct Note {
    int midi;
    double beats;
};

// Adds a sequence of notes starting at `startBeat`, shaped by `wave` (phase in cycles -> sample).
template <class Wave>
void AddVoice(std::vector<double>& mix, const std::vector<Note>& notes, double secondsPerBeat, double gain,
              double sustain, Wave wave) {
    double beat = 0.0;
    for (const Note& n : notes) {
        // Taken from the running beat, not from summed sample counts, so rounding does not build
        // up and voices stay aligned.
        const double start = beat * secondsPerBeat;
        const double length = n.beats * secondsPerBeat;
        const double hz = MidiToHz(n.midi);
        const size_t first = static_cast<size_t>(std::lround(start * ClipSynth::kSampleRate));
        const size_t count = static_cast<size_t>(std::lround(length * ClipSynth::kSampleRate));
        // A note running past the end is cut off; the buffer never grows, which would change the
        // loop length.
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / ClipSynth::kSampleRate;
            // The phase is in cycles, not radians, and restarts at 0 with each note.
            mix[first + i] += gain * NoteEnvelope(t, length, 0.005, 0.03, sustain) * wave(hz * t);
        }
        beat += n.beats;
    }
}

AudioClip Finish(const char* name, const std::vector<double>& mix) {
    double peak = 0.0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // With a peak of 2.0 the scale is about 14745, so the loudest sample becomes 29490. An
    // all-silent buffer gets 0 instead of a division by zero.
    const double scale = peak > 0.0 ? 0.9 * 32767.0 / peak : 0.0;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i] * scale), -32767L, 32767L));
    return AudioClip(name, std::move(samples), ClipSynth::kSampleRate);
}

std::vector<double> Silence(double seconds) {
    return std::vector<double>(static_cast<size_t>(std::lround(seconds * ClipSynth::kSampleRate)), 0.0);
}

}  // namespace

AudioClip ClipSynth::MenuLoop() {
    constexpr double kSecondsPerBeat = 0.5;  // 120 bpm
    constexpr int kBeats = 16;
    // 16 beats of 0.5 s make 8 s, or 352800 samples; the notes of melody and bass must each add up
    // to 16 beats to fill it.
    std::vector<double> mix = Silence(kBeats * kSecondsPerBeat);

    // Melody over C, G, Am and F, ending on C so the loop falls back home.
    const std::vector<Note> melody{
        {76, 0.5}, {79, 0.5}, {84, 1}, {79, 0.5}, {76, 0.5}, {72, 1},   // C
        {74, 0.5}, {79, 0.5}, {83, 1}, {79, 0.5}, {74, 0.5}, {71, 1},   // G
        {72, 0.5}, {76, 0.5}, {81, 1}, {79, 0.5}, {76, 0.5}, {72, 1},   // Am
        {77, 0.5}, {76, 0.5}, {74, 0.5}, {72, 0.5}, {74, 1}, {72, 1}};  // F
    // A soft square: the first odd harmonics only, so it stays round.
    AddVoice(mix, melody, kSecondsPerBeat, 0.22, 0.55, [](double phase) {
        const double x = kTwoPi * phase;
        return std::sin(x) + std::sin(3 * x) / 3.0 + std::sin(5 * x) / 5.0;
    });

    // Four one-beat notes to a bar: root, octave, fifth, octave, so 48 gives 48, 60, 55, 60.
    std::vector<Note> bass;
    for (int root : {48, 43, 45, 41})
        for (int step : {0, 12, 7, 12}) bass.push_back({root + step, 1});
    AddVoice(mix, bass, kSecondsPerBeat, 0.35, 0.7, [](double phase) {
        // Only the fraction of the cycle counts: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
        const double f = phase - std::floor(phase);
        return 4.0 * std::abs(f - 0.5) - 1.0;  // triangle
    });

    // Hi-hat on every off-beat eighth.
    Random noise(7);
    // 1764 samples, five time constants of the decay below, so the hat is under 1 % when cut.
    const size_t hatLength = static_cast<size_t>(0.04 * kSampleRate);
    for (int eighth = 1; eighth < kBeats * 2; eighth += 2) {
        // The first hat falls at 0.25 s, sample 11025, and the next ones 0.5 s apart.
        const size_t first = static_cast<size_t>(std::lround(eighth * kSecondsPerBeat / 2 * kSampleRate));
        double previous = 0.0;
        for (size_t i = 0; i < hatLength && first + i < mix.size(); ++i) {
            const double white = noise.NextSigned();
            const double bright = white - previous;  // a crude high-pass keeps it airy
            previous = white;
            mix[first + i] += 0.05 * bright * std::exp(-static_cast<double>(i) / (0.008 * kSampleRate));
        }
    }
    return Finish("MenuLoop", mix);
}

AudioClip ClipSynth::Explosion(uint32_t seed) {
    std::vector<double> mix = Silence(1.5);
    Random noise(seed);
    double lowpass = 0.0;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The 4 ms rise starts the clip from zero.
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / 0.3);
        // The filter closes as the blast dies: a bright crack becoming a dull roar.
        const double cutoff = 0.02 + 0.5 * std::exp(-t / 0.08);
        // One-pole low-pass: moves by `cutoff` of the gap to the new noise value, from 0.52 at the
        // start down towards 0.02. The state must carry over between samples.
        lowpass += cutoff * (noise.NextSigned() - lowpass);
        const double rumble = std::sin(kTwoPi * 48.0 * t) * std::exp(-t / 0.5);
        mix[i] = envelope * (lowpass * 2.5 + 0.6 * rumble);
    }
    return Finish("Explosion", mix);
}

AudioClip ClipSynth::Click() {
    std::vector<double> mix = Silence(0.05);
    Random noise(3);
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double tone = std::sin(kTwoPi * 1800.0 * t) * std::exp(-t / 0.008);
        // Noise only in the first 2 ms, about 89 samples.
        const double snap = t < 0.002 ? 0.5 * noise.NextSigned() : 0.0;
        mix[i] = std::min(1.0, t / 0.0005) * (tone + snap);
    }
    return Finish("Click", mix);
}

AudioClip ClipSynth::EngineHum() {
    // The length must hold whole periods of hum and throb: 1 s has 55 and 11, while 0.5 s would
    // end halfway through both.
    std::vector<double> mix = Silence(1.0);
    for (size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // 55 Hz and an 11 Hz throb: whole periods in one second, so the loop has no seam.
        const double x = kTwoPi * 55.0 * t;
        const double tone = std::sin(x) + 0.5 * std::sin(2 * x) + 0.3 * std::sin(3 * x) + 0.15 * std::sin(4 * x);
        // Swings between 0.5 and 1, so the hum never drops out.
        const double throb = 0.75 + 0.25 * std::sin(kTwoPi * 11.0 * t);
        mix[i] = tone * throb;
    }
    return Finish("EngineHum", mix);
}

}  // namespace engine
