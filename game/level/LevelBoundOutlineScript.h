#pragma once

#include "game/level/BaseOutlineScript.h"

namespace game {

/// An outline that works only in levels of one number (in any world). Elsewhere it ignores
/// its reports and does nothing per frame: its item is never inside and the outline keeps
/// the picture the scene gave it. Its sorting order is never changed.
class LevelBoundOutlineScript : public BaseOutlineScript {
protected:
    explicit LevelBoundOutlineScript(int levelNumber) : levelNumber_(levelNumber) {}

    bool WorksInThisLevel() const override;
    bool ChangesSortingOrder() const override { return false; }

private:
    int levelNumber_;
};

}  // namespace game
