// Every shipped level is solved by its replay, played headless exactly as a player's fingers
// would play it, and stays unsolved when nobody touches it. The levels are the level table's
// scenes that exist in the content, so a new level scene without a replay fails here.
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

TEST(ReplayLevelsTest, TheContentHasLevelScenes) {
    EXPECT_FALSE(ShippedLevels().empty()) << "no level scene found under " << engine::ContentPaths::Root();
}

// The vehicle test rigs: every scene named Rig* is a vehicle doing its job, played by the replay
// of the same name. They are outside the level table and the menus.
namespace {

struct RigCase {
    std::string label;
};
void PrintTo(const RigCase& c, std::ostream* os) { *os << c.label; }

std::vector<RigCase> ShippedRigs() {
    std::vector<RigCase> rigs;
    const auto folder = engine::ContentPaths::Root() + "/scenes";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".json" && stem.rfind("Rig", 0) == 0) rigs.push_back({stem});
    }
    std::sort(rigs.begin(), rigs.end(), [](const RigCase& a, const RigCase& b) { return a.label < b.label; });
    return rigs;
}

class RigReplayTest : public ::testing::TestWithParam<RigCase> {};

}  // namespace

TEST_P(RigReplayTest, ReplayDoesTheVehiclesJob) {
    leveltest::PrefsSandbox prefs;
    const std::string scene = GetParam().label;
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(engine::ContentPaths::Root() + "/replays/" + scene + ".txt", error)) << error;
    app::LevelRunner::Options options;
    options.scene = scene;
    options.frames = kMaxFrames;
    options.script = &script;
    options.until = "OpenWin";
    options.watch = {"OpenWin", "OpenLose"};
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    std::cout << result.Summary(scene);
    ASSERT_TRUE(result.loaded);
    EXPECT_TRUE(result.untilSeen) << scene << " was not done by its replay";
    for (const auto& s : result.sightings) EXPECT_EQ(s.line.find("OpenLose"), std::string::npos) << s.line;
}

TEST_P(RigReplayTest, NoInputDoesNotDoTheJob) {
    leveltest::PrefsSandbox prefs;
    app::LevelRunner::Options options;
    options.scene = GetParam().label;
    options.frames = kMaxFrames;
    options.until = "OpenWin";
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    ASSERT_TRUE(result.loaded);
    EXPECT_FALSE(result.untilSeen) << options.scene << " was done without any input";
}

INSTANTIATE_TEST_SUITE_P(Shipped, RigReplayTest, ::testing::ValuesIn(ShippedRigs()), testsupport::NameByLabel());

TEST(RigReplayListTest, EveryVehicleOfTheFleetHasARig) {
    std::vector<std::string> names;
    for (const RigCase& c : ShippedRigs()) names.push_back(c.label);
    for (const char* rig : {"RigBulldozer", "RigCaterpillar", "RigCrane", "RigDrone", "RigForklift", "RigTractor"})
        EXPECT_NE(std::find(names.begin(), names.end(), rig), names.end()) << rig << " is missing";
}
