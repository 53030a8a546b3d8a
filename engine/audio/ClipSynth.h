#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

/// Makes the game's sounds in code, so no sound files ship. Every clip is deterministic: the
/// noise comes from a generator with a fixed seed, so the same build always makes the same
/// samples. Clips are normalised to a peak of 90 % of full scale.
class ClipSynth {
public:
    static constexpr int kSampleRate = 44100;

    /// A cheerful C-major loop for the menus: four bars at 120 beats per minute (8 s) over
    /// C - G - Am - F, melody, bass and a soft hi-hat; the end joins the start seamlessly.
    static AudioClip MenuLoop();
    /// A noise burst with a low rumble that dies away over 1.5 s.
    static AudioClip Explosion(uint32_t seed = 1);
    /// A short bright tick for buttons (50 ms).
    static AudioClip Click();
    /// A low engine hum of 1 s that loops without a seam (whole periods only).
    static AudioClip EngineHum();
};

}  // namespace engine
