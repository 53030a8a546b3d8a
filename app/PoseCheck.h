#pragma once

#include "engine/core/Engine.h"

#include <optional>
#include <string>

namespace app {

/// The check the fuzzers and the monkey make after every frame: a non-finite position or
/// rotation means the physics or a component computed garbage, which would only show later
/// as an object gone missing.
class PoseCheck {
public:
    /// The path of the first object (of either scene) whose pose is not finite, if any.
    static std::optional<std::string> FirstNonFinite(engine::Engine& engine);
};

}  // namespace app
