#pragma once

#include "game/menus/PerWorldLevelMenu.h"

namespace game {

/// The earlier level menu of world 3 (scene "MenuWorld3").
class UIManager_002DWorld3 : public PerWorldLevelMenu {
public:
    UIManager_002DWorld3() : PerWorldLevelMenu(3) {}

    static void Declare(engine::TypeBuilder<UIManager_002DWorld3>& t) { DeclarePerWorldMenu(t); }
};

}  // namespace game
