#pragma once

#include "game/menus/PerWorldLevelMenu.h"

namespace game {

/// The earlier level menu of world 5 (scene "MenuWorld5").
class UIManager_002DWorld5 : public PerWorldLevelMenu {
public:
    UIManager_002DWorld5() : PerWorldLevelMenu(5) {}

    static void Declare(engine::TypeBuilder<UIManager_002DWorld5>& t) { DeclarePerWorldMenu(t); }
};

}  // namespace game
