#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace engine {

/// The game's sounds by name ("MenuLoop", "Explosion", "Click", "EngineHum"), synthesised on
/// first use and kept for the whole process (the mixer streams music straight from them).
/// Synthesis runs on a worker thread, so a long clip (the menu music) can be asked for early
/// and be ready without holding up the frame that asked.
class ClipLibrary {
public:
    /// The clip of that name, or null when there is none; waits for it to be made.
    static const AudioClip* Find(const std::string& name);
    /// Starts making the clip on a worker thread unless it is made or being made. False when
    /// there is no clip of that name.
    static bool Prepare(const std::string& name);
    /// The clip if it is made already, else null; never waits.
    static const AudioClip* FindReady(const std::string& name);
    static bool Exists(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine
