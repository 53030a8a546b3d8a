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
        engine::MusicSource* source = FindOwnSource();
        // The copy keeps its hands off the class-wide source: pointing it at the copy's own
        // source would leave the switch driving an object that is destroyed this frame, and the
        // music could then never be paused again.
        if (!this->ClaimInstance()) return;
        musicSource = source;
        engine::Engine::Current().DontDestroyOnLoad(this->gameObject());
    }
    void OnDestroy() override {
        if (SceneSingleton<T>::Instance() == this) musicSource = nullptr;
        SceneSingleton<T>::OnDestroy();
    }

private:
    static engine::MusicSource* Music() {
        if (!SceneSingleton<T>::InstanceExists() || !musicSource || musicSource->gameObject().IsDestroyed())
            return nullptr;
        return musicSource;
    }
    // Only a source in the kept tree stays valid after the menu that brought it is gone.
    engine::MusicSource* FindOwnSource() const {
        engine::GameObject* holder = ObjectLookup::FindInRootTree(this->gameObject(), "Jukebox");
        engine::MusicSource* source = holder ? holder->GetComponent<engine::MusicSource>() : nullptr;
        if (!source)
            engine::Log::Write("Jukebox: no music source on an object named \"Jukebox\" in the tree of \"" +
                               this->gameObject().Name() + "\"; the music switch does nothing");
        return source;
    }

    static inline engine::MusicSource* musicSource = nullptr;
};

}  // namespace game
