#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

/// The earlier level menu of one fixed world (scene "MenuWorld" + N): locked levels dimmed,
/// no times. UIManager_002DWorld1 ... 5 only name their world.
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

protected:
    explicit PerWorldLevelMenu(int world) : world_(world) {}

    template <class C>
    static void DeclarePerWorldMenu(engine::TypeBuilder<C>& t) {
        t.Field("ListOfLevelBtns", static_cast<std::vector<engine::Button*> C::*>(&PerWorldLevelMenu::ListOfLevelBtns))
            .Field("HighestLevelPassed", static_cast<int C::*>(&PerWorldLevelMenu::HighestLevelPassed), 0, 12)
            .Method("BtnSelectLevel", static_cast<void (C::*)(int)>(&PerWorldLevelMenu::BtnSelectLevel))
            .Method("ShowLoadingScreen", static_cast<void (C::*)(int)>(&PerWorldLevelMenu::ShowLoadingScreen))
            .Method("BtnBackPressed", static_cast<void (C::*)()>(&PerWorldLevelMenu::BtnBackPressed));
    }

private:
    int world_;
};

}  // namespace game
