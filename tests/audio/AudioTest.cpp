// Sound: music pause and resume, the global pause, one-shot effects and the synthesised clips.
// Runs with SDL's dummy audio driver (a device that plays into nothing), and also without any
// audio system, where the sources only keep their state. Time is a hand-moved audio clock.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/EffectSource.h"
#include "engine/audio/MusicSource.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualAudioClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using testsupport::LogCapture;
using testsupport::ManualAudioClock;

namespace {

// Gives each test its own engine, log capture and hand-moved clock. The global pause and the
// driver variable are process-wide, so SetUp and TearDown have to put them into a known state.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before the AudioSystem
        // is created. The 1 overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        RegisterAudioComponents();
        Audio::SetPaused(false);
        clock.emplace();
        // Without a device the pointer stays null, so tests that run in both modes must check it
        // before use.
        if (WithDevice()) system = &engine.AddSystem(std::make_unique<AudioSystem>());
    }
    void TearDown() override {
        // A test may end with sound paused, as the effects test does. Clearing the static flag
        // here keeps that from reaching later tests.
        Audio::SetPaused(false);
        clock.reset();
    }
    // Called from SetUp and not from a constructor, so a subclass's override takes effect.
    virtual bool WithDevice() const { return true; }

    // The source is returned without being started, and it loops unless the caller says otherwise.
    MusicSource& AddMusic(const std::string& objectName, const std::string& clip, bool loop = true) {
        auto* music = engine.ActiveScene().CreateObject(objectName).AddComponent<MusicSource>();
        music->clip = clip;
        music->loop = loop;
        return *music;
    }
    // Declared before the engine, so it is built first and destroyed after it.
    LogCapture log;
    std::optional<ManualAudioClock> clock;
    Engine engine;
    AudioSystem* system = nullptr;
};

// The music behaviour holds with a device and with no audio system at all.
class MusicTest : public AudioTest, public ::testing::WithParamInterface<bool> {
protected:
    bool WithDevice() const override { return GetParam(); }
};

}  // namespace

// The clock moves in binary fractions of a second, so positions compare exactly.
TEST_P(MusicTest, PauseHoldsThePositionAndPlayResumesFromIt) {
    // MenuLoop lasts 8 s, so the one second the clock moves in this test never reaches the loop
    // point.
    MusicSource& music = AddMusic("Jukebox", "MenuLoop");
    if (system) {
        ASSERT_TRUE(system->DeviceOpen()) << "the dummy driver always opens";
    }
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    clock->Advance(0.25);
    const double played = music.Position();
    EXPECT_GT(played, 0.1);
    // The manual clock makes the exact comparison possible; the looser bound before it only asks
    // that playback has moved.
    EXPECT_EQ(played, 0.25);

    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    const double held = music.Position();
    EXPECT_GE(held, played);
    clock->Advance(0.5);
    EXPECT_EQ(music.Position(), held) << "no advance while paused";

    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    clock->Advance(0.25);
    // Traced: 0.25 s played, 0.5 s paused and 0.25 s played give 0.5. Counting the pause would
    // give 1.0, above the upper bound of 0.85.
    const double resumed = music.Position();
    EXPECT_GT(resumed, held + 0.05) << "plays on from the held position";
    EXPECT_LT(resumed, held + 0.6) << "the paused time was not counted";
    EXPECT_EQ(resumed, held + 0.25);

    music.Play();  // already playing: no restart
    EXPECT_GE(music.Position(), resumed);

    // Stop differs from Pause in that it gives up the position and goes back to 0.
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Position(), 0.0);
}

// The global pause and a source's own pause are separate states, and sound advances only when
// neither holds.
TEST_P(MusicTest, GlobalPauseFreezesMusicAndKeepsASourcePausedByItself) {
    MusicSource& music = AddMusic("Jukebox", "MenuLoop");
    music.Play();
    clock->Advance(0.25);
    Audio::SetPaused(true);
    const double frozen = music.Position();
    EXPECT_EQ(frozen, 0.25);
    clock->Advance(0.5);
    EXPECT_EQ(music.Position(), frozen);
    // IsPlaying reports the source's own state, so it stays true while the global pause keeps the
    // position still.
    EXPECT_TRUE(music.IsPlaying()) << "the source itself was not paused";

    music.Pause();  // paused by the game while everything is paused
    Audio::SetPaused(false);
    clock->Advance(0.25);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Position(), frozen) << "lifting the global pause does not resume it";

    music.Play();
    clock->Advance(0.25);
    EXPECT_GT(music.Position(), frozen + 0.05);
    // Of the 1.25 s on the clock only the first and last 0.25 s count, so the position is 0.5.
    EXPECT_EQ(music.Position(), frozen + 0.25) << "neither pause is counted";
}

