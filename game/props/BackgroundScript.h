#pragma once

#include "game/props/DrawOrderScript.h"

namespace game {

/// Draws its object with the ordinary scenery, before the sprites (scene names
/// BackgroundScript and RenderBeforeMaskScript: a background, an object drawn before a mask).
class BackgroundScript : public DrawOrderScript {
public:
    static constexpr int kDrawOrder = 2000;
    BackgroundScript() : DrawOrderScript(kDrawOrder) {}
};

}  // namespace game
