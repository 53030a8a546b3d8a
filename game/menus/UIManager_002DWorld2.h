#pragma once

#include "game/menus/PerWorldLevelMenu.h"

namespace game {

/// The earlier level menu of world 2 (scene "MenuWorld2").
class UIManager_002DWorld2 : public PerWorldLevelMenu {
public:
    UIManager_002DWorld2() : PerWorldLevelMenu(2) {}

    static void Declare(engine::TypeBuilder<UIManager_002DWorld2>& t) { DeclarePerWorldMenu(t); }
};

}  // namespace game
