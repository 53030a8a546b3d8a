// Resume after a kill: a game killed with SIGKILL in the middle of a level leaves its attempt in
// the run journal; the next start replays it at full speed to the frame where it stopped and
// finds the level exactly as it was (the physics state hash, the game clock, the timer), and the
// attempt played on from there is still one replayable run that reaches the same goal.
#include "app/Bootstrap.h"
#include "app/RunVerifier.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/FontLibrary.h"
#include "game/controls/LevelTimer.h"
#include "game/level/InterruptedAttempt.h"
#include "game/level/LevelRecords.h"
#include "game/level/RunFiles.h"
#include "game/level/RunRecorder.h"
#include "game/menus/ResumeOffer.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/tools/RunFixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using runtest::kDt;
using runtest::PlayerFolder;
using runtest::PlayLikeTheGame;
using runtest::Solution;

// Where a level stands: what a resume must give back exactly.
struct LevelState {
    uint64_t stateHash = 0;
    double clock = 0;
    float timerStart = 0;
    bool timerStarted = false;
    bool operator==(const LevelState& o) const {
        return stateHash == o.stateHash && clock == o.clock && timerStart == o.timerStart && timerStarted == o.timerStarted;
    }
};

LevelState StateOf(engine::Engine& engine) {
    LevelState state;
    state.stateHash = engine.GetSystem<engine::PhysicsWorld>()->StateHash();
    state.clock = engine.GetTime().Now();
    engine::GameObject* hud = engine.Find("TouchManager");
    if (auto* timer = hud ? hud->GetComponent<game::LevelTimer>() : nullptr) {
        state.timerStart = timer->levelStartTime;
        state.timerStarted = timer->levelStartTimeIsSet;
    }
    return state;
}

struct KillCase {
    int64_t killedAfterFrame;
    std::string label;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.label; }

// A frame of the first push drawn from a seeded generator: random, and the same every run.
int64_t SomeFrame() {
    engine::Random random(14);
    return 200 + static_cast<int64_t>(random.NextBits() % 900);
}

const KillCase kKillCases[] = {
    {0, "first_frame"},
    {121, "the_frame_the_van_lets_go"},
    {SomeFrame(), "a_seeded_random_frame"},
    {1200, "just_before_the_goal"},
};

class ResumeTest : public ::testing::TestWithParam<KillCase> {};

}  // namespace

TEST_P(ResumeTest, AKilledLevelResumesToTheIdenticalStateAndPlaysOnToTheSameGoal) {
    const PlayerFolder folder;
    const int64_t killAt = GetParam().killedAfterFrame;
    const std::filesystem::path expected = folder.Path() / "expected";

    // The game, killed right after frame `killAt`, having noted where the level stood. The font
    // lookup an earlier test may have started on a worker thread is finished first: a child
    // has no such thread to wait for.
    engine::FontLibrary::Instance().HasFont();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        runtest::GameLikePlay play{"1-1"};
        play.atFrame = [&](engine::Engine& engine, int64_t frame) {
            if (frame < killAt) return true;
            const LevelState state = StateOf(engine);
            std::FILE* out = std::fopen(expected.c_str(), "wb");
            std::fwrite(&state, sizeof state, 1, out);
            std::fclose(out);
            ::raise(SIGKILL);
            return false;
        };
        PlayLikeTheGame(play, Solution("1-1"));
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    LevelState before;
    {
        std::ifstream in(expected, std::ios::binary);
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(&before), sizeof before));
    }

    // The next start: the attempt is offered and continued from a menu.
    std::optional<engine::InputScript> attempt = game::InterruptedAttempt::Find(kDt);
    ASSERT_TRUE(attempt) << "no interrupted attempt was left";
    EXPECT_EQ(attempt->GetSetting().frames, killAt + 1);
    engine::Engine engine;
    app::BootOptions boot;
    boot.storeRuns = true;
    app::Bootstrap::Configure(engine, boot);
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    for (int i = 0; i < 5; ++i) engine.Frame(kDt);
    auto* recorder = engine.GetSystem<game::RunRecorder>();
    recorder->Resume(*attempt);
    engine.Frame(kDt);
    ASSERT_EQ(engine.ActiveScene().Name(), "1-1");
    ASSERT_TRUE(recorder->CatchUpDue());
    recorder->CatchUp();
    EXPECT_TRUE(StateOf(engine) == before) << "hash " << std::hex << StateOf(engine).stateHash << " against "
                                           << before.stateHash << std::dec << ", clock " << StateOf(engine).clock
                                           << " against " << before.clock;

    // Played on with the rest of the solution, the resumed attempt is the same run.
    const engine::InputScript solution = Solution("1-1");
    for (int64_t frame = killAt + 1; frame < runtest::kMaxLevelFrames && recorder->Recording(); ++frame) {
        solution.Feed(frame, engine.GetInput());
        engine.Frame(kDt);
    }
    ASSERT_TRUE(recorder->LastGoal());
    EXPECT_EQ(recorder->LastGoal()->frame, 1268);
    EXPECT_EQ(recorder->LastGoal()->stateHash, 0xca6ebb356cba6bd0ull);
    const app::RunVerifier::Verdict verdict =
        app::RunVerifier::VerifyFile(game::LevelRecords::BestRunPath(1, 1), game::LevelRecords::BestTime(1, 1));
    EXPECT_TRUE(verdict.verified) << verdict.reason;
    EXPECT_FALSE(std::filesystem::exists(game::RunFiles::AttemptPath())) << "a finished attempt is no longer offered";
}

