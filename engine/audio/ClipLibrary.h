#pragma once

#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace engine {

/// The game's sounds by name ("MenuLoop", "Explosion", "Click", "EngineHum"), synthesised on
/// first use and kept for the whole process (the mixer streams music straight from them).
class ClipLibrary {
public:
    /// The clip of that name, or null when there is none.
    static const AudioClip* Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace engine
