#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

/// The earlier level menu of one fixed world (scene "MenuWorld" + N): locked levels dimmed,
/// no times. Registered as UIManager_002DWorld1 ... 5, each made with its world.
class PerWorldLevelMenu : public engine::Component {
public:
    std::vector<engine::Button*> ListOfLevelBtns;
    int HighestLevelPassed = 0;

    void Awake() override;

    /// Bound to each level button with its level number.
    void BtnSelectLevel(int levelNumber);
    /// Stores this menu's world and `levelNumber`, shows the loading screen, loads the level.
    void ShowLoadingScreen(int levelNumber);
    void BtnBackPressed();

    int World() const { return world_; }

    explicit PerWorldLevelMenu(int world) : world_(world) {}

    static void Declare(engine::TypeBuilder<PerWorldLevelMenu>& t);

private:
    int world_;
};

}  // namespace game
