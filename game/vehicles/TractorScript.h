#pragma once

#include "game/vehicles/TractorBase.h"

namespace game {

/// The tractor facing right (id 10): the second right panel works the arm, the first the
/// bucket, at ArmSpeed and GrabSpeed (tuned per level).
class TractorScript : public TractorBase {
public:
    TractorScript();

    static void Declare(engine::TypeBuilder<TractorScript>& t) {
        DeclareTractor(t);
        t.Field("ArmSpeed", &TractorScript::ArmSpeed, 0.0).Field("GrabSpeed", &TractorScript::GrabSpeed, 0.0);
    }
};

}  // namespace game