TEST_P(MusicTest, ClipThatDoesNotLoopEndsOnItsOwn) {
    MusicSource& music = AddMusic("Jukebox", "Click", /*loop=*/false);
    const double length = ClipLibrary::Find("Click")->Duration();
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    clock->Advance(length / 2);
    EXPECT_TRUE(music.IsPlaying()) << "still sounding half-way";
    // This overshoots the end: the clock stands at one and a half lengths, 75 ms for the 50 ms
    // click, yet the position must stop at the length.
    clock->Advance(length);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Position(), length) << "an ended clip rests at its end";
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "an ended clip plays again from the start";
    EXPECT_EQ(music.Position(), 0.0);
}

TEST_P(MusicTest, LoopingClipWrapsAroundToItsStart) {
    MusicSource& music = AddMusic("Jukebox", "MenuLoop");
    const double length = ClipLibrary::Find("MenuLoop")->Duration();
    music.Play();
    // For the 8 s loop the clock reaches 8.5 s, and the position must come back as the remainder,
    // 0.5.
    clock->Advance(length + 0.5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Position(), 0.5);
}

// The sources share one music stream, so starting one pauses the other without rewinding it. The
// first holds 0.25 through the 0.5 s that the second plays, then goes on to 0.375. This runs only
// with the dummy device.
TEST_F(AudioTest, SecondSourceTakesTheStreamAndTheFirstHoldsItsPlace) {
    MusicSource& first = AddMusic("A", "MenuLoop");
    MusicSource& second = AddMusic("B", "EngineHum");
    first.Play();
    clock->Advance(0.25);
    second.Play();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    const double held = first.Position();
    EXPECT_GT(held, 0.1);
    EXPECT_EQ(held, 0.25);
    clock->Advance(0.5);
    EXPECT_EQ(first.Position(), held) << "holds while the other plays";
    first.Play();
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_EQ(first.Position(), held) << "resumed where it was, not from the start";
    clock->Advance(0.125);
    EXPECT_GT(first.Position(), held);
    EXPECT_LT(first.Position(), held + 0.5);
    EXPECT_EQ(first.Position(), held + 0.125);
}

TEST_P(MusicTest, MissingClipIsLoggedAndNothingPlays) {
    MusicSource& music = AddMusic("Jukebox", "NoSuchTune");
    music.Play();
    // The second call must fail as quietly as it can: the count below allows one line for both
    // calls.
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(log.Contains("MusicSource on \"Jukebox\": no clip named \"NoSuchTune\""));
    EXPECT_EQ(log.Count("NoSuchTune"), 1) << "logged once, not on every call";
    auto* effects = engine.ActiveScene().CreateObject("Blast").AddComponent<EffectSource>();
    effects->PlayOneShot("NoSuchBang");
    EXPECT_TRUE(log.Contains("EffectSource on \"Blast\": no clip named \"NoSuchBang\""));
}

// Runs each MusicTest case twice, and the lambda turns the flag into a readable suffix. gtest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Modes, MusicTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "DummyDevice" : "NoAudioSystem");
                         });

TEST_F(AudioTest, PlayOnAwakeFromSceneData) {
    auto music = std::make_unique<MusicSource>();
    music->clip = "MenuLoop";
    music->playOnAwake = true;
    // The fields are filled in before the component is attached, because attaching it is what
    // starts playback. No frame runs between this call and the check.
    auto* raw = static_cast<MusicSource*>(engine.ActiveScene().CreateObject("Jukebox").AddComponent(std::move(music)));
    EXPECT_TRUE(raw->IsPlaying());
    ASSERT_NE(ComponentRegistry::Instance().Find("MusicSource"), nullptr);
    // Fields and methods are looked up by their registered names, so renaming one in its
    // declaration fails here.
    EXPECT_NE(ComponentRegistry::Instance().Find("MusicSource")->FindField("playOnAwake"), nullptr);
    EXPECT_NE(ComponentRegistry::Instance().Find("EffectSource")->FindMethod("PlayOneShot"), nullptr);
}

TEST_F(AudioTest, EveryClipPlaysAsAnEffectAndNoneWhileSoundIsPaused) {
    ASSERT_TRUE(system->DeviceOpen());
    auto* effects = engine.ActiveScene().CreateObject("Sfx").AddComponent<EffectSource>();
    int expected = 0;
    // Walks the library's own name list, so a clip added there is covered without a change to this
    // test.
    for (const std::string& name : ClipLibrary::Names()) {
        effects->PlayOneShot(name);
        // Counted as started: under load a 50 ms click can end before the next one starts.
        EXPECT_EQ(system->EffectsStarted(), ++expected) << name << " did not load or start";
    }
    EXPECT_FALSE(log.Contains("did not load"));
    Audio::SetPaused(true);
    effects->clip = "Explosion";
    effects->Play();
    // A start while paused must leave the counter alone. This goes through the clip field and
    // Play, where the loop above used PlayOneShot.
    EXPECT_EQ(system->EffectsStarted(), expected) << "dropped while paused";
}

