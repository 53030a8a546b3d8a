#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// A button's way back to the first scene of the build list.
class ReturnHome : public engine::Component {
public:
    /// Loads build index 0 (the name is spelled as the scenes bind it).
    void LoadScence();

    static void Declare(engine::TypeBuilder<ReturnHome>& t) { t.Method("LoadScence", &ReturnHome::LoadScence); }
};

}  // namespace game
