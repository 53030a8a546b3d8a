#pragma once

#include "game/audio/JukeboxBase.h"

namespace game {

/// The menu music of the current main menu (UIManagerMainC).
class JukeboxC : public JukeboxBase<JukeboxC> {};

}  // namespace game
