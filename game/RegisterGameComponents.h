#pragma once

namespace game {

/// Registers every game component type for scene files (the explicit factory list).
void RegisterGameComponents();

}  // namespace game
