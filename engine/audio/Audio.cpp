#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

#include <chrono>

namespace engine {

namespace {
struct PauseState {
    bool paused = false;
    double pausedSince = 0.0;
    double pausedTotal = 0.0;
};

PauseState& State() {
    static PauseState state;
    return state;
}

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Audio::SetPaused(bool paused) {
    PauseState& s = State();
    if (s.paused == paused) return;
    const double now = WallSeconds();
    if (paused)
        s.pausedSince = now;
    else
        s.pausedTotal += now - s.pausedSince;
    s.paused = paused;
    if (AudioSystem* system = AudioSystem::Current()) system->ApplyGlobalPause();
}

bool Audio::IsPaused() { return State().paused; }

double Audio::Clock() {
    const PauseState& s = State();
    return (s.paused ? s.pausedSince : WallSeconds()) - s.pausedTotal;
}

}  // namespace engine
