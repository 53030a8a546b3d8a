#pragma once

namespace game {

/// Registers the level props: cargo item kinds, bridges, moving terrain, scenery and wave
/// lines. Safe to call more than once.
void RegisterPropsComponents();

}  // namespace game
