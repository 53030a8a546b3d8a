#pragma once

#include "engine/audio/MusicSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/ObjectLookup.h"
#include "game/framework/SceneSingleton.h"

namespace game {

/// The menu music, played and paused through class-wide calls so that every menu reaches the
/// one piece that runs on from scene to scene. Each generation T (Jukebox, JukeboxC) keeps its
/// own single instance, whose object survives scene loads; the copy a later menu brings along
/// destroys itself at creation. The music is only ever paused, never stopped, so switching it
/// back on resumes the piece where it was.
template <class T>
class JukeboxBase : public SceneSingleton<T> {
public:
    /// Starts the music, or resumes it where it was paused; nothing while it plays already or
    /// while no jukebox exists.
    static void PlayMenuBackgroundMusic() {
        if (engine::MusicSource* music = Music(); music && !music->IsPlaying()) music->Play();
    }
    /// Holds the music at its position; nothing while no jukebox exists.
    static void PauseMenuBackgroundMusic() {
        if (engine::MusicSource* music = Music()) music->Pause();
    }

    void Awake() override {
        if (!FindOwnSource())
            engine::Log::Write("Jukebox: no music source on an object named \"Jukebox\" in the tree of \"" +
                               this->gameObject().Name() + "\"; the music switch does nothing");
        // A later copy destroys itself here and never becomes the one the switch drives.
        if (!this->ClaimInstance()) return;
        engine::Engine::Current().DontDestroyOnLoad(this->gameObject());
    }

private:
    // Looked up on every call rather than cached: the source can be destroyed on its own, and
    // a cached pointer would then outlive it.
    static engine::MusicSource* Music() {
        if (!SceneSingleton<T>::InstanceExists()) return nullptr;
        return static_cast<const JukeboxBase*>(SceneSingleton<T>::Instance())->FindOwnSource();
    }
    // Only a source in the kept tree stays valid after the menu that brought it is gone.
    engine::MusicSource* FindOwnSource() const {
        engine::GameObject* holder = ObjectLookup::FindInRootTree(this->gameObject(), "Jukebox");
        return holder ? holder->GetComponent<engine::MusicSource>() : nullptr;
    }
};

}  // namespace game
