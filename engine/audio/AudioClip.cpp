#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    wav_.reserve(44 + dataBytes);
    PutTag(wav_, "RIFF");
    Put32(wav_, 36 + dataBytes);
    PutTag(wav_, "WAVE");
    PutTag(wav_, "fmt ");
    Put32(wav_, 16);  // size of the PCM format block
    Put16(wav_, 1);   // PCM
    Put16(wav_, 1);   // mono
    Put32(wav_, static_cast<uint32_t>(sampleRate_));
    Put32(wav_, static_cast<uint32_t>(sampleRate_) * 2);  // bytes per second
    Put16(wav_, 2);                                      // bytes per frame
    Put16(wav_, 16);                                     // bits per sample
    PutTag(wav_, "data");
    Put32(wav_, dataBytes);
    for (int16_t s : samples_) Put16(wav_, static_cast<uint16_t>(s));
}

}  // namespace engine
