#include "game/level/LevelVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/level/LapTimeManagerScript.h"

namespace game {

void LevelVehicle::OnDestroy() {
    // When the whole scene goes, the level manager is going too and answers no more.
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    if (auto* level = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr) level->ForgetVehicle(*this);
}

}  // namespace game
