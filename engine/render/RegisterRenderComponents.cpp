/*
 * Ties the engine's render component classes to the names scene files use for them, by entering
 * each class with its name in the shared ComponentRegistry. A string here has to match what the
 * scene files say.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    // Registering again would replace types that live components still point at.
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleBurst>("ParticleBurst");
    registry.Register<Animator>("Animator");
}

}  // namespace engine
