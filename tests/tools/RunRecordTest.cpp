// Runs recorded as the game records them: a level reached through a menu, after the clock has
// run for a while, on a screen of its own, is stored as a best run that a fresh headless replay
// repeats to the same goal frame, level time and physics state hash; a run or record altered
// in any part fails verification; a best time and its best run reach the disk together or not
// at all; a broken run file is refused with its reason.
#include "app/Bootstrap.h"
#include "app/LevelRunner.h"
#include "app/RunVerifier.h"
#include "engine/core/Engine.h"
#include "engine/io/ContentPaths.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "game/framework/GamePrefs.h"
#include "game/level/LevelRecords.h"
#include "game/level/RunFiles.h"
#include "game/level/RunRecorder.h"
#include "game/level/RunVerdicts.h"
#include "game/menus/LevelMenu.h"
#include "game/menus/UIManagerLevelsC.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/tools/RunFixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::InputScript;
using runtest::kDt;
using runtest::PlayerFolder;
using runtest::PlayLikeTheGame;
using runtest::ReadText;
using runtest::Solution;

// `screen` and `menuFrames` make the run start from a state of its own: 301 menu frames of kDt let
// about five seconds pass on the clock before the level loads. `label` becomes the test's name.
struct RecordCase {
    std::string scene;
    engine::Vec2 screen;
    int64_t menuFrames;
    std::string label;
};
// GoogleTest finds this by argument lookup when it reports a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.label; }

// The scenes must belong to world 1, as the test looks the records up there. The first two screens
// share the 16:9 shape at different sizes; the third is 20:9, so the shape changes as well.
const RecordCase kRecordCases[] = {
    {"1-1", {1280, 720}, 37, "Level1_1_reference_screen"},
    {"1-2", {1920, 1080}, 301, "Level1_2_full_hd_after_a_long_menu"},
    {"1-3", {2400, 1080}, 5, "Level1_3_wide_phone"},
};

class RecordedRunTest : public ::testing::TestWithParam<RecordCase> {};

}  // namespace

TEST_P(RecordedRunTest, TheBestRunReplaysToTheSameGoalFrameTimeAndStateHash) {
    // Declared first so that it outlives the steps below: its destructor deletes the folder, and
    // the best run lies in it.
    const PlayerFolder folder;
    const RecordCase& c = GetParam();
    // Drops the world and the dash: "1-3" gives 3.
    const int level = std::stoi(c.scene.substr(2));
    PlayLikeTheGame({c.scene, c.screen, c.menuFrames}, Solution(c.scene));

    const float best = game::LevelRecords::BestTime(1, level);
    // A fatal assertion inside PlayLikeTheGame merely returns from that helper, so a play that
    // broke off early arrives here and is stopped by the missing time.
    ASSERT_GT(best, 0.0f) << "the replay did not reach the goal";
    const std::string path = game::LevelRecords::BestRunPath(1, level);
    ASSERT_FALSE(path.empty()) << "no best run beside the best time";
    std::string why;
    const auto run = game::RunFiles::Read(path, why);
    ASSERT_TRUE(run) << why;
    ASSERT_TRUE(run->GetSetting().goal);
    // Compared without a tolerance: the time in the run file and the time on record have to be the
    // same number, or the run would not prove that record.
    EXPECT_EQ(run->GetSetting().goal->seconds, best);
    EXPECT_EQ(run->GetSetting().screen->x, c.screen.x);

    const app::RunVerifier::Verdict verdict = app::RunVerifier::VerifyFile(path, best);
    EXPECT_TRUE(verdict.verified) << verdict.reason;
    std::cout << c.scene << ": " << verdict.reason << "; " << fs::file_size(path) << " bytes\n";
}

INSTANTIATE_TEST_SUITE_P(World1, RecordedRunTest, ::testing::ValuesIn(kRecordCases), testsupport::NameByLabel());

