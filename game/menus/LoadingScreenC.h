#pragma once

#include "game/menus/LoadingScreenBase.h"

namespace game {

/// The loading screen of the current menus; independent of LoadingScreen.
class LoadingScreenC : public LoadingScreenBase<LoadingScreenC> {};

}  // namespace game
