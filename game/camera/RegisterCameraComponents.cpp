/*
 * Adds CameraScript to the engine's shared component registry under its own class name.
 */
#include "game/camera/RegisterCameraComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/camera/CameraScript.h"

namespace game {

void RegisterCameraComponents() { engine::ComponentRegistry::Instance().Register<CameraScript>("CameraScript"); }

}  // namespace game
