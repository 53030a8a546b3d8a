#pragma once

#include "engine/audio/AudioClock.h"

namespace engine {

/// The audio clock of the running game: the machine's monotonic wall time.
class WallAudioClock : public AudioClock {
public:
    double Seconds() const override;
};

}  // namespace engine
