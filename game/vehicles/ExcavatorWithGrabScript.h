#pragma once

#include "game/vehicles/ExcavatorWithGrabBase.h"

namespace game {

/// The excavator with grab facing right (id 4).
class ExcavatorWithGrabScript : public ExcavatorWithGrabBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheckHandbrake = 0;

    ExcavatorWithGrabScript();

    static void Declare(engine::TypeBuilder<ExcavatorWithGrabScript>& t);
};

}  // namespace game
