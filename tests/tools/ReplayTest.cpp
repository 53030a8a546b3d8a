// Every shipped level is solved by its replay, played headless exactly as a player's fingers
// would play it, and stays unsolved when nobody touches it. The levels are the level table's
// scenes that exist in the content, so a new level scene without a replay fails here, and the
// vehicle test rigs of replays/rigs.json, which play by the rules of a level of their own.
#include "app/LevelRunner.h"
#include "engine/io/ContentPaths.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct LevelCase {
    int world;
    int level;
    std::string label;
    std::string scene;
    std::string Name() const { return scene; }
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.Name(); }

std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> levels;
    for (int world = 1; world <= game::LevelTable::kWorldCount; ++world) {
        for (int level = 1; level <= game::LevelTable::kLevelsPerWorld[world - 1]; ++level) {
            const std::string scene = game::LevelTable::SceneName(world, level);
            const auto file = engine::ContentPaths::File("scenes", scene, ".json");
            if (file && std::filesystem::exists(*file)) levels.push_back({world, level, "Level" + scene, scene});
        }
    }
    std::ifstream rigs(engine::ContentPaths::Root() + "/replays/rigs.json");
    const nlohmann::json list = nlohmann::json::parse(rigs, nullptr, false);
    if (list.is_object() && list.contains("rigs"))
        for (const auto& rig : list["rigs"])
            levels.push_back({rig.value("world", 0), rig.value("level", 0), rig.value("scene", ""), rig.value("scene", "")});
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

TEST(ReplayLevelsTest, EveryRigOfTheRigListIsAShippedSceneOutsideTheLevelTable) {
    int rigs = 0;
    for (const LevelCase& c : ShippedLevels()) {
        if (c.label.rfind("Level", 0) == 0) continue;
        ++rigs;
        EXPECT_EQ(c.scene.rfind("Rig", 0), 0u) << c.scene;
        EXPECT_TRUE(std::filesystem::exists(engine::ContentPaths::Root() + "/scenes/" + c.scene + ".json")) << c.scene;
        EXPECT_NE(game::LevelTable::SceneName(c.world, c.level), c.scene);
    }
    EXPECT_GT(rigs, 0) << "replays/rigs.json names no rig";
}
