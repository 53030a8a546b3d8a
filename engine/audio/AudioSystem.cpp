#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
AudioSystem* g_current = nullptr;

constexpr int kEffectChannels = 16;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

AudioSystem::AudioSystem() {
    previous_ = g_current;
    g_current = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(std::string("Audio: the mixer did not open (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kEffectChannels);
    ApplyGlobalPause();
}

AudioSystem::~AudioSystem() {
    // A source still playing keeps its state and measures its position on the audio clock.
    if (open_) {
        Mix_HaltChannel(-1);
        FreeMusic();
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_current = previous_;
}

AudioSystem* AudioSystem::Current() { return g_current; }

void AudioSystem::StartMusic(MusicSource& owner, const AudioClip& clip, bool loop, float volume,
                             double fromSeconds) {
    if (owner_ && owner_ != &owner) owner_->StreamTakenOver();
    owner_ = &owner;
    ownerPaused_ = false;
    if (!open_) return;
    FreeMusic();
    // The clip outlives the stream (the library keeps clips for the whole process), so the
    // mixer may read straight from its memory.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.Wav().data(), static_cast<int>(clip.Wav().size()));
    music_ = Mix_LoadMUSType_RW(rw, MUS_WAV, /*freesrc=*/1);
    if (!music_) {
        Log::Write("Audio: music \"" + clip.Name() + "\" did not load: " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    fprintf(stderr, "DEBUG start %s at %f\n", clip.Name().c_str(), fromSeconds);
    if (Mix_FadeInMusicPos(music_, loop ? -1 : 1, 0, std::max(0.0, fromSeconds)) != 0)
        Log::Write("Audio: music \"" + clip.Name() + "\" did not start: " + Mix_GetError());
    ApplyMusicPause();
}

void AudioSystem::PauseMusic(const MusicSource& owner) {
    if (!OwnsMusic(owner)) return;
    ownerPaused_ = true;
    ApplyMusicPause();
}

void AudioSystem::ResumeMusic(const MusicSource& owner) {
    if (!OwnsMusic(owner)) return;
    ownerPaused_ = false;
    ApplyMusicPause();
}

void AudioSystem::StopMusic(const MusicSource& owner) {
    if (!OwnsMusic(owner)) return;
    owner_ = nullptr;
    ownerPaused_ = false;
    if (open_) FreeMusic();
}

double AudioSystem::MusicPosition(const MusicSource& owner) const {
    if (!open_ || !OwnsMusic(owner) || !music_) return -1.0;
    return Mix_GetMusicPosition(music_);
}

bool AudioSystem::MusicEnded(const MusicSource& owner) const {
    return open_ && OwnsMusic(owner) && music_ && !Mix_PlayingMusic();
}

void AudioSystem::SetMusicVolume(const MusicSource& owner, float volume) {
    if (open_ && OwnsMusic(owner)) Mix_VolumeMusic(MixerVolume(volume));
}

void AudioSystem::PlayEffect(const AudioClip& clip, float volume) {
    if (!open_ || Audio::IsPaused()) return;
    Mix_Chunk*& chunk = chunks_[&clip];
    if (!chunk) {
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.Wav().data(), static_cast<int>(clip.Wav().size())), 1);
        if (!chunk) {
            Log::Write("Audio: effect \"" + clip.Name() + "\" did not load: " + Mix_GetError());
            chunks_.erase(&clip);
            return;
        }
    }
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

int AudioSystem::PlayingEffects() const { return open_ ? Mix_Playing(-1) : 0; }

void AudioSystem::ApplyGlobalPause() {
    if (!open_) return;
    if (Audio::IsPaused())
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
    ApplyMusicPause();
}

void AudioSystem::ApplyMusicPause() {
    if (!open_ || !music_) return;
    if (ownerPaused_ || Audio::IsPaused())
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void AudioSystem::FreeMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

}  // namespace engine
