#pragma once

#include "game/props/DrawOrderScript.h"

namespace game {

/// Draws its object after the scenery drawn at 2000 and 2001, so that it can cover them.
class ObscureMe : public DrawOrderScript {
public:
    static constexpr int kDrawOrder = 2002;
    ObscureMe() : DrawOrderScript(kDrawOrder) {}
};

}  // namespace game
