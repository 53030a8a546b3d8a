// The headless runner and its input scripts: what replays and CI rely on.
#include "app/LevelRunner.h"
#include "app/NumberArgument.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// One input script with its expected outcome. The label doubles as the test name.
struct ScriptCase {
    const char* label;
    const char* text;
    // Matched as a part of the real message, so a case can pin the line number, the reason or
    // both.
    const char* error;  // empty: parses
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.label; }

// Used by the table below, whose suite is called Table/InputScriptTest. The plain TEST further
// down shares the name but not this fixture.
class InputScriptTest : public ::testing::TestWithParam<ScriptCase> {};

}  // namespace

TEST_P(InputScriptTest, ParsesOrNamesTheLine) {
    const ScriptCase& c = GetParam();
    engine::InputScript script;
    std::string error;
    const bool ok = script.Parse(c.text, error);
    // An empty expected error means the script must parse. The message is printed either way, to
    // show why a good script was refused.
    EXPECT_EQ(ok, std::string(c.error).empty()) << error;
    if (!ok) {
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptTest,
    ::testing::Values(
        ScriptCase{"full", "format 1\n# c\n0 down 0 @BtnRight\n5 move 0 10 20\n9 up 0\n12 key d down\n13 key d up\n", ""},
        ScriptCase{"unknown_format", "format 2\n", "line 1: unknown format"},
        ScriptCase{"negative_frame", "-1 down 0 1 2\n", "line 1"},
        ScriptCase{"bad_event", "\n3 jump 0\n", "line 2: unknown event"},
        ScriptCase{"bad_finger", "3 down 99 1 2\n", "finger"},
        ScriptCase{"bad_coordinates", "3 down 0 x 2\n", "bad coordinates"},
        ScriptCase{"huge_coordinates", "3 down 0 1e30 2\n", "bad coordinates"},
        ScriptCase{"key_without_state", "3 key d\n", "key"}),
    testsupport::NameByLabel());

// The two ranges treat their lower end differently. Integer takes both ends (0 and 100 pass, 101
// fails), while Real leaves out its lower end and takes the upper (0 fails, 1 passes). Trailing
// letters, a leading space and empty text are refused by both.
TEST(NumberArgumentTest, AcceptsOnlyWholeTextsInRange) {
    const struct {
        const char* text;
        bool integer;  // accepted as a whole number from 0 to 100
        bool real;     // accepted as a number above 0 and at most 1
    } cases[] = {
        {"0", true, false},   {"100", true, false},  {"101", false, false}, {"-1", false, false},
        {"1", true, true},    {"0.5", false, true},  {"1e300", false, false}, {"inf", false, false},
        {"nan", false, false}, {"12abc", false, false}, {"", false, false},  {" 5", false, false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(app::NumberArgument::Integer("--n", c.text, 0, 100, error).has_value(), c.integer) << c.text;
        EXPECT_EQ(app::NumberArgument::Real("--x", c.text, 0.0, 1.0, error).has_value(), c.real) << c.text;
    }
    std::string error;
    // The loop above ignores the message, so its exact wording is checked once here: option name,
    // quoted text, then the range.
    app::NumberArgument::Integer("--frames", "1e300", 0, 100, error);
    EXPECT_EQ(error, "--frames: \"1e300\" is not a whole number from 0 to 100");
}

TEST(InputScriptTest, EventsArriveAtTheirFrameScaledToTheScreen) {
    engine::InputScript script;
    std::string error;
    // The events are out of frame order on purpose: frame 4 stands before frame 2, and the script
    // must still parse.
    ASSERT_TRUE(script.Parse("4 down 1 640 360\n2 key a down\n", error));
    engine::Input input;
    // Twice 1280 by 720 in each direction, so the scripted point (640, 360) must arrive as (1280,
    // 720).
    input.SetScreenSize({2560, 1440});
    // Frame 3 comes before the press at frame 4, so no pointer event may show. The key event of
    // frame 2 is no pointer event and does not disturb this.
    script.Feed(3, input);
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    // Feed comes before BeginFrame in each round, and the events are read after it.
    script.Feed(4, input);
    input.BeginFrame();
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].position, engine::Vec2(1280, 720));
    EXPECT_EQ(input.PointerEvents()[0].finger, 1);
}

TEST(LevelRunnerTest, PlaysTheDemoSceneFromAScriptAndSummarises) {
    engine::InputScript script;
    std::string error;
    // Hold the on-screen right arrow for three seconds: the cart must drive right.
    ASSERT_TRUE(script.Parse("10 down 0 @BtnRight\n190 up 0\n", error)) << error;
    float startX = 0, endX = 0;
    // Two runs are compared: a single frame without input gives the cart's starting x, and the
    // full run gives its x after the held button.
    app::LevelRunner::Options options;
    options.scene = "Demo";
    options.frames = 200;
    // The options keep a pointer, so the script must outlive the run.
    options.script = &script;
    options.atEnd = [&](engine::Engine& e) {
        if (engine::GameObject* car = e.Find("Car")) endX = car->transform.Position().x;
    };
    {
        // A copy, so that dropping the script, shortening the run and swapping the hook leave the
        // options of the full run untouched.
        app::LevelRunner::Options still = options;
        still.script = nullptr;
        still.frames = 1;
        still.atEnd = [&](engine::Engine& e) { startX = e.Find("Car")->transform.Position().x; };
        ASSERT_TRUE(app::LevelRunner::Run(still).loaded);
    }
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.frames, 200);
    // A frame is 1/60 s of game time, whatever the run takes in real time: 200 frames are 3.333 s,
    // which the summary rounds to 3.33.
    EXPECT_NEAR(result.gameSeconds, 200.0 / 60.0, 1e-3);
    EXPECT_GT(endX - startX, 3.0f) << "the held button did not move the cart";
    const std::string summary = result.Summary("Demo");
    EXPECT_NE(summary.find("scene Demo: 200 frames, 3.33 s game time"), std::string::npos) << summary;
    // The figure after the x is left open, and just its presence is checked.
    EXPECT_NE(summary.find("speed x"), std::string::npos);
}