INSTANTIATE_TEST_SUITE_P(Level1_1, ResumeTest, ::testing::ValuesIn(kKillCases), testsupport::NameByLabel());

namespace {

struct UnusableCase {
    std::string label;
    std::string text;
};
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.label; }

const UnusableCase kUnusable[] = {
    {"broken_line", "format 1\nscene 1-1\ndt 0.0166666675\nscreen 1280 720\nclock 0 0 0 0 1\nframes 0000000010\n3 down 0 12\n"},
    {"no_such_scene", "format 1\nscene Nowhere\ndt 0.0166666675\nscreen 1280 720\nclock 0 0 0 0 1\nframes 0000000010\n"},
    {"other_frame_time", "format 1\nscene 1-1\ndt 0.033333\nscreen 1280 720\nclock 0 0 0 0 1\nframes 0000000010\n"},
    {"no_clock", "format 1\nscene 1-1\ndt 0.0166666675\nscreen 1280 720\nframes 0000000010\n"},
    {"longer_than_an_hour", "format 1\nscene 1-1\ndt 0.0166666675\nscreen 1280 720\nclock 0 0 0 0 1\nframes 0009999999\n"},
    {"not_a_file", ""},
    {"garbage", std::string("\0\1\2\3 not a run at all", 22)},
};

class UnusableAttemptTest : public ::testing::TestWithParam<UnusableCase> {};

}  // namespace

TEST_P(UnusableAttemptTest, IsSetAsideAndNotOffered) {
    const PlayerFolder folder;
    std::filesystem::create_directories(game::RunFiles::Folder());
    if (GetParam().label == "not_a_file")
        std::filesystem::create_directory(game::RunFiles::AttemptPath());
    else
        std::ofstream(game::RunFiles::AttemptPath(), std::ios::binary) << GetParam().text;
    EXPECT_FALSE(game::InterruptedAttempt::Find(kDt));
    EXPECT_FALSE(std::filesystem::exists(game::RunFiles::AttemptPath()));
    EXPECT_TRUE(std::filesystem::exists(game::RunFiles::AttemptPath() + ".unusable"));
}

TEST(InterruptedAttemptTest, ALastLineTornByTheKillIsDropped) {
    const PlayerFolder folder;
    std::filesystem::create_directories(game::RunFiles::Folder());
    std::ofstream(game::RunFiles::AttemptPath(), std::ios::binary)
        << "format 1\nscene 1-1\ndt 0.0166666675\nscreen 1280 720\nclock 0 0 0 0 1\nframes 0000000010\n"
           "2 down 0 10 10\n10 up 0 1";
    const std::optional<engine::InputScript> attempt = game::InterruptedAttempt::Find(kDt);
    ASSERT_TRUE(attempt);
    EXPECT_EQ(attempt->Events().size(), 1u);
    EXPECT_EQ(attempt->GetSetting().frames, 10);
}

INSTANTIATE_TEST_SUITE_P(Journals, UnusableAttemptTest, ::testing::ValuesIn(kUnusable), testsupport::NameByLabel());

namespace {

// The player's answer to the main menu's offer, and what it leads to.
struct OfferCase {
    std::string label;
    bool continues;
};
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.label; }

const OfferCase kOfferCases[] = {{"continue", true}, {"let_it_go", false}};

class ResumeOfferTest : public ::testing::TestWithParam<OfferCase> {};

}  // namespace

TEST_P(ResumeOfferTest, TheMainMenuOffersTheLevelOnceAndDoesAsAnswered) {
    const PlayerFolder folder;
    // A game closed in the middle of 1-1: its engine goes without leaving the level.
    runtest::GameLikePlay play{"1-1"};
    play.stopAfter = 300;
    PlayLikeTheGame(play, Solution("1-1"));
    ASSERT_TRUE(std::filesystem::exists(game::RunFiles::AttemptPath()));

    engine::Engine engine;
    app::BootOptions boot;
    boot.storeRuns = true;
    app::Bootstrap::Configure(engine, boot);
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    engine.Frame(kDt);
    engine::GameObject* offer = engine.Find("ResumeOffer");
    ASSERT_TRUE(offer) << "no offer on the main menu";
    auto* component = offer->GetComponent<game::ResumeOffer>();
    ASSERT_TRUE(component && component->Label);
    EXPECT_NE(component->Label->text.find("1-1"), std::string::npos) << component->Label->text;

    if (GetParam().continues) {
        component->BtnContinuePressed();
        engine.Frame(kDt);
        ASSERT_EQ(engine.ActiveScene().Name(), "1-1");
        auto* recorder = engine.GetSystem<game::RunRecorder>();
        ASSERT_TRUE(recorder->CatchUpDue());
        recorder->CatchUp();
        EXPECT_EQ(recorder->Frame(), 299);
    } else {
        component->BtnDiscardPressed();
        EXPECT_FALSE(offer->ActiveSelf());
        EXPECT_FALSE(std::filesystem::exists(game::RunFiles::AttemptPath()));
        EXPECT_TRUE(std::filesystem::exists(game::RunFiles::LastAttemptPath("1-1")));
    }
    // Back on the main menu, nothing is offered a second time.
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    engine.Frame(kDt);
    EXPECT_EQ(engine.Find("ResumeOffer"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, ResumeOfferTest, ::testing::ValuesIn(kOfferCases), testsupport::NameByLabel());
