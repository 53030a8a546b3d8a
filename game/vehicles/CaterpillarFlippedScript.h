#pragma once

#include "game/vehicles/CaterpillarBase.h"

namespace game {

/// The caterpillar facing left (id 15); up buttons turn its joints counter-clockwise.
class CaterpillarFlippedScript : public CaterpillarBase {
public:
    CaterpillarFlippedScript();

    static void Declare(engine::TypeBuilder<CaterpillarFlippedScript>& t) { DeclareCaterpillar(t); }
};

}  // namespace game
