// An audio clock that a test moves by hand, put in place for the clock's lifetime.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClock.h"

namespace testsupport {

class ManualAudioClock : public engine::AudioClock {
public:
    ManualAudioClock() { engine::Audio::SetClock(this); }
    ~ManualAudioClock() override { engine::Audio::SetClock(nullptr); }
    ManualAudioClock(const ManualAudioClock&) = delete;
    ManualAudioClock& operator=(const ManualAudioClock&) = delete;

    double Seconds() const override { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }

private:
    double seconds_ = 100.0;  // not zero, so that a time mistaken for a duration shows
};

}  // namespace testsupport
