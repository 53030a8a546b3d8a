#pragma once

namespace engine {

/// The time sound is measured on: seconds that never go back, from any fixed start. The game
/// reads the wall clock (WallAudioClock); a test puts in a clock that it moves by hand, so that
/// music positions are exact instead of depending on how fast the machine runs.
class AudioClock {
public:
    virtual ~AudioClock() = default;
    virtual double Seconds() const = 0;
};

}  // namespace engine
