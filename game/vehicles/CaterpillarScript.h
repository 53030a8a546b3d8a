#pragma once

#include "game/vehicles/CaterpillarBase.h"

namespace game {

/// The caterpillar facing right (id 2); up buttons turn its joints clockwise.
class CaterpillarScript : public CaterpillarBase {
public:
    CaterpillarScript();

    static void Declare(engine::TypeBuilder<CaterpillarScript>& t) { DeclareCaterpillar(t); }
};

}  // namespace game
