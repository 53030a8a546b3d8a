#include "engine/audio/MusicSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

MusicSource::~MusicSource() {
    if (AudioSystem* system = AudioSystem::Current()) system->StopMusic(*this);
}

void MusicSource::Declare(TypeBuilder<MusicSource>& t) {
    t.Field("clip", &MusicSource::clip)
        .Field("loop", &MusicSource::loop)
        .Field("playOnAwake", &MusicSource::playOnAwake)
        .Field("volume", &MusicSource::volume, 0.0, 1.0)
        .Method("Play", &MusicSource::Play)
        .Method("Pause", &MusicSource::Pause)
        .Method("Stop", &MusicSource::Stop);
}

void MusicSource::Awake() {
    if (playOnAwake) Play();
}

bool MusicSource::ClipExists() {
    if (ClipLibrary::Exists(clip)) return true;
    if (reportedMissing_ != clip) {
        Log::Write("MusicSource on \"" + gameObject().Name() + "\": no clip named \"" + clip + "\"");
        reportedMissing_ = clip;
    }
    return false;
}

const AudioClip* MusicSource::Clip() const {
    return playing_ ? playing_ : waiting_ ? ClipLibrary::FindReady(waitingFor_) : nullptr;
}

void MusicSource::Update() { Poll(); }

void MusicSource::Poll() {
    if (!waiting_) return;
    const AudioClip* ready = ClipLibrary::FindReady(waitingFor_);
    if (!ready) return;
    // The clip came: the music goes on from where it has got to since Play.
    waiting_ = false;
    if (state_ == State::Playing) {
        // Up to a whole sample, where the mixer can start: the position never goes back.
        offset_ = std::ceil(TrackedPosition(ready) * ready->SampleRate()) / ready->SampleRate();
        resumedAt_ = Audio::Clock();
    }
    playing_ = ready;
    AudioSystem* system = AudioSystem::Current();
    if (!system || !system->OwnsMusic(*this)) return;
    // Paused while waiting: the stream is made now and held, so that Play resumes it.
    system->StartMusic(*this, *playing_, playingLoops_, volume, offset_);
    if (state_ == State::Paused) system->PauseMusic(*this);
}

void MusicSource::Play() {
    Poll();
    if (IsPlaying()) return;
    if (!ClipExists()) return;
    const AudioClip* wanted = ClipLibrary::FindReady(clip);
    if (!wanted) {
        // Still being made (the menu music takes a while): play on the clock until it comes,
        // then start the mixer where the music would be by then.
        ClipLibrary::Prepare(clip);
        const bool resume = state_ == State::Paused && waiting_ && waitingFor_ == clip;
        if (!resume) {
            offset_ = 0.0;
            playing_ = nullptr;
            playingLoops_ = loop;
            waiting_ = true;
            waitingFor_ = clip;
        }
        if (AudioSystem* system = AudioSystem::Current()) system->ClaimMusic(*this);
        state_ = State::Playing;
        resumedAt_ = Audio::Clock();
        return;
    }
    AudioSystem* system = AudioSystem::Current();
    const bool resume = state_ == State::Paused && wanted == playing_;
    if (!resume) {
        offset_ = 0.0;
        playing_ = wanted;
        playingLoops_ = loop;
        waiting_ = false;
    }
    if (system) {
        if (resume && system->OwnsMusic(*this))
            system->ResumeMusic(*this);
        else
            system->StartMusic(*this, *playing_, playingLoops_, volume, offset_);
    }
    state_ = State::Playing;
    resumedAt_ = Audio::Clock();
}

void MusicSource::Pause() {
    Poll();
    if (!IsPlaying()) return;
    offset_ = Position();
    state_ = State::Paused;
    if (AudioSystem* system = AudioSystem::Current()) system->PauseMusic(*this);
}

void MusicSource::Stop() {
    state_ = State::Stopped;
    offset_ = 0.0;
    waiting_ = false;
    if (AudioSystem* system = AudioSystem::Current()) system->StopMusic(*this);
}

void MusicSource::StreamTakenOver() {
    Poll();
    if (!IsPlaying()) return;
    offset_ = Position();
    state_ = State::Paused;
}

bool MusicSource::IsPlaying() const { return state_ == State::Playing && !Finished(); }

bool MusicSource::Finished() const {
    const AudioClip* c = Clip();
    if (state_ != State::Playing || playingLoops_ || !c) return false;
    return TrackedPosition(c) >= c->Duration();
}

// Measured on the audio clock with a device or without one, so that the position and the end
// of a clip do not depend on which of the two a player has, and a test can set the time.
double MusicSource::Position() const {
    if (state_ == State::Stopped || (!playing_ && !waiting_)) return 0.0;
    return TrackedPosition(Clip());
}

double MusicSource::TrackedPosition(const AudioClip* c) const {
    double elapsed = offset_;
    if (state_ == State::Playing) elapsed += Audio::Clock() - resumedAt_;
    if (!c) return elapsed;  // the clip is still being made
    const double length = c->Duration();
    if (length <= 0.0) return 0.0;
    return playingLoops_ ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

}  // namespace engine
