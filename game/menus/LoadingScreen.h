#pragma once

#include "game/menus/LoadingScreenBase.h"

namespace game {

/// The loading screen of the earlier menus and of the level HUD.
class LoadingScreen : public LoadingScreenBase<LoadingScreen> {};

}  // namespace game
