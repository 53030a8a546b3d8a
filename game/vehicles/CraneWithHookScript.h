#pragma once

#include "game/vehicles/CraneBase.h"

namespace game {

/// The crane whose jib reaches right (id 3).
class CraneWithHookScript : public CraneBase {
public:
    CraneWithHookScript();

    static void Declare(engine::TypeBuilder<CraneWithHookScript>& t) { DeclareCrane(t); }
};

}  // namespace game
