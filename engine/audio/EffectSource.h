#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace engine {

/// Sound effects: plays clips from the clip library once each, overlapping freely. While all
/// sound is paused (Audio::SetPaused) effects are dropped, not queued.
class EffectSource : public Component {
public:
    /// The clip Play() plays ("Explosion").
    std::string clip;
    /// 0 (silent) to 1 (full).
    float volume = 1.0f;

    void Play() { PlayOneShot(clip); }
    /// Plays the named clip once; a missing clip is logged.
    void PlayOneShot(const std::string& clipName);

    static void Declare(TypeBuilder<EffectSource>& t);
};

}  // namespace engine