namespace {

struct TamperCase {
    std::string label;
    std::function<void(InputScript&)> tamper;
    /// Verified against this record time instead of the run's own (0: the run's own).
    float claimedRecord = 0.0f;
};
void PrintTo(const TamperCase& c, std::ostream* os) { *os << c.label; }

// Works on a copy of the setting and puts it back whole, so the scene, frame time and screen stay
// as they were. The run must have a goal, since it is dereferenced without a check.
void ChangeGoal(InputScript& run, const std::function<void(InputScript::Goal&)>& change) {
    InputScript::Setting setting = run.GetSetting();
    change(*setting.goal);
    run.SetSetting(setting);
}

// Edits a copy of the events and builds a new script from it. The frames are taken as given, with
// no sorting here, so a case has to keep its events in a sensible order itself.
void ChangeEvents(InputScript& run, const std::function<void(std::vector<InputScript::Event>&)>& change) {
    std::vector<InputScript::Event> events = run.Events();
    change(events);
    // Copied before `run` is replaced: a script built from events alone has no scene or goal, and
    // verification would then fail for that reason instead of for the changed events.
    const InputScript::Setting setting = run.GetSetting();
    run = InputScript(std::move(events));
    run.SetSetting(setting);
}

// One alteration a case, so a run that still verifies points at the part that went unchecked. The
// event cases index the first two events directly and so need a run with at least two. The last
// case leaves the run alone and claims a record of 1.0 s for it.
const TamperCase kTamperCases[] = {
    {"goal_time_a_tenth_faster", [](InputScript& r) { ChangeGoal(r, [](auto& g) { g.seconds -= 0.1f; }); }},
    {"goal_frame_one_earlier", [](InputScript& r) { ChangeGoal(r, [](auto& g) { g.frame -= 1; }); }},
    {"goal_frame_one_later", [](InputScript& r) { ChangeGoal(r, [](auto& g) { g.frame += 1; }); }},
    {"state_hash_one_bit_off", [](InputScript& r) { ChangeGoal(r, [](auto& g) { g.stateHash ^= 1; }); }},
    {"first_press_a_frame_later", [](InputScript& r) { ChangeEvents(r, [](auto& e) { e.front().frame += 1; }); }},
    {"a_release_moved_earlier", [](InputScript& r) { ChangeEvents(r, [](auto& e) { e[1].frame -= 30; }); }},
    {"first_press_removed", [](InputScript& r) { ChangeEvents(r, [](auto& e) { e.erase(e.begin()); }); }},
    {"record_time_not_the_runs", [](InputScript&) {}, 1.0f},
};

class TamperedRunTest : public ::testing::TestWithParam<TamperCase> {
protected:
    // One honest run of 1-1 for every case.
    static void SetUpTestSuite() {
        // Lives for this function alone. The run is parsed into memory before the folder and its
        // files are deleted, and the tests write it out again into folders of their own.
        const PlayerFolder folder;
        PlayLikeTheGame({"1-1"}, Solution("1-1"));
        std::string why;
        honest_ = new InputScript(*game::RunFiles::Read(game::LevelRecords::BestRunPath(1, 1), why));
    }
    static void TearDownTestSuite() {
        delete honest_;
        // With GoogleTest's repeat option the suite is set up again in the same process; until
        // then a null pointer, unlike a dangling one, is caught by the test's first assertion.
        honest_ = nullptr;
    }
    static InputScript* honest_;
};
InputScript* TamperedRunTest::honest_ = nullptr;

}  // namespace

TEST_P(TamperedRunTest, FailsVerification) {
    ASSERT_TRUE(honest_ && honest_->GetSetting().goal);
    const PlayerFolder folder;
    // A copy, because the honest run is shared by the cases that follow.
    InputScript run = *honest_;
    GetParam().tamper(run);
    const fs::path path = folder.Path() / "tampered.txt";
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the verifier opens it.
    std::ofstream(path) << run.ToText();
    // Read after the tampering, so a changed goal time is also the record claimed. With 0.1 s
    // taken off, file and record agree with each other, and the replay itself has to expose the
    // difference.
    const float record = GetParam().claimedRecord > 0 ? GetParam().claimedRecord : run.GetSetting().goal->seconds;
    const app::RunVerifier::Verdict verdict = app::RunVerifier::VerifyFile(path.string(), record);
    EXPECT_FALSE(verdict.verified) << verdict.reason;
    std::cout << GetParam().label << ": " << verdict.reason << "\n";
}

