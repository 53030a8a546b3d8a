#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: mono 16-bit PCM and the same samples as a WAV file, which is the
/// form the mixer loads from memory.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    const std::vector<int16_t>& Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    /// Length in seconds.
    double Duration() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    /// A complete RIFF/WAVE file (PCM, mono, 16-bit little endian).
    const std::vector<uint8_t>& Wav() const { return wav_; }

private:
    std::string name_;
    std::vector<int16_t> samples_;
    int sampleRate_;
    std::vector<uint8_t> wav_;
};

}  // namespace engine
