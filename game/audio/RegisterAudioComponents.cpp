/*
 * Adds the two music source component types to the engine's shared component registry, each under
 * its own class name.
 */
#include "game/audio/RegisterAudioComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/Jukebox.h"
#include "game/audio/JukeboxC.h"

namespace game {

void RegisterAudioComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<Jukebox>("Jukebox");
    registry.Register<JukeboxC>("JukeboxC");
}

}  // namespace game
