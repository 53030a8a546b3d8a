/*
 * Stamps one draw order on the object's renderers and those of its descendants, once at start.
 */
#include "game/props/DrawOrderScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void DrawOrderScript::Start() {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->drawOrder = drawOrder_;
}

}  // namespace game