// The control for the cases above: a verifier that refused whatever it was given would pass all of
// them, but not this one.
TEST(TamperedRunSanity, TheHonestRunVerifies) {
    const PlayerFolder folder;
    PlayLikeTheGame({"1-1"}, Solution("1-1"));
    const app::RunVerifier::Verdict verdict =
        app::RunVerifier::VerifyFile(game::LevelRecords::BestRunPath(1, 1), game::LevelRecords::BestTime(1, 1));
    EXPECT_TRUE(verdict.verified) << verdict.reason;
}

INSTANTIATE_TEST_SUITE_P(Level1_1, TamperedRunTest, ::testing::ValuesIn(kTamperCases), testsupport::NameByLabel());

namespace {

// A run made by hand for the storage tests, which never replay it, so its state hash need not be
// true. SmallRun(30.0f, 5) presses at frame 5 and reaches its goal at frame 15 with a time of 30
// s. Different arguments give different texts, which lets a test tell whose file it is reading.
InputScript SmallRun(float seconds, int64_t pressFrame) {
    InputScript::Event press;
    press.frame = pressFrame;
    press.pointer.position = {100, 100};
    InputScript run({press});
    InputScript::Setting setting;
    setting.scene = "1-1";
    setting.frameTime = kDt;
    setting.goal = InputScript::Goal{pressFrame + 10, seconds, 0x1234};
    run.SetSetting(setting);
    return run;
}

// Dies, as a killed game dies, once the preferences' new file is written and synced but
// before it replaces the old one: the new run's file is on disk by then.
class DiesBeforeTheRename : public engine::PreferenceStore {
public:
    using PreferenceStore::PreferenceStore;

protected:
    // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to finish the save.
    void TemporaryFileWritten(const std::string&) override { ::raise(SIGKILL); }
};

}  // namespace

// Three times are in play: 30 s is stored, 20 s dies in the child's save, and 25 s is stored
// afterwards. The 25 s lies between the others, so it can become the record because the 20 s never
// did.
TEST(BestRunAndTimeTest, AKillBetweenWritingTheRunAndSavingTheTimeLeavesTheOldPair) {
    const PlayerFolder folder;
    const InputScript oldRun = SmallRun(30.0f, 5);
    game::LevelRecords::UpdateStoredProgress(1, 1, 30.0f, &oldRun);
    const std::string oldPath = game::LevelRecords::BestRunPath(1, 1);
    ASSERT_FALSE(oldPath.empty());
    // Closes the parent's store, so the checks after the kill load the preferences from disk again
    // instead of reading what this process still had in memory.
    engine::PlayerPrefs::Shutdown();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The same path that PlayerFolder put in the environment, so the child's save aims at the
        // very file the parent reads afterwards.
        engine::PlayerPrefs::Open(std::make_unique<DiesBeforeTheRename>((folder.Path() / "prefs.json").string()));
        const InputScript newRun = SmallRun(20.0f, 7);
        game::LevelRecords::UpdateStoredProgress(1, 1, 20.0f, &newRun);
        // Were it reached, _exit would skip the destructor of `folder`, which would delete the
        // files under the parent, and the normal exit would fail the signal check below.
        _exit(0);  // not reached
    }
    int status = 0;
    // Also makes sure the child is gone before its files are looked at.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was meant to die in the save";

    EXPECT_EQ(game::LevelRecords::BestTime(1, 1), 30.0f);
    ASSERT_EQ(game::LevelRecords::BestRunPath(1, 1), oldPath);
    EXPECT_EQ(ReadText(oldPath), oldRun.ToText());

    // The next record takes the place of both, and the run the kill orphaned goes with the old one.
    const InputScript nextRun = SmallRun(25.0f, 9);
    game::LevelRecords::UpdateStoredProgress(1, 1, 25.0f, &nextRun);
    EXPECT_EQ(ReadText(game::LevelRecords::BestRunPath(1, 1)), nextRun.ToText());
    int bestRuns = 0;
    // Up to three such files could be here: the 30 s run, the orphaned 20 s run and the new 25 s
    // run. The comparison yields 0 or 1 and is added as a number; the dash after the level keeps a
    // level such as 1-12 out of the count.
    for (const auto& entry : fs::directory_iterator(folder.Path() / "runs"))
        bestRuns += entry.path().filename().string().rfind("best-1-1-", 0) == 0;
    EXPECT_EQ(bestRuns, 1);
}

