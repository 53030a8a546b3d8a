#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace game {

class BridgePart1OutlineScript;
class BridgePart2OutlineScript;
class BridgePartScript;
class LapTimeManagerScript;

/// Moves the task on once the bridge is built: when the level's bridge parts lie in their
/// outlines it shows the next task text, once, pointing at the destroy button.
class BridgeManagerScript : public engine::Component {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The parts and outlines of the bridge (scene data).
    BridgePartScript* ScriptForBridgePart1 = nullptr;
    BridgePartScript* ScriptForBridgePart2 = nullptr;
    BridgePart1OutlineScript* ScriptForBridgePart1Outline = nullptr;
    BridgePart2OutlineScript* ScriptForBridgePart2Outline = nullptr;
    /// The text of world 3 level 7 has been shown (world 1 level 6 uses the level's Phase1).
    bool finished = false;

    static void Declare(engine::TypeBuilder<BridgeManagerScript>& t);

    void Awake() override;
    /// The task step.
    void Update() override;
};

}  // namespace game
