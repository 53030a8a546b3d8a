#pragma once

#include "game/menus/PerWorldLevelMenu.h"

namespace game {

/// The earlier level menu of world 1 (scene "MenuWorld1").
class UIManager_002DWorld1 : public PerWorldLevelMenu {
public:
    UIManager_002DWorld1() : PerWorldLevelMenu(1) {}

    static void Declare(engine::TypeBuilder<UIManager_002DWorld1>& t) { DeclarePerWorldMenu(t); }
};

}  // namespace game