TEST(BestRunAndTimeTest, ATimeWithoutARunDropsTheOldRunAndAnOlderSaveHasNone) {
    const PlayerFolder folder;
    // Written past UpdateStoredProgress, so there is a time with no run name stored beside it.
    game::GamePrefs::SetFloat(game::LevelRecords::BestTimeKey(1, 2), 40.0f);  // a save from before runs
    EXPECT_EQ(game::LevelRecords::BestRunPath(1, 2), "");
    const InputScript run = SmallRun(30.0f, 5);
    game::LevelRecords::UpdateStoredProgress(1, 2, 30.0f, &run);
    // Makes the last check mean something: the path is empty there because the run was dropped,
    // not because it was never stored.
    ASSERT_NE(game::LevelRecords::BestRunPath(1, 2), "");
    game::LevelRecords::UpdateStoredProgress(1, 2, 20.0f, nullptr);  // a skip
    EXPECT_EQ(game::LevelRecords::BestTime(1, 2), 20.0f);
    EXPECT_EQ(game::LevelRecords::BestRunPath(1, 2), "");
}

TEST(BestRunAndTimeTest, AStoredNameThatIsNoBestRunOfTheLevelIsRefused) {
    const PlayerFolder folder;
    // A path that climbs out of the folder, an absolute path, a well-formed name that belongs to
    // level 1-2, and a name of another form. The third shows that the level in the name is
    // compared too, not just its pattern.
    for (const std::string name : {"../prefs.json", "/etc/passwd", "best-1-2-0123456789abcdef.txt", "attempt.txt"}) {
        game::GamePrefs::SetString(game::LevelRecords::BestRunKey(1, 1), name);
        EXPECT_EQ(game::LevelRecords::BestRunPath(1, 1), "") << name;
    }
}

namespace {

struct BrokenRunCase {
    std::string label;
    std::string text;
    std::string reason;  // part of the verdict
};
void PrintTo(const BrokenRunCase& c, std::ostream* os) { *os << c.label; }

// Most cases fail on a line that cannot be parsed. "unknown_scene" has a scene, frame time and
// goal, so it gets as far as loading. The binary text needs its explicit length, or the string
// would end at the first zero byte, and its literal is split because the E after \x7f would be
// read as another hex digit.
const BrokenRunCase kBrokenRuns[] = {
    {"empty", "", "names no scene"},
    {"no_goal", "format 1\nscene 1-1\ndt 0.0166666675\n10 down 0 @BtnRight\n", "names no scene, frame time or goal"},
    {"scene_with_a_path", "format 1\nscene ../../etc/passwd\n", "scene <name>"},
    {"unknown_scene", "format 1\nscene NoSuchLevel\ndt 0.0166666675\ngoal 10 1 0000000000000000\n", "cannot be loaded"},
    {"negative_frame_time", "format 1\ndt -1\n", "dt <seconds>"},
    {"goal_hash_not_hex", "format 1\ngoal 5 1.0 zzzzzzzzzzzzzzzz\n", "16 hex digits"},
    {"frame_beyond_any_run", "format 1\n99999999999 down 0 1 1\n", "frame number beyond"},
    {"goal_said_twice", "format 1\ngoal 5 1 0000000000000000\ngoal 6 1 0000000000000000\n", "said twice"},
    {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "not a run"},
    {"clock_not_a_number", "format 1\nclock nan 0 0 0 1\n", "clock <time>"},
};

class BrokenRunTest : public ::testing::TestWithParam<BrokenRunCase> {};

}  // namespace

