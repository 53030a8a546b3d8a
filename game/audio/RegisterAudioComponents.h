#pragma once

namespace game {

/// Registers the music source components for scene files.
void RegisterAudioComponents();

}  // namespace game
