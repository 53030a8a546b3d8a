#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace engine {

class AudioClip;

/// Background music: plays a clip from the clip library on the mixer's music stream. Pause
/// keeps the position and Play resumes from it; Play while playing does nothing. Works with
/// no sound device too: the state and the position are kept all the same. A clip still being
/// synthesised when Play comes plays on the clock and reaches the mixer when it is ready.
class MusicSource : public Component {
public:
    /// Clip name in the clip library ("MenuLoop").
    std::string clip;
    bool loop = true;
    /// Starts playing when the object wakes.
    bool playOnAwake = false;
    /// 0 (silent) to 1 (full), read when the music starts.
    float volume = 1.0f;

    ~MusicSource() override;

    /// Starts the clip, or resumes it where it was paused. A missing clip is logged.
    void Play();
    /// Holds the music at its position.
    void Pause();
    /// Stops and rewinds to the start.
    void Stop();
    /// True from Play until Pause, Stop or the end of a clip that does not loop; the global
    /// pause (Audio::SetPaused) does not change it.
    bool IsPlaying() const;
    /// Seconds into the clip on the audio clock (0 when stopped); does not advance while paused.
    double Position() const;

    void Awake() override;
    /// Starts the mixer once a clip that was still being made at Play is ready.
    void Update() override;

    /// The audio system gave the music stream to another source: hold here, as if paused.
    void StreamTakenOver();

    static void Declare(TypeBuilder<MusicSource>& t);

private:
    enum class State { Stopped, Playing, Paused };

    /// Logs a clip name the library does not have (once per name).
    bool ClipExists();
    /// The clip playing or paused, or the one waited for once it is ready; null otherwise.
    const AudioClip* Clip() const;
    void Poll();
    bool Finished() const;
    /// Where the music is on the audio clock (the clip may still be being made).
    double TrackedPosition(const AudioClip* clip) const;

    State state_ = State::Stopped;
    const AudioClip* playing_ = nullptr;
    bool playingLoops_ = true;
    /// Position at the last pause or start, and the audio clock at the last (re)start.
    double offset_ = 0.0;
    double resumedAt_ = 0.0;
    std::string reportedMissing_;
    // Play found the clip still being made: it plays on the clock until the clip is ready.
    bool waiting_ = false;
    std::string waitingFor_;
};

}  // namespace engine
