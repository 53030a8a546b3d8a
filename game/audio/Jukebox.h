#pragma once

#include "game/audio/JukeboxBase.h"

namespace game {

/// The menu music of the earlier main menus (UIManagerMain, UIManager_002DMain).
class Jukebox : public JukeboxBase<Jukebox> {};

}  // namespace game
