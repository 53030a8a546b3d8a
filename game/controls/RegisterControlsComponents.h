#pragma once

namespace game {

/// Registers the controls components for scene files.
void RegisterControlsComponents();

}  // namespace game
