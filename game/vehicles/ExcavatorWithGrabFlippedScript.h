#pragma once

#include "game/vehicles/ExcavatorWithGrabBase.h"

namespace game {

/// The excavator with grab facing left (id 17).
class ExcavatorWithGrabFlippedScript : public ExcavatorWithGrabBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheck = 0;

    ExcavatorWithGrabFlippedScript();

    static void Declare(engine::TypeBuilder<ExcavatorWithGrabFlippedScript>& t);
};

}  // namespace game
