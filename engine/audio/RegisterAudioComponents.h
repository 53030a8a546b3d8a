#pragma once

namespace engine {

/// Registers the sound components ("MusicSource", "EffectSource"); once per process.
void RegisterAudioComponents();

}  // namespace engine
