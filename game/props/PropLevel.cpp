/*
 * Resolves the level manager by object name within the prop's own scene.
 */
#include "game/props/PropLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/level/LapTimeManagerScript.h"

#include <string>

namespace game {

LapTimeManagerScript* PropLevel::Find(const engine::Component& prop, const char* propType) {
    engine::GameObject* manager = prop.gameObject().GetScene().Find("LapTimeManager");
    // A missing object and an object without the component both end as null, so the single test
    // below covers both and callers have just one case to check.
    LapTimeManagerScript* level = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    if (!level)
        engine::Log::Write(std::string(propType) + ": " + prop.gameObject().Path() +
                           " finds no LapTimeManager; it keeps the values of no particular level");
    return level;
}

}  // namespace game
