#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// The chooser of the earlier per-world level menus ("MenuWorld1" ... "MenuWorld5"). Each of
/// those menus knows its own world, so nothing is stored here.
class UIManager_002DWorlds : public engine::Component {
public:
    /// Bound to each world button; the argument is the world number, named as it always was.
    void BtnSelectWorld(int levelNumber);
    void BtnBackPressed();

    static void Declare(engine::TypeBuilder<UIManager_002DWorlds>& t);
};

}  // namespace game
