#pragma once

#include "game/menus/LevelMenu.h"

namespace game {

/// The current level menu (scene "MenuLevels"): Chinese captions, the current loading screen.
class UIManagerLevelsC : public LevelMenu {
public:
    void Awake() override;
    /// The menu is left: the loading screen goes off with it.
    void OnDisable() override;

    /// Bound to each level button with its level number.
    void BtnLevel(int level);
    void BtnBack();

    static void Declare(engine::TypeBuilder<UIManagerLevelsC>& t);
};

}  // namespace game
