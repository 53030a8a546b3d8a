#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

/// An earlier level menu of the world stored under "WorldNumber", without times: locked
/// levels are only dimmed and not clickable.
class UIManagerWorld6 : public engine::Component {
public:
    std::vector<engine::Button*> ListOfLevelBtns;
    int WorldNumber = 1;
    int HighestLevelPassed = 0;

    void Awake() override;

    /// Bound to each level button with its level number.
    void BtnSelectLevel(int levelNumber);
    void BtnBackPressed();

    static void Declare(engine::TypeBuilder<UIManagerWorld6>& t);
};

}  // namespace game
