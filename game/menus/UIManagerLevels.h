#pragma once

#include "game/menus/LevelMenu.h"

namespace game {

/// The earlier level menu (scene "MenuLevels"): English total caption, the earlier loading
/// screen, and the banner shown at creation instead of a loading screen hidden.
class UIManagerLevels : public LevelMenu {
public:
    void Awake() override;

    /// Bound to each level button with its level number.
    void BtnSelectLevel(int levelNumber);
    void BtnBackPressed();

    static void Declare(engine::TypeBuilder<UIManagerLevels>& t);
};

}  // namespace game
