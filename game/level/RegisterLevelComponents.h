#pragma once

namespace game {

/// Registers the level components for scene files.
void RegisterLevelComponents();

}  // namespace game
