#include "game/props/BridgeManagerScript.h"

#include "game/level/LapTimeManagerScript.h"
#include "game/props/BridgePart1OutlineScript.h"
#include "game/props/BridgePart2OutlineScript.h"
#include "game/props/BridgePartScript.h"
#include "game/props/PropLevel.h"

namespace game {

namespace {
// Both texts go on to say that the red (destroy) button clears other vehicles out of the way.
constexpr const char* kLoadStonesAfterBridge = "把石头装上卡车。如果需要，请按下红色按钮让其他车辆让路。";
constexpr const char* kDriveOverBridge = "驾驶卡车到达目的地。如果需要，请按下红色按钮让其他车辆让路。";
}  // namespace

void BridgeManagerScript::Declare(engine::TypeBuilder<BridgeManagerScript>& t) {
    t.Field("ScriptForBridgePart1", &BridgeManagerScript::ScriptForBridgePart1)
        .Field("ScriptForBridgePart2", &BridgeManagerScript::ScriptForBridgePart2)
        .Field("ScriptForBridgePart1Outline", &BridgeManagerScript::ScriptForBridgePart1Outline)
        .Field("ScriptForBridgePart2Outline", &BridgeManagerScript::ScriptForBridgePart2Outline)
        .Field("finished", &BridgeManagerScript::finished);
}

void BridgeManagerScript::Awake() { LapTimeManager = PropLevel::Find(*this, "BridgeManagerScript"); }

void BridgeManagerScript::Update() {
    if (!LapTimeManager) return;
    const int world = LapTimeManager->WorldNumber;
    const int level = LapTimeManager->LevelNumber;
    const BridgePart1OutlineScript* outline1 = ScriptForBridgePart1Outline;
    const BridgePart2OutlineScript* outline2 = ScriptForBridgePart2Outline;
    if (world == 3 && level == 7) {
        if (outline1 && outline1->BridgePart1IsInPlace && !finished) {
            finished = true;
            LapTimeManager->ShowPrompt(kLoadStonesAfterBridge, true);
        }
    } else if (world == 1 && level == 6) {
        // Part 1 must lie in outline 1 and part 2 in outline 2; swapped, both outlines are
        // green but the bridge does not fit.
        if (outline1 && outline2 && outline1->BridgePart1IsInPlace && outline2->BridgePart2IsInPlace &&
            !LapTimeManager->Phase1) {
            LapTimeManager->Phase1 = true;
            LapTimeManager->ShowPrompt(kDriveOverBridge, true);
        }
    }
}

}  // namespace game