// Does not use the fixture, because the unusable driver name has to be in place before the
// AudioSystem opens its device.
TEST(AudioWithoutDevice, FailedOpenIsOneLogLineAndCallsStillWork) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        Engine engine;
        AudioSystem& system = engine.AddSystem(std::make_unique<AudioSystem>());
        EXPECT_FALSE(system.DeviceOpen());
        auto* music = engine.ActiveScene().CreateObject("Jukebox").AddComponent<MusicSource>();
        music->clip = "MenuLoop";
        music->Play();
        // Playing is state kept by the source, so it holds even though no device is open.
        EXPECT_TRUE(music->IsPlaying());
        Audio::SetPaused(true);
        Audio::SetPaused(false);
        music->Pause();
        EXPECT_FALSE(music->IsPlaying());
        engine.ActiveScene().CreateObject("Sfx").AddComponent<EffectSource>()->PlayOneShot("Click");
        EXPECT_EQ(system.PlayingEffects(), 0);
    }
    // Restored before the assertion, since a failing ASSERT leaves the test at once and the bad
    // name would stay set for the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("runs silent"), std::string::npos);
}

// --- Synthesised clips ---

struct ClipCase {
    const char* name;
    // Expected length; times the sample rate and rounded, it must give the exact sample count.
    double seconds;
};
// gtest finds this by argument-dependent lookup and prints the name in failure messages in place
// of the raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class SynthClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SynthClipTest, HasItsLengthIsAudibleAndIsAValidWav) {
    const AudioClip* clip = ClipLibrary::Find(GetParam().name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), ClipSynth::kSampleRate);
    // Rounded, because a length such as 0.05 has no exact binary form and plain truncation could
    // lose a sample.
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(std::lround(GetParam().seconds * ClipSynth::kSampleRate)));
    EXPECT_NEAR(clip->Duration(), GetParam().seconds, 1e-4);

    double sumSquares = 0.0;
    int peak = 0;
    for (int16_t s : clip->Samples()) {
        // Summed as double: one square can reach about 1.07e9, so a few of them would overflow a
        // 32-bit int.
        sumSquares += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(sumSquares / static_cast<double>(clip->Samples().size()));
    EXPECT_GT(rms, 0.03 * 32767) << "not silent";
    // 0.9 of full scale is 29490.3, so the peak must lie between 29489 and 29492. The average
    // level above needs only about 983.
    EXPECT_NEAR(peak, 0.9 * 32767, 2) << "normalised, not clipped";

    const std::vector<uint8_t>& wav = clip->Wav();
    // A plain PCM WAV header takes 44 bytes, and each 16-bit mono sample adds two.
    ASSERT_EQ(wav.size(), 44 + 2 * clip->Samples().size());
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // Bytes 4 to 7 hold the RIFF size and are skipped. The 12-byte RIFF header, the 8-byte chunk
    // header and 16 format bytes put the data tag at 36.
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    // WAV samples are little-endian, low byte first: bytes 0x34 and 0x12 make 0x1234. The shift
    // binds tighter than the OR.
    const int16_t firstSample = static_cast<int16_t>(wav[44] | wav[45] << 8);
    EXPECT_EQ(firstSample, clip->Samples()[0]);
}

INSTANTIATE_TEST_SUITE_P(Clips, SynthClipTest,
                         ::testing::Values(ClipCase{"MenuLoop", 8.0}, ClipCase{"Explosion", 1.5},
                                           ClipCase{"Click", 0.05}, ClipCase{"EngineHum", 1.0}),
                         testsupport::NameByLabel());

TEST(SynthClips, AreDeterministicAndLoopsJoinWithoutAClick) {
    // The argument seeds the sound: equal seeds must give identical samples, and different seeds
    // different ones.
    EXPECT_EQ(ClipSynth::Explosion(1).Samples(), ClipSynth::Explosion(1).Samples());
    EXPECT_NE(ClipSynth::Explosion(1).Samples(), ClipSynth::Explosion(2).Samples());
    EXPECT_EQ(ClipSynth::MenuLoop().Samples(), ClipLibrary::Find("MenuLoop")->Samples());
    for (const char* name : {"MenuLoop", "EngineHum"}) {
        const auto& s = ClipLibrary::Find(name)->Samples();
        // On looping, the last sample is followed directly by the first, so their difference is
        // the step heard at the join. The limit is about 1638.
        const int jump = std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back()));
        EXPECT_LT(jump, 0.05 * 32767) << name << " jumps where the loop joins";
    }
    // The menu loop's melody and bass: the loudest second is not far above the quietest.
    const auto& menu = ClipLibrary::Find("MenuLoop")->Samples();
    double quietest = 1e18, loudest = 0;
    // Eight rounds match the clip's 8 s, so the index ends exactly at its last sample.
    for (int second = 0; second < 8; ++second) {
        double sum = 0;
        for (int i = 0; i < ClipSynth::kSampleRate; ++i) {
            const double v = menu[static_cast<size_t>(second * ClipSynth::kSampleRate + i)];
            sum += v * v;
        }
        quietest = std::min(quietest, sum);
        loudest = std::max(loudest, sum);
    }
    // The sums are energies, so a ratio of 4 means twice the amplitude. A fully silent second
    // would divide by zero, give infinity and fail.
    EXPECT_LT(loudest / quietest, 4.0) << "music all the way through, no gaps";
}
