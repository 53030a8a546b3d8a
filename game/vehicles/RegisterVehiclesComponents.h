#pragma once

namespace game {

/// Registers the vehicles components for scene files.
void RegisterVehiclesComponents();

}  // namespace game