TEST_P(BrokenRunTest, IsRefusedWithItsReason) {
    const PlayerFolder folder;
    const fs::path path = folder.Path() / "broken.txt";
    std::ofstream(path, std::ios::binary) << GetParam().text;
    // No record time is passed, so the refusal has to come from the file and not from a time that
    // differs.
    const app::RunVerifier::Verdict verdict = app::RunVerifier::VerifyFile(path.string());
    EXPECT_FALSE(verdict.verified);
    EXPECT_NE(verdict.reason.find(GetParam().reason), std::string::npos) << verdict.reason;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenRunTest, ::testing::ValuesIn(kBrokenRuns), testsupport::NameByLabel());

TEST(BrokenRunTest, ARunTooBigToBeOneIsNotRead) {
    const PlayerFolder folder;
    const fs::path path = folder.Path() / "huge.txt";
    // One byte over the limit, the smallest size that has to be refused.
    std::ofstream(path) << std::string(game::RunFiles::kMaxRunBytes + 1, '#');
    std::string why;
    EXPECT_FALSE(game::RunFiles::Read(path.string(), why));
    EXPECT_NE(why.find("too big"), std::string::npos) << why;
    // This device never reaches an end of file, so a reader that simply read to the end would not
    // return.
    EXPECT_FALSE(game::RunFiles::Read("/dev/zero", why)) << "a device is read as if it were a run";
}

namespace {

// How the level menu finds a level's record and its run.
struct MarkCase {
    std::string label;
    /// Stores what the case is about for level 1-1 (the honest run is at hand).
    std::function<void(const InputScript& honest)> store;
    // When true, the test itself runs the verifier to its end before the menu is opened, so the
    // menu finds the verdicts ready.
    bool verifyInTheBackground;
    bool marked;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.label; }

// Stores the run under its own goal time, so that record and run agree. The run must have a goal.
void StoreRun(const InputScript& run) {
    game::LevelRecords::UpdateStoredProgress(1, 1, run.GetSetting().goal->seconds, &run);
}

const MarkCase kMarkCases[] = {
    {"verified_run", StoreRun, true, true},
    {"run_not_yet_verified", StoreRun, false, false},
    {"time_without_a_run", [](const InputScript& r) { game::LevelRecords::UpdateStoredProgress(1, 1, r.GetSetting().goal->seconds); }, true, false},
    {"run_that_fails_its_replay",
     [](const InputScript& r) {
         // The honest run is const and shared, so the forgery is made on a copy.
         InputScript forged = r;
         ChangeGoal(forged, [](auto& g) { g.stateHash ^= 0xff; });
         StoreRun(forged);
     },
     true, false},
    {"record_edited_after_the_run",
     [](const InputScript& r) {
         StoreRun(r);
         // Changes the time alone. UpdateStoredProgress without a run would also drop the stored
         // run, and the case needs the run to stay beside a time that is not its own.
         game::GamePrefs::SetFloat(game::LevelRecords::BestTimeKey(1, 1), 5.0f);
         game::GamePrefs::Save();
     },
     true, false},
};

class LevelMenuMarkTest : public ::testing::TestWithParam<MarkCase> {
protected:
    static void SetUpTestSuite() {
        const PlayerFolder folder;
        PlayLikeTheGame({"1-1"}, Solution("1-1"));
        std::string why;
        honest_ = new InputScript(*game::RunFiles::Read(game::LevelRecords::BestRunPath(1, 1), why));
    }
    static void TearDownTestSuite() {
        delete honest_;
        honest_ = nullptr;
    }
    static InputScript* honest_;
};
InputScript* LevelMenuMarkTest::honest_ = nullptr;

}  // namespace

