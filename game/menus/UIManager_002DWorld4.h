#pragma once

#include "game/menus/PerWorldLevelMenu.h"

namespace game {

/// The earlier level menu of world 4 (scene "MenuWorld4").
class UIManager_002DWorld4 : public PerWorldLevelMenu {
public:
    UIManager_002DWorld4() : PerWorldLevelMenu(4) {}

    static void Declare(engine::TypeBuilder<UIManager_002DWorld4>& t) { DeclarePerWorldMenu(t); }
};

}  // namespace game
