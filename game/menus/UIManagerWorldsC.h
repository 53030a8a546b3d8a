#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// The current world menu (scene "MenuWorlds"): the player picks a world, shown as a mode.
/// Worlds behind a reward video are locked by their own overlays, not here.
class UIManagerWorldsC : public engine::Component {
public:
    void Awake() override;

    /// Bound to each world button with its world number: stores it under "WorldNumber" and
    /// opens the level menu.
    void BtnWorld(int world);
    void BtnBack();

    static void Declare(engine::TypeBuilder<UIManagerWorldsC>& t);
};

}  // namespace game
