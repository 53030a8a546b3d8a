#include "game/controls/RegisterControlsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/camera/CameraScript.h"
#include "game/controls/KeyboardControls.h"
#include "game/controls/TouchManagerScript.h"

namespace game {

void RegisterControlsComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<TouchManagerScript>("TouchManagerScript");
    registry.Register<CameraScript>("CameraScript");
    registry.Register<KeyboardControls>("KeyboardControls");
}

}  // namespace game
