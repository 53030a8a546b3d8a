// Every shipped level is solved by its replay, played headless exactly as a player's fingers
// would play it, and at a person's looser timing too (later, held longer, held shorter); it
// stays unsolved when nobody touches it, and by the wrong moves under replays/wrong/. The
// levels are the level table's scenes that exist in the content, so a new level scene without
// a replay fails here, and the vehicle test rigs of replays/rigs.json, which play by the rules
// of a level of their own.
#include "app/LevelRunner.h"
#include "app/ReplayVariant.h"
#include "engine/io/ContentPaths.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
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

struct VariantCase {
    LevelCase level;
    app::ReplayVariant::Kind kind;
    std::string label;
};
void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.level.Name() << " " << app::ReplayVariant::Name(c.kind);
}

// A replay of a move that must not win, named after its level: "1-1-empty-truck.txt".
struct WrongMoveCase {
    std::string scene;
    std::string file;
    std::string label;
};
void PrintTo(const WrongMoveCase& c, std::ostream* os) { *os << "wrong/" << c.file; }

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

std::vector<VariantCase> ShippedReplayVariants() {
    std::vector<VariantCase> cases;
    for (const LevelCase& level : ShippedLevels()) {
        // A level must forgive a person's timing; a rig only shows that its vehicle can do the job.
        const bool isLevel = level.label.rfind("Level", 0) == 0;
        for (const app::ReplayVariant::Kind kind : app::ReplayVariant::All())
            if (isLevel || kind == app::ReplayVariant::Kind::AsRecorded)
                cases.push_back({level, kind, level.label + "_" + app::ReplayVariant::Name(kind)});
    }
    return cases;
}

std::vector<WrongMoveCase> ShippedWrongMoves() {
    std::vector<WrongMoveCase> cases;
    const std::filesystem::path dir = std::filesystem::path(engine::ContentPaths::Root()) / "replays" / "wrong";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string stem = entry.path().stem().string();
        // The scene is the name's first two dash-separated parts.
        const size_t first = stem.find('-');
        const size_t second = first == std::string::npos ? first : stem.find('-', first + 1);
        const std::string scene = second == std::string::npos ? stem : stem.substr(0, second);
        cases.push_back({scene, entry.path().filename().string(), "Wrong" + stem});
    }
    std::sort(cases.begin(), cases.end(), [](const WrongMoveCase& a, const WrongMoveCase& b) { return a.file < b.file; });
    return cases;
}

// Levels whose first move is one long push: a person may hold it anywhere from `shortest` to
// `longest` frames (and then carries on as the replay does) and still wins.
struct PushCase {
    std::string scene;
    int64_t shortest;
    int64_t longest;
    std::string label;
};
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.scene; }

const PushCase kPushCases[] = {
    {"1-1", 90, 1800, "Level1_1"},
    {"1-4", 90, 1800, "Level1_4"},
    {"1-2", 60, 1800, "Level1_2"},
    {"1-3", 105, 1800, "Level1_3"},
    {"1-9", 135, 1800, "Level1_9"},
};
const PushCase kWorld3PushCases[] = {
    {"3-1", 120, 1800, "Level3_1"},  // the first push backs the flipped truck up to the dock
    {"3-3", 60, 1800, "Level3_3"},
    {"3-6", 60, 1800, "Level3_6"},
    {"3-8", 360, 1800, "Level3_8"},  // the truck backs up over a hump to the dock
};
constexpr int64_t kPushStep = 15;

// `script` with its first press held `frames` long; everything after its release moves with it.
engine::InputScript WithFirstHold(const engine::InputScript& script, int64_t frames) {
    std::vector<engine::InputScript::Event> events = script.Events();
    const auto press = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return !e.isKey && e.pointer.type == engine::PointerEvent::Type::Down;
    });
    if (press == events.end()) return script;
    const auto release = std::find_if(press + 1, events.end(), [&](const auto& e) {
        return !e.isKey && e.pointer.type == engine::PointerEvent::Type::Up && e.pointer.finger == press->pointer.finger;
    });
    if (release == events.end()) return script;
    const int64_t shift = press->frame + frames - release->frame;
    for (auto e = release; e != events.end(); ++e) e->frame += shift;
    return engine::InputScript(std::move(events));
}

