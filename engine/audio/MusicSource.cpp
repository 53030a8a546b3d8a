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

const AudioClip* MusicSource::FindClip() {
    const AudioClip* found = ClipLibrary::Find(clip);
    if (!found && reportedMissing_ != clip) {
        Log::Write("MusicSource on \"" + gameObject().Name() + "\": no clip named \"" + clip + "\"");
        reportedMissing_ = clip;
    }
    return found;
}

void MusicSource::Play() {
    if (IsPlaying()) return;
    const AudioClip* wanted = FindClip();
    if (!wanted) return;
    AudioSystem* system = AudioSystem::Current();
    const bool resume = state_ == State::Paused && wanted == playing_;
    if (!resume) {
        offset_ = 0.0;
        playing_ = wanted;
        playingLoops_ = loop;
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
    if (!IsPlaying()) return;
    offset_ = Position();
    state_ = State::Paused;
    if (AudioSystem* system = AudioSystem::Current()) system->PauseMusic(*this);
}

void MusicSource::Stop() {
    state_ = State::Stopped;
    offset_ = 0.0;
    if (AudioSystem* system = AudioSystem::Current()) system->StopMusic(*this);
}

void MusicSource::StreamTakenOver() {
    if (!IsPlaying()) return;
    offset_ = Position();
    state_ = State::Paused;
}

bool MusicSource::IsPlaying() const { return state_ == State::Playing && !Finished(); }

bool MusicSource::Finished() const {
    if (state_ != State::Playing || playingLoops_ || !playing_) return false;
    return Position() >= playing_->Duration();
}

// Measured on the audio clock with a device or without one, so that the position and the end
// of a clip do not depend on which of the two a player has, and a test can set the time.
double MusicSource::Position() const {
    if (state_ == State::Stopped || !playing_) return 0.0;
    double elapsed = offset_;
    if (state_ == State::Playing) elapsed += Audio::Clock() - resumedAt_;
    const double length = playing_->Duration();
    if (length <= 0.0) return 0.0;
    return playingLoops_ ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

}  // namespace engine
