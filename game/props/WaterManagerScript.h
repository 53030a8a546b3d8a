#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {
class GameObject;
}

namespace game {

/// Names a level's water object for the scene's author; it has no behaviour.
class WaterManagerScript : public engine::Component {
public:
    engine::GameObject* Water = nullptr;

    static void Declare(engine::TypeBuilder<WaterManagerScript>& t) { t.Field("Water", &WaterManagerScript::Water); }
};

}  // namespace game
