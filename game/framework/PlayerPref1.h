#pragma once

#include "game/framework/PlayerPref.h"

namespace game {

/// A second name for PlayerPref: the same operations with the same behaviour, kept so that
/// code written against either name reads the same store the same way.
using PlayerPref1 = PlayerPref;

}  // namespace game
