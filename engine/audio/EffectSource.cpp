/*
 * Plays named clips by looking them up in the clip library and passing them to the live audio
 * system.
 */
#include "engine/audio/EffectSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void EffectSource::Declare(TypeBuilder<EffectSource>& t) {
    t.Field("clip", &EffectSource::clip)
        .Field("volume", &EffectSource::volume, 0.0, 1.0)
        .Method("Play", &EffectSource::Play)
        .Method("PlayOneShot", &EffectSource::PlayOneShot);
}

void EffectSource::PlayOneShot(const std::string& clipName) {
    // Looked up before the system is checked, so a wrong name is logged even without sound. Find
    // may wait for the clip's synthesis.
    const AudioClip* found = ClipLibrary::Find(clipName);
    if (!found) {
        Log::Write("EffectSource on \"" + gameObject().Name() + "\": no clip named \"" + clipName + "\"");
        return;
    }
    if (AudioSystem* system = AudioSystem::Current()) system->PlayEffect(*found, volume);
}

}  // namespace engine
