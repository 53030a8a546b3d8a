/*
 * Sets a line's two points from the current positions of two objects, leaving the line untouched
 * if any of the three is null.
 */
#include "game/vehicles/WirePicture.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

void WirePicture::Draw(engine::LineRenderer* wire, const engine::GameObject* start, const engine::GameObject* end) {
    if (!wire || !start || !end) return;
    wire->SetPositionCount(2);
    wire->SetPosition(0, start->transform.Position());
    wire->SetPosition(1, end->transform.Position());
}

}  // namespace game
