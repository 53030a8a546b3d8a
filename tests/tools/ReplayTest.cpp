// Every shipped level is solved by its replay, played headless exactly as a player's fingers
// would play it, and stays unsolved when nobody touches it. The levels are the level table's
// scenes that exist in the content, so a new level scene without a replay fails here. The rigs
// (scenes named Rig..., galleries outside the menus) are played to their goal by their replays
// too.
#include "app/LevelRunner.h"
#include "engine/io/ContentPaths.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct LevelCase {
    int world;
    int level;
    std::string label;
    std::string Name() const { return game::LevelTable::SceneName(world, level); }
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.Name(); }

std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> levels;
    for (int world = 1; world <= game::LevelTable::kWorldCount; ++world) {
        for (int level = 1; level <= game::LevelTable::kLevelsPerWorld[world - 1]; ++level) {
            const std::string scene = game::LevelTable::SceneName(world, level);
            const auto file = engine::ContentPaths::File("scenes", scene, ".json");
            if (file && std::filesystem::exists(*file)) levels.push_back({world, level, "Level" + scene});
        }
    }
    return levels;
}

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

INSTANTIATE_TEST_SUITE_P(Shipped, ReplayTest, ::testing::ValuesIn(ShippedLevels()), testsupport::NameByLabel());

struct RigCase {
    std::string name;
    std::string label;
};
void PrintTo(const RigCase& c, std::ostream* os) { *os << c.name; }

std::vector<RigCase> ShippedRigs() {
    std::vector<RigCase> rigs;
    for (const auto& entry : std::filesystem::directory_iterator(engine::ContentPaths::Root() + "/scenes")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && name.rfind("Rig", 0) == 0) rigs.push_back({name, name});
    }
    std::sort(rigs.begin(), rigs.end(), [](const RigCase& a, const RigCase& b) { return a.name < b.name; });
    return rigs;
}

class RigReplayTest : public ::testing::TestWithParam<RigCase> {};

TEST_P(RigReplayTest, ReplayReachesTheGoalDialog) {
    leveltest::PrefsSandbox prefs;
    const RigCase& c = GetParam();
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(engine::ContentPaths::Root() + "/replays/" + c.name + ".txt", error)) << error;
    app::LevelRunner::Options options;
    options.scene = c.name;
    options.frames = kMaxFrames;
    options.script = &script;
    options.until = "OpenWin";
    options.watch = {"OpenWin", "OpenLose"};
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    std::cout << result.Summary(c.name);
    ASSERT_TRUE(result.loaded);
    EXPECT_TRUE(result.untilSeen) << c.name << " was not completed by its replay";
    for (const auto& s : result.sightings) EXPECT_EQ(s.line.find("OpenLose"), std::string::npos) << s.line;
}

INSTANTIATE_TEST_SUITE_P(Shipped, RigReplayTest, ::testing::ValuesIn(ShippedRigs()), testsupport::NameByLabel());

TEST(ReplayLevelsTest, TheContentHasLevelScenes) {
    EXPECT_FALSE(ShippedLevels().empty()) << "no level scene found under " << engine::ContentPaths::Root();
}
