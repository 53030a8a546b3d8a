#pragma once

namespace game {

/// Registers the menu components under the names the scene files use.
void RegisterMenusComponents();

}  // namespace game
