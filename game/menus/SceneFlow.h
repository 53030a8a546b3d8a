#pragma once

#include "engine/core/EngineSystem.h"

#include <string>

namespace engine {
class Engine;
}

namespace game {

/// Keeps the player on a screen with a way on when a scene cannot be loaded (a missing or
/// broken level file): the loading screens go, a note says the level is not available, and
/// the player is back on the menu the flow last passed through. It watches every load, from
/// menus, the HUD, its dialogs and host messages alike, and takes the loading screens away
/// once a scene has arrived.
class SceneFlow : public engine::EngineSystem {
public:
    explicit SceneFlow(engine::Engine& engine) : engine_(engine) {}

    /// The menu a failed load returns to; empty before the first menu.
    const std::string& LastMenu() const { return lastMenu_; }

    void SceneLoaded(engine::Scene& scene) override;
    void SceneLoadFailed(const std::string& name) override;

private:
    engine::Engine& engine_;
    std::string lastMenu_;
    /// The way back was requested and has not arrived: if it fails too, stay put.
    bool returning_ = false;
};

}  // namespace game