constexpr int64_t kMaxFrames = 2 * 60 * 60;  // two minutes of play at 60 frames a second

// The shortest and longest solution a level may ask for, in game seconds.
constexpr double kShortestSolution = 20.0;
constexpr double kLongestSolution = 120.0;

class ReplayTest : public ::testing::TestWithParam<LevelCase> {};
class ReplayVariantTest : public ::testing::TestWithParam<VariantCase> {};
class WrongMoveTest : public ::testing::TestWithParam<WrongMoveCase> {};
class PushLengthTest : public ::testing::TestWithParam<PushCase> {};

}  // namespace

TEST_P(ReplayVariantTest, ReplayReachesTheGoalDialogAndStoresTheBestTime) {
    leveltest::PrefsSandbox prefs;
    const LevelCase c = GetParam().level;
    engine::InputScript recorded, script;
    std::string error;
    ASSERT_TRUE(recorded.LoadFile(engine::ContentPaths::Root() + "/replays/" + c.Name() + ".txt", error)) << error;
    ASSERT_TRUE(app::ReplayVariant::Apply(GetParam().kind, recorded, script, error)) << c.Name() << ": " << error;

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
    if (c.label.rfind("Level", 0) == 0) {  // a rig is no puzzle
        EXPECT_GE(result.gameSeconds, kShortestSolution) << c.Name() << " is solved too quickly to be a puzzle";
        EXPECT_LE(result.gameSeconds, kLongestSolution) << c.Name() << " takes too long to solve";
    }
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

TEST_P(WrongMoveTest, DoesNotCompleteTheLevel) {
    leveltest::PrefsSandbox prefs;
    const WrongMoveCase c = GetParam();
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(engine::ContentPaths::Root() + "/replays/wrong/" + c.file, error)) << error;
    app::LevelRunner::Options options;
    options.scene = c.scene;
    options.frames = kMaxFrames;
    options.script = &script;
    options.until = "OpenWin";
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    ASSERT_TRUE(result.loaded) << c.file << " names no level scene";
    EXPECT_FALSE(result.untilSeen) << c.file << " completed " << c.scene;
}

TEST_P(PushLengthTest, EveryPushLengthWins) {
    const PushCase& c = GetParam();
    engine::InputScript recorded;
    std::string error;
    ASSERT_TRUE(recorded.LoadFile(engine::ContentPaths::Root() + "/replays/" + c.scene + ".txt", error)) << error;
    for (int64_t hold = c.shortest; hold <= c.longest; hold += kPushStep) {
        leveltest::PrefsSandbox prefs;
        const engine::InputScript script = WithFirstHold(recorded, hold);
        app::LevelRunner::Options options;
        options.scene = c.scene;
        options.frames = kMaxFrames;
        options.script = &script;
        options.until = "OpenWin";
        const app::LevelRunner::Result result = app::LevelRunner::Run(options);
        ASSERT_TRUE(result.loaded);
        EXPECT_TRUE(result.untilSeen) << c.scene << " is lost with a push of " << hold << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ReplayTest, ::testing::ValuesIn(ShippedLevels()), testsupport::NameByLabel());
INSTANTIATE_TEST_SUITE_P(Shipped, ReplayVariantTest, ::testing::ValuesIn(ShippedReplayVariants()),
                         testsupport::NameByLabel());
INSTANTIATE_TEST_SUITE_P(World1, PushLengthTest, ::testing::ValuesIn(kPushCases), testsupport::NameByLabel());
INSTANTIATE_TEST_SUITE_P(World3, PushLengthTest, ::testing::ValuesIn(kWorld3PushCases), testsupport::NameByLabel());
INSTANTIATE_TEST_SUITE_P(Shipped, WrongMoveTest, ::testing::ValuesIn(ShippedWrongMoves()), testsupport::NameByLabel());


TEST(ReplayLevelsTest, TheContentHasLevelScenes) {
    EXPECT_FALSE(ShippedLevels().empty()) << "no level scene found under " << engine::ContentPaths::Root();
}

TEST(ReplayLevelsTest, TheContentHasWrongMoveReplays) {
    EXPECT_FALSE(ShippedWrongMoves().empty()) << "no replay under " << engine::ContentPaths::Root() << "/replays/wrong";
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