// Stores the case, verifies it if asked, then opens the level menu and reads the text on the
// button of level 1-1. The unverified case goes on to a second stage, in which the verdict arrives
// while the menu is open.
TEST_P(LevelMenuMarkTest, MarksExactlyTheRecordsWhoseRunReplaysToThem) {
    ASSERT_TRUE(honest_);
    const PlayerFolder folder;
    const MarkCase& c = GetParam();
    c.store(*honest_);
    if (c.verifyInTheBackground) app::RunVerifier::VerifyFolder(game::RunFiles::Folder());
    int started = 0;
    // Stands in for the real verifier: it counts the call and reports success but checks nothing,
    // so no verdict can turn up before the test makes one. It has to be in place before the menu
    // loads.
    game::RunVerdicts::SetStarter([&started](const std::string&) { return ++started, true; });

    engine::Engine engine;
    app::Bootstrap::Configure(engine, app::BootOptions{});
    game::LevelRecords::StoreLevelChoice(1, 1);
    ASSERT_TRUE(engine.LoadSceneNow("MenuLevels"));
    engine::GameObject* manager = engine.Find("MenuManager");
    auto* menu = manager ? manager->GetComponent<game::UIManagerLevelsC>() : nullptr;
    ASSERT_TRUE(menu);
    // Looks the text up again at each call, so it follows later changes of the menu. It relies on
    // the first button being level 1 and on its second child being the time's text.
    auto shown = [&] { return menu->ListOfLevelBtns[0]->gameObject().Children()[1]->GetComponent<engine::Text>()->text; };
    // The starter refers to the local `started`, so it is taken out again before that variable is
    // gone.
    game::RunVerdicts::SetStarter({});

    const std::string time = game::LevelMenu::GetBestTimeString(1, 1);
    EXPECT_EQ(shown(), c.marked ? time + " √" : time);
    // A run without a verdict is handed to the background verifier; the menu does not wait, and
    // its mark appears once the verdict is in.
    const bool pending = c.label == "run_not_yet_verified";
    // The other cases expect no start: either the verdict is already there or there is no run to
    // verify.
    EXPECT_EQ(started, pending ? 1 : 0);
    if (!pending) return;
    app::RunVerifier::VerifyFolder(game::RunFiles::Folder());
    // 31 frames of 1/60 s are just over half a second, the time the open menu has to notice the
    // verdict.
    for (int i = 0; i < 31; ++i) engine.Frame(kDt);
    EXPECT_EQ(shown(), time + " √");
}

INSTANTIATE_TEST_SUITE_P(Level1_1, LevelMenuMarkTest, ::testing::ValuesIn(kMarkCases), testsupport::NameByLabel());

TEST(RecordedScriptTest, TheSettingReadsBackAsWritten) {
    // Spelled and ordered just as ToText writes it, because the last check compares the whole
    // text; a change to the written form has to be made here too. The frame count is padded with
    // zeros to ten digits and still reads as 1220.
    const std::string text =
        "format 1\nscene 1-3\ndt 0.0166666675\nscreen 2400 1080\nclock 123.5 123.25 0.0078125 7408 1\n"
        "pref WorldNumber 1\npref UILanguage 1\ngoal 1219 20.1000004 9cfec826d8b806e8\nframes 0000001220\n"
        "3 down 2 1234.5 567.25\n4 screen 1280 720\n5 up 2\n";
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, error)) << error;
    const InputScript::Setting& s = script.GetSetting();
    EXPECT_EQ(s.scene, "1-3");
    // An exact comparison: nine significant digits are enough to give back the same float.
    EXPECT_EQ(*s.frameTime, 1.0f / 60.0f);
    EXPECT_EQ(s.clock->time, 123.5);
    EXPECT_EQ(s.clock->frameCount, 7408);
    ASSERT_EQ(s.prefs.size(), 2u);
    EXPECT_EQ(s.prefs[1], (std::pair<std::string, int32_t>{"UILanguage", 1}));
    EXPECT_EQ(s.goal->stateHash, 0x9cfec826d8b806e8ull);
    EXPECT_EQ(s.frames, 1220);
    EXPECT_EQ(script.ToText(), text);
}

