#pragma once

#include "game/props/HintArrowScript.h"

namespace game {

/// A hint arrow that bobs sideways, between local x 0 and 2.
class ArrowLeftRightScript : public HintArrowScript {
public:
    ArrowLeftRightScript()
        : HintArrowScript({.vertical = false, .activeFrom = 2.0f, .inactiveTo = 0.0f}, "ArrowLeftRightScript") {}
};

}  // namespace game
