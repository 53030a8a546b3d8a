/*
 * Enters ten component types in the engine's component registry, each under a string equal to its
 * class name, so that scene files can refer to them by that string.
 */
#include "game/controls/RegisterControlsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/controls/CarButtonBar.h"
#include "game/controls/JoystickController.h"
#include "game/controls/JoystickToTouch.h"
#include "game/controls/KeyboardControls.h"
#include "game/controls/LevelTimer.h"
#include "game/controls/PauseControl.h"
#include "game/controls/ResultDialogs.h"
#include "game/controls/TaskDialog.h"
#include "game/controls/TouchManagerScript.h"
#include "game/controls/VehicleControlPanel.h"

namespace game {

void RegisterControlsComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // These strings are keys that live on in scene data: a class can be renamed in code alone as
    // long as its string stays, while a changed string needs the scene files changed with it.
    registry.Register<TouchManagerScript>("TouchManagerScript");
    registry.Register<CarButtonBar>("CarButtonBar");
    registry.Register<VehicleControlPanel>("VehicleControlPanel");
    registry.Register<TaskDialog>("TaskDialog");
    registry.Register<LevelTimer>("LevelTimer");
    registry.Register<ResultDialogs>("ResultDialogs");
    registry.Register<PauseControl>("PauseControl");
    registry.Register<KeyboardControls>("KeyboardControls");
    registry.Register<JoystickController>("JoystickController");
    registry.Register<JoystickToTouch>("JoystickToTouch");
}

}  // namespace game
