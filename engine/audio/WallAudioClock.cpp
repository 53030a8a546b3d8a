/*
 * Gives steady-clock seconds from an unspecified starting point, so only differences mean
 * anything.
 */
#include "engine/audio/WallAudioClock.h"

#include <chrono>

namespace engine {

double WallAudioClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
