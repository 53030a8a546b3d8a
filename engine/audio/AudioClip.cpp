/*
 * Builds a clip's complete WAV image once, in the constructor: a 44-byte header, then the samples,
 * written in file order through a small cursor-based writer.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

namespace engine {

namespace {
// Writes little-endian fields into a buffer sized beforehand.
class WavWriter {
public:
    // Writes through the vector without growing it or checking bounds, so it must already have its
    // final size.
    explicit WavWriter(std::vector<uint8_t>& out) : out_(out) {}
    // The array of five is four characters plus the terminator, which is not copied.
    void Tag(const char (&tag)[5]) {
        std::memcpy(&out_[at_], tag, 4);
        at_ += 4;
    }
    void U16(uint16_t v) {
        out_[at_++] = static_cast<uint8_t>(v & 0xff);
        out_[at_++] = static_cast<uint8_t>(v >> 8);
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v & 0xffff));
        U16(static_cast<uint16_t>(v >> 16));
    }

private:
    std::vector<uint8_t>& out_;
    size_t at_ = 0;
};
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    constexpr uint32_t kHeaderBytes = 44;
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    wav_.resize(kHeaderBytes + dataBytes);
    WavWriter w(wav_);
    w.Tag("RIFF");
    // RIFF's size leaves out its own tag and size field: three samples are 6 data bytes, giving
    // 42.
    w.U32(kHeaderBytes - 8 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);  // size of the PCM format block
    w.U16(1);   // PCM
    w.U16(1);   // mono
    w.U32(static_cast<uint32_t>(sampleRate_));
    w.U32(static_cast<uint32_t>(sampleRate_) * 2);  // bytes per second
    w.U16(2);                                       // bytes per frame
    w.U16(16);                                      // bits per sample
    w.Tag("data");
    w.U32(dataBytes);
    for (int16_t s : samples_) w.U16(static_cast<uint16_t>(s));
}

}  // namespace engine
