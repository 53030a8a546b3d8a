#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// The earlier world menu (scene "MenuWorlds"), with the earlier loading screen and banner.
class UIManagerWorlds : public engine::Component {
public:
    void Awake() override;

    /// Bound to each world button with its world number.
    void BtnSelectWorld(int worldNumber);
    void BtnBackPressed();

    static void Declare(engine::TypeBuilder<UIManagerWorlds>& t);
};

}  // namespace game
