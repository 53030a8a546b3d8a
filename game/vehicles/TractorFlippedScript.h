#pragma once

#include "game/vehicles/TractorBase.h"

namespace game {

/// The tractor facing left (id 23): the panels swapped against the right-facing one (the
/// first right panel works the arm), mirrored signs and fixed speeds; its bucket rises faster
/// (35) than it sinks (25).
class TractorFlippedScript : public TractorBase {
public:
    TractorFlippedScript();

    static void Declare(engine::TypeBuilder<TractorFlippedScript>& t) { DeclareTractor(t); }
};

}  // namespace game
