#pragma once

namespace game {

/// Registers the components of game/props with the component registry; idempotent.
void RegisterPropsComponents();

}  // namespace game
