#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    // Registering twice would replace types that live components still point at.
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<MusicSource>("MusicSource");
    registry.Register<EffectSource>("EffectSource");
}

}  // namespace engine
