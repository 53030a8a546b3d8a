/*
 * Passes trigger overlaps of the load bed on to the vehicle, which does the actual load checking.
 * With no vehicle found, the callbacks do nothing.
 */
#include "game/vehicles/LoadAreaScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/vehicles/BaseCarScript.h"

namespace game {

void LoadAreaScript::Declare(engine::TypeBuilder<LoadAreaScript>& t) { t.Field("Vehicle", &LoadAreaScript::Vehicle); }

void LoadAreaScript::Awake() {
    // A Vehicle that is already set is kept; the search upward is only the fallback.
    if (!Vehicle) Vehicle = gameObject().GetComponentInParent<BaseCarScript>();
    if (!Vehicle) engine::Log::Write("LoadAreaScript: " + gameObject().Path() + " belongs to no vehicle; it reports nothing");
}

void LoadAreaScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (Vehicle) Vehicle->LoadAreaStay(other);
}

void LoadAreaScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (Vehicle) Vehicle->LoadAreaExit(other);
}

}  // namespace game
