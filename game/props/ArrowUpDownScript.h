#pragma once

#include "game/props/HintArrowScript.h"

namespace game {

/// A hint arrow that bobs up and down, between local y 5 and 6.
class ArrowUpDownScript : public HintArrowScript {
public:
    ArrowUpDownScript()
        : HintArrowScript({.vertical = true, .activeFrom = 6.0f, .inactiveTo = 5.0f}, "ArrowUpDownScript") {}
};

}  // namespace game
