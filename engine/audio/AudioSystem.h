#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

#include <map>
#include <memory>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MusicSource;

/// The sound device: opens the mixer once for its lifetime and plays music and effects for
/// the sources. Without a device (no sound card, a failed open) it logs one line and every
/// call quietly does nothing, while the sources still keep their state. The mixer has one
/// music stream: a music source that starts takes it over and the one that had it is paused.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The live system, or null (sources then only keep their state).
    static AudioSystem* Current();
    bool DeviceOpen() const { return open_; }

    // --- The music stream, used by MusicSource. ---
    /// Starts `clip` for `owner` at `fromSeconds`; volume 0 to 1.
    void StartMusic(MusicSource& owner, const AudioClip& clip, bool loop, float volume, double fromSeconds);
    /// `owner` takes the stream (the source that had it is told) before its clip is ready:
    /// nothing plays until StartMusic.
    void ClaimMusic(MusicSource& owner);
    void PauseMusic(const MusicSource& owner);
    void ResumeMusic(const MusicSource& owner);
    void StopMusic(const MusicSource& owner);
    bool OwnsMusic(const MusicSource& owner) const { return owner_ == &owner; }

    /// Plays `clip` once on a free channel at volume 0 to 1; dropped while sound is paused.
    void PlayEffect(const AudioClip& clip, float volume);
    /// Effects sounding now.
    int PlayingEffects() const;
    /// Effects started on a channel so far (a short clip may already have ended).
    int EffectsStarted() const { return effectsStarted_; }

    /// Brings the mixer in line with Audio::IsPaused() (called by Audio).
    void ApplyGlobalPause();

private:
    void ApplyMusicPause();
    void FreeMusic();

    bool open_ = false;
    int effectsStarted_ = 0;
    MusicSource* owner_ = nullptr;
    bool ownerPaused_ = false;
    Mix_Music* music_ = nullptr;
    /// The tail of a clip started part-way.
    std::unique_ptr<AudioClip> partClip_;
    std::map<const AudioClip*, Mix_Chunk*> chunks_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
