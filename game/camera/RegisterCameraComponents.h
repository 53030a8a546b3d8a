#pragma once

namespace game {

/// Registers the level camera's components.
void RegisterCameraComponents();

}  // namespace game
