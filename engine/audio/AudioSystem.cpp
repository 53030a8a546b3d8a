/*
 * Drives SDL_mixer for one music stream and a pool of effect channels. The stream belongs to one
 * MusicSource at a time, and pause, resume and stop calls from other sources are ignored. Music
 * sounds only when neither its owner nor the global switch has paused it. Without a sound device
 * ownership is still tracked, but nothing reaches the mixer.
 */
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
#include <vector>

namespace engine {

namespace {
AudioSystem* g_current = nullptr;

constexpr int kEffectChannels = 16;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// The newest system becomes the current one and remembers the one before, so nested systems must
// be destroyed in reverse order of creation.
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
    // The global pause may already be on before this system exists.
    ApplyGlobalPause();
}

AudioSystem::~AudioSystem() {
    // A source still playing keeps its state and measures its position on the audio clock.
    if (open_) {
        // Channels are halted before their chunks are freed, and everything loaded is freed while
        // the mixer is still open.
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
    // The old owner is told before it is replaced; a source restarting its own music gets no such
    // call.
    if (owner_ && owner_ != &owner) owner_->StreamTakenOver();
    owner_ = &owner;
    ownerPaused_ = false;
    if (!open_) return;
    FreeMusic();
    // Starting part-way is done by streaming the clip from that sample on (rotated, for a
    // loop, which is the same loop), since this mixer's WAV seek keeps whole seconds only.
    const std::vector<int16_t>& all = clip.Samples();
    size_t first = static_cast<size_t>(std::lround(std::max(0.0, fromSeconds) * clip.SampleRate()));
    // A 3 s clip looped from 4 s starts at 1 s, and its copy holds seconds 1 to 3 followed by
    // second 0 to 1. The empty check avoids a modulo by zero.
    if (loop && !all.empty()) first %= all.size();
    if (first >= all.size()) return;  // a clip that does not loop, started at its end
    const AudioClip* source = &clip;
    if (first > 0) {
        const auto cut = all.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<int16_t> samples(cut, all.end());
        if (loop) samples.insert(samples.end(), all.begin(), cut);
        partClip_ = std::make_unique<AudioClip>(clip.Name(), std::move(samples), clip.SampleRate());
        source = partClip_.get();
    }
    // The clip outlives the stream (the library keeps clips for the whole process, this system
    // its partial copy), so the mixer may read straight from its memory.
    SDL_RWops* rw = SDL_RWFromConstMem(source->Wav().data(), static_cast<int>(source->Wav().size()));
    music_ = Mix_LoadMUSType_RW(rw, MUS_WAV, /*freesrc=*/1);
    if (!music_) {
        Log::Write("Audio: music \"" + clip.Name() + "\" did not load: " + Mix_GetError());
        return;
    }
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        Log::Write("Audio: music \"" + clip.Name() + "\" did not start: " + Mix_GetError());
    // Newly started music plays at once, so a global pause in force has to be applied again.
    ApplyMusicPause();
}

// Takes the stream over without playing anything; the previous owner's music is silenced.
void AudioSystem::ClaimMusic(MusicSource& owner) {
    if (owner_ && owner_ != &owner) owner_->StreamTakenOver();
    owner_ = &owner;
    ownerPaused_ = false;
    if (open_) FreeMusic();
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

void AudioSystem::PlayEffect(const AudioClip& clip, float volume) {
    if (!open_ || Audio::IsPaused()) return;
    // Looking up a new clip inserts a null chunk; a failed load erases it again, so the next call
    // retries.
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
    // With all channels busy the effect is dropped and not counted.
    if (channel < 0) return;
    // Volume belongs to the channel, which is known only once the effect has started.
    Mix_Volume(channel, MixerVolume(volume));
    ++effectsStarted_;
}

int AudioSystem::PlayingEffects() const { return open_ ? Mix_Playing(-1) : 0; }

void AudioSystem::ApplyGlobalPause() {
    if (!open_) return;
    if (Audio::IsPaused())
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
    // Pausing or resuming channel -1 covers effects only; music has its own switch, and lifting
    // the global pause must not resume music its owner paused.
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
    // Released last, because the mixer streams straight from this copy's memory until the music is
    // freed.
    partClip_.reset();
}

}  // namespace engine
