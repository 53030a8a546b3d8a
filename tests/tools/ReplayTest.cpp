// Every shipped level is solved by its replay, played headless exactly as a player's fingers
// would play it, and stays unsolved when nobody touches it.
#include "../game/PrefsSandbox.h"
#include "app/LevelRunner.h"
#include "engine/io/ContentPaths.h"
#include "game/level/LevelRecords.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

struct LevelCase {
    int world;
    int level;
    std::string Name() const { return std::to_string(world) + "-" + std::to_string(level); }
};

constexpr int64_t kMaxFrames = 2 * 60 * 60;  // two minutes of play at 60 frames a second

class ReplayTest : public ::testing::TestWithParam<LevelCase> {};

}  // namespace

TEST_P(ReplayTest, ReplayReachesTheGoalDialogAndStoresTheBestTime) {
    leveltest::PrefsSandbox prefs;
    const LevelCase c = GetParam();
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(engine::ContentPaths::Root() + "/replays/" + c.Name() + ".txt", error)) << error;

    app::LevelRunner::Options options;
    options.scene = c.Name();
    options.frames = kMaxFrames;
    options.script = &script;
    options.until = "OpenWin";
    options.watch = {"OpenWin", "OpenLose"};
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    std::cout << result.Summary(c.Name());

    ASSERT_TRUE(result.loaded);
    EXPECT_TRUE(result.untilSeen) << c.Name() << " was not completed by its replay";
    for (const auto& s : result.sightings) EXPECT_EQ(s.line.find("OpenLose"), std::string::npos) << s.line;
    const float best = game::LevelRecords::BestTime(c.world, c.level);
    EXPECT_GT(best, 0.0f) << "no best time stored";
    std::cout << c.Name() << " solved, best time " << best << " s\n";
}

TEST_P(ReplayTest, NoInputDoesNotCompleteTheLevel) {
    leveltest::PrefsSandbox prefs;
    const LevelCase c = GetParam();
    app::LevelRunner::Options options;
    options.scene = c.Name();
    options.frames = kMaxFrames;
    options.until = "OpenWin";
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    ASSERT_TRUE(result.loaded);
    EXPECT_FALSE(result.untilSeen) << c.Name() << " completed without any input";
    EXPECT_EQ(game::LevelRecords::BestTime(c.world, c.level), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(World1, ReplayTest,
                         ::testing::Values(LevelCase{1, 1}, LevelCase{1, 2}, LevelCase{1, 3}, LevelCase{1, 9},
                                           LevelCase{1, 12}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return "Level" + std::to_string(info.param.world) + "_" + std::to_string(info.param.level);
                         });