TEST(RecordedScriptTest, PointsPassUnchangedOnTheirOwnScreenAndFollowAScreenChange) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("format 1\nscreen 2400 1080\n0 down 0 1234.56 567.89\n1 screen 1200 540\n1 move 0 600 270\n", error));
    engine::Input input;
    // The same size as the script's own screen, so its points need no scaling.
    input.SetScreenSize({2400, 1080});
    script.Feed(0, input);
    // Feed queues the events; they can be read from PointerEvents once BeginFrame has run.
    input.BeginFrame();
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].position.x, 1234.56f);  // exactly, not a rounding away
    EXPECT_EQ(input.PointerEvents()[0].position.y, 567.89f);
    script.Feed(1, input);
    input.BeginFrame();
    EXPECT_EQ(input.ScreenSize().x, 1200.0f);
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    // The screen change comes before the move within frame 1, so the point is measured on the new
    // screen and stays 600. Scaled from the old 2400 to 1200 it would have come out as 300.
    EXPECT_EQ(input.PointerEvents()[0].position.x, 600.0f);
}

TEST(RecordedScriptTest, TheInputTapSeesEventsAsQueuedBeforeAnyIsDropped) {
    engine::Input input;
    std::vector<engine::PointerEvent> seen;
    std::vector<engine::Input::KeyChange> keys;
    // The lists are copied because they are checked after BeginFrame has returned, outside the
    // tap.
    input.SetFrameTap([&](const auto& pointers, const auto& changes, engine::Vec2) {
        seen = pointers;
        keys = changes;
    });
    engine::PointerEvent hover;  // a mouse move with no button down: dropped by the input
    hover.type = engine::PointerEvent::Type::Move;
    input.QueuePointer(hover);
    input.QueueKey("d", true);
    input.QueueKey("d", false);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_EQ(seen.size(), 1u);  // replayed, it is dropped the same way
    ASSERT_EQ(keys.size(), 2u);  // a press and release within one frame keep their order
    EXPECT_TRUE(keys[0].second);
    EXPECT_FALSE(keys[1].second);
}

TEST(RunFilesTest, OnlyABestRunsOwnNameIsOne) {
    // World and level may have two digits but not three and may not be missing, and the hash is
    // exactly 16 lower-case hex digits. The whole name has to match, so a folder before it or an
    // ending after it is refused.
    const struct {
        const char* name;
        bool isOne;
    } cases[] = {
        {"best-1-1-0123456789abcdef.txt", true},  {"best-12-11-fedcba9876543210.txt", true},
        {"best-1-1-0123456789ABCDEF.txt", false}, {"best-1-1-0123456789abcde.txt", false},
        {"best-123-1-0123456789abcdef.txt", false}, {"best-1-1-0123456789abcdef.txt.tmp", false},
        {"best--1-0123456789abcdef.txt", false},  {"../best-1-1-0123456789abcdef.txt", false},
        {"last-1-1.txt", false},                  {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(game::RunFiles::IsBestRunName(c.name), c.isOne) << c.name;
    EXPECT_TRUE(game::RunFiles::IsBestRunName(1, 1, "best-1-1-0123456789abcdef.txt"));
    // "best-1-12" begins with "best-1-1", so a comparison that stopped before the dash would take
    // the run of level 12 for one of level 1.
    EXPECT_FALSE(game::RunFiles::IsBestRunName(1, 1, "best-1-12-0123456789abcdef.txt"));
}
