/*
 * Takes the player back to the first scene by index.
 */
#include "game/menus/ReturnHome.h"

#include "engine/core/Engine.h"

namespace game {

void ReturnHome::LoadScence() { engine::Engine::Current().LoadScene(0); }

}  // namespace game