TEST(LevelRunnerTest, AMissingSceneIsReportedNotPlayed) {
    app::LevelRunner::Options options;
    options.scene = "NoSuchScene";
    // A failed load comes back as a result with loaded false, and Summary still works on it.
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    EXPECT_FALSE(result.loaded);
    EXPECT_NE(result.Summary("NoSuchScene").find("could not be loaded"), std::string::npos);
}

TEST(LevelRunnerTest, TheSummaryEndsWithWhereTheRunEnded) {
    struct Case {
        std::string script;
        std::string ending;
    };
    // Each ending includes its last newline and must match the very end of the summary, so a line
    // added after these breaks both cases.
    const Case cases[] = {
        // The task dialog opens with the level.
        {"", "final scene: 1-1\ndialog: DlgLevelInfoOneRow\nloading screen: hidden\n"},
        // The HUD's back button: the loading screen of the world menu's load is gone again.
        {"5 down 3 @BtnBack\n7 up 3\n", "final scene: MenuWorlds\ndialog: none\nloading screen: hidden\n"},
    };
    for (const Case& c : cases) {
        engine::InputScript script;
        std::string error;
        // Empty text is a valid script without events, which is how the first case runs without
        // input.
        ASSERT_TRUE(script.Parse(c.script, error)) << error;
        app::LevelRunner::Options options;
        options.scene = "1-1";
        // The button is released at frame 7, which leaves 13 frames for the menu to load and the
        // loading screen to go.
        options.frames = 20;
        options.script = &script;
        const std::string summary = app::LevelRunner::Run(options).Summary("1-1");
        // Guards the subtraction below, which would wrap around on a summary shorter than the
        // ending.
        ASSERT_GE(summary.size(), c.ending.size());
        EXPECT_EQ(summary.substr(summary.size() - c.ending.size()), c.ending) << summary;
    }
}

TEST(LevelRunnerTest, AReplayPressingALinkButtonOpensNothingOutsideTheProcess) {
    // A stand-in for the desktop's address opener, first on PATH: it leaves a mark if run.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sitecrew-opener-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes running side by side from sharing a
    // mark.
    std::filesystem::create_directories(folder);
    const std::filesystem::path mark = folder / "opened";
    {
        // The inner block closes the stream, so the script is fully written before anything could
        // run it.
        std::ofstream fake(folder / "xdg-open");
        fake << "#!/bin/sh\necho \"$@\" > " << mark.string() << "\n";
    }
    // Without the execute bit a PATH search would pass over this file, and the mark would prove
    // nothing.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string before PATH is changed, since setenv may invalidate the pointer from
    // getenv. An unset PATH counts as empty.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);

    engine::InputScript script;
    std::string error;
    // The first-run consent form shows after 0.3 s; its "learn more" button opens a web page.
    ASSERT_TRUE(script.Parse("60 down 0 @BtnLearn\n62 up 0\n", error)) << error;
    app::LevelRunner::Options options;
    options.scene = "MenuMain";
    // The press at frame 60 comes 1 s in, well after the form shows at 0.3 s (frame 18), and eight
    // frames follow the release.
    options.frames = 70;
    options.script = &script;
    options.watch = {"AddressOpener"};
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    // Checking for the mark at once could pass merely because a detached opener had not written it
    // yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // an opener runs detached
    ::setenv("PATH", oldPath.c_str(), 1);

    // The assertions wait until PATH is restored, so an early exit can't leave the changed one to
    // later tests.
    ASSERT_TRUE(result.loaded);
    ASSERT_EQ(result.sightings.size(), 1u) << "the button was pressed once";
    EXPECT_NE(result.sightings[0].line.find("not opened outside the game"), std::string::npos)
        << result.sightings[0].line;
    EXPECT_FALSE(std::filesystem::exists(mark)) << "an address was handed to the system";
    std::filesystem::remove_all(folder);
}

// A telescope or wrecking-ball excavator that has not been driven yet holds its boom where the
// prefab put it: in level 1-10 the wrecking ball still hangs clear of the road after ten
// seconds, as it does once the excavator has been chosen and left.
TEST(LevelRunnerTest, AnExcavatorNotDrivenYetKeepsItsWreckingBallOffTheGround) {
    app::LevelRunner::Options options;
    options.scene = "1-10";
    // 600 frames at 60 a second are the ten seconds.
    options.frames = 600;
    // Starts below the limit, so the test also fails if the path finds no hook tip and the hook
    // never sets it.
    float lowest = -1.0f;
    options.atEnd = [&](engine::Engine& e) {
        if (engine::GameObject* tip = e.ActiveScene().FindPath("ExcavatorWithWreckingBall/Grab/HookTip"))
            lowest = tip->transform.Position().y;
    };
    ASSERT_TRUE(app::LevelRunner::Run(options).loaded);
    EXPECT_GT(lowest, 0.1f) << "the ball's lowest point sank to the ground";
}
