// What can be checked of every level scene from its data alone: it loads with no issue; the
// level manager lists every vehicle and item in it but no bridge part (the goal rules read the
// list, and a part lies in the road, never on a truck); the goal vehicle of a goal-area rule has
// a load area; items sit on the item layer with four corner triggers; outline rules have an
// outline for every item; the vehicles the level briefs name are present; at most four
// vehicles take a car button.
#include "app/Bootstrap.h"
#include "app/LevelRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/level/BaseItemScript.h"
#include "game/level/BaseOutlineScript.h"
#include "game/level/GoalRuleTable.h"
#include "game/level/GoalScript.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelTable.h"
#include "game/level/LevelVehicle.h"
#include "game/props/BridgePartScript.h"
#include "game/vehicles/LoadAreaScript.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The vehicle ids the per-level tables (tuning, camera framing, handbrake, prompts) name for
// each level, as the level briefs list them.
struct NamedVehicles {
    // Both numbers count from 1, as the scene names do. The count check at the end of the file
    // subtracts 1 from the world to index the level table.
    int world;
    int level;
    // 0 is a real id here (level 1-3 names just vehicle 0). An empty list means that no vehicle is
    // demanded of the level, and the vehicle lookup then passes with nothing found.
    std::vector<int> ids;
};
// One row per level: twelve for each world except world 5, which has eleven, so 107 in all. Each
// row whose scene file exists becomes one test case, and the row count must equal the level
// table's total, so a level added there needs a row here too, with an empty list if no table names
// a vehicle for it.
const NamedVehicles kNamedVehicles[] = {
    {1, 1, {11, 25}}, {1, 2, {11, 24}}, {1, 3, {0}}, {1, 4, {1, 3, 9, 22}}, {1, 5, {3}}, {1, 6, {}},
    {1, 7, {8, 11, 24}}, {1, 8, {4, 9, 13, 17, 22}}, {1, 9, {11}}, {1, 10, {9}}, {1, 11, {16}}, {1, 12, {}},
    {2, 1, {0}}, {2, 2, {6, 9}}, {2, 3, {0, 11, 13}}, {2, 4, {25}}, {2, 5, {2, 22}}, {2, 6, {3}}, {2, 7, {25}},
    {2, 8, {9, 13, 16}}, {2, 9, {19, 20, 24}}, {2, 10, {13}}, {2, 11, {11}}, {2, 12, {3}}, {3, 1, {24}},
    {3, 2, {11, 12}}, {3, 3, {24}}, {3, 4, {19}}, {3, 5, {}}, {3, 6, {24}}, {3, 7, {6, 17, 22}}, {3, 8, {11}},
    {3, 9, {0, 17}}, {3, 10, {3, 16}}, {3, 11, {}}, {3, 12, {4, 11, 19}}, {4, 1, {11}}, {4, 2, {13, 23}},
    {4, 3, {0, 4}}, {4, 4, {9}}, {4, 5, {3, 11}}, {4, 6, {19}}, {4, 7, {15, 21, 24}}, {4, 8, {0, 4}},
    {4, 9, {5, 11}}, {4, 10, {2, 17, 21, 24}}, {4, 11, {11}}, {4, 12, {24}}, {5, 1, {0}}, {5, 2, {24}}, {5, 3, {}},
    {5, 4, {4, 13}}, {5, 5, {22}}, {5, 6, {11, 17}}, {5, 7, {6, 9}}, {5, 8, {13}}, {5, 9, {}},
    {5, 10, {2, 4, 11, 21}}, {5, 11, {11, 19}}, {6, 1, {0}}, {6, 2, {5, 11}}, {6, 3, {6}}, {6, 4, {0}},
    {6, 5, {3, 16}}, {6, 6, {13}}, {6, 7, {20, 24}}, {6, 8, {0, 2, 15, 24}}, {6, 9, {8, 10, 14}},
    {6, 10, {4, 9, 24}}, {6, 11, {2, 15, 19}}, {6, 12, {2, 3, 11, 16}}, {7, 1, {2, 11}}, {7, 2, {24, 26}},
    {7, 3, {0}}, {7, 4, {22}}, {7, 5, {24, 26}}, {7, 6, {3, 13}}, {7, 7, {26}}, {7, 8, {11, 19}}, {7, 9, {3, 9}},
    {7, 10, {2, 18}}, {7, 11, {13, 16, 17}}, {7, 12, {26}}, {8, 1, {}}, {8, 2, {11, 26}}, {8, 3, {}}, {8, 4, {13}},
    {8, 5, {}}, {8, 6, {26}}, {8, 7, {16, 24}}, {8, 8, {24}}, {8, 9, {}}, {8, 10, {0}}, {8, 11, {3, 23}},
    {8, 12, {6, 19}}, {9, 1, {}}, {9, 2, {}}, {9, 3, {17}}, {9, 4, {}}, {9, 5, {11, 15}}, {9, 6, {6, 9, 11}},
    {9, 7, {2, 19}}, {9, 8, {14, 24}}, {9, 9, {2, 15}}, {9, 10, {16, 22}}, {9, 11, {17}}, {9, 12, {0, 21}},
};

// No row above names this id. A trailer is left out of the button count and need not be in the
// manager's vehicle list, though one that is listed still passes as a vehicle.
constexpr int kTrailerId = 27;  // a trailer rides along; it takes no car button
// Serves twice: as the upper limit on a level's vehicles without trailers, and as the cap on how
// many of the named ids a level must hold.
constexpr size_t kCarButtonSlots = 4;

// A table row joined with the label that NameByLabel picks up through CaseLabel. The scene name is
// worked out on demand, so it can't drift from the world and level.
struct LintCase {
    int world;
    int level;
    std::vector<int> named;
    std::string label;
    std::string Name() const { return game::LevelTable::SceneName(world, level); }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// LintCase. Without it a failure would print the struct's bytes.
void PrintTo(const LintCase& c, std::ostream* os) { *os << c.Name(); }

// GoogleTest calls this while it registers the tests, before SetUpTestSuite has run, so it must
// not need registered components or loaded layers. It looks at file names only and opens no scene.
std::vector<LintCase> ShippedLevels() {
    std::vector<LintCase> cases;
    for (const NamedVehicles& row : kNamedVehicles) {
        const std::string scene = game::LevelTable::SceneName(row.world, row.level);
        // The result is tested before it is dereferenced, as there may be no path at all. A level
        // without a scene file gets no test case and does not fail.
        const auto file = engine::ContentPaths::File("scenes", scene, ".json");
        if (file && std::filesystem::exists(*file)) cases.push_back({row.world, row.level, row.ids, "Level" + scene});
    }
    return cases;
}

// Compares addresses, so a second object with the same name does not count as a match, and a null
// entry in the list does no harm.
bool Contains(const std::vector<engine::GameObject*>& list, const engine::GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

class LevelLintTest : public ::testing::TestWithParam<LintCase> {
protected:
    // The components and the content's layer names, as the game has them at start-up.
    static void SetUpTestSuite() {
        // Runs once, ahead of the first case: scenes are built from registered components, and the
        // lint looks up the "Item" layer by name.
        app::Bootstrap::RegisterComponents();
        engine::CollisionMatrix::LoadFromContent();
    }
};

// What a level scene holds once it has started (its vehicles know their ids then).
void LintStartedLevel(const LintCase& c, engine::Scene& scene) {
    // Called from the runner's end hook, so its ASSERTs leave this function alone and the calling
    // test carries on to its own check.
    game::LapTimeManagerScript* manager = nullptr;
    std::vector<engine::GameObject*> vehicles, items;
    std::vector<game::BaseOutlineScript*> outlines;
    std::vector<game::GoalScript*> goals;
    // The tests are independent of each other, so one object can land in several lists. The
    // pointers are borrowed from the scene and hold only while it lives.
    for (const auto& object : scene.Objects()) {
        if (auto* m = object->GetComponent<game::LapTimeManagerScript>()) manager = m;
        if (object->GetComponent<game::LevelVehicle>()) vehicles.push_back(object.get());
        if (object->GetComponent<game::BaseItemScript>()) items.push_back(object.get());
        if (auto* o = object->GetComponent<game::BaseOutlineScript>()) outlines.push_back(o);
        if (auto* g = object->GetComponent<game::GoalScript>()) goals.push_back(g);
    }
    // Must be an ASSERT: everything below reads the manager's lists through this pointer.
    ASSERT_NE(manager, nullptr) << c.Name() << " has no level manager";
    EXPECT_EQ(manager->WorldNumber, c.world);
    EXPECT_EQ(manager->LevelNumber, c.level);

    // The set holds each id once while the counter takes every vehicle: two vehicles with id 11
    // give one entry here but use two car buttons.
    std::set<int> present;
    size_t carButtons = 0;
    for (engine::GameObject* vehicle : vehicles) {
        const int id = vehicle->GetComponent<game::LevelVehicle>()->Id;
        // Recorded before the trailer is skipped, so the set covers every vehicle in the scene.
        present.insert(id);
        if (id == kTrailerId) continue;
        ++carButtons;
        EXPECT_TRUE(Contains(manager->ListOfActiveCarObjects, vehicle))
            << vehicle->Name() << " is not in the level manager's vehicle list";
    }
    EXPECT_LE(carButtons, kCarButtonSlots) << "more vehicles than car-button slots";
    // The other direction of the check above: an entry that is null, or that points at something
    // other than a vehicle, fails here.
    for (engine::GameObject* listed : manager->ListOfActiveCarObjects)
        EXPECT_TRUE(listed && listed->GetComponent<game::LevelVehicle>()) << "a listed vehicle is not a vehicle";

    // Level 1-8 names five vehicles (4, 9, 13, 17, 22) but there are four slots, so any four of
    // them are enough. Level 1-1 names 11 and 25 and needs both.
    const size_t wanted = std::min(c.named.size(), kCarButtonSlots);
    const size_t found = std::count_if(c.named.begin(), c.named.end(), [&](int id) { return present.count(id) > 0; });
    EXPECT_GE(found, wanted) << c.Name() << " lacks vehicles its tables are written for";

    const int itemLayer = engine::Layers::NameToLayer("Item");
    for (engine::GameObject* item : items) {
        // A bridge part is exempt from the list alone; its layer, its corners and, where the rule
        // asks for them, its outline are checked like those of other items.
        if (item->GetComponent<game::BridgePartScript>())
            EXPECT_FALSE(Contains(manager->ListOfActiveItemObjects, item))
                << item->Name() << " is a bridge part in the item list: the goal would wait for it on a truck";
        else
            EXPECT_TRUE(Contains(manager->ListOfActiveItemObjects, item)) << item->Name() << " is not in the item list";
        EXPECT_EQ(item->Layer(), itemLayer) << item->Name() << " is not on the item layer";
        const auto* script = item->GetComponent<game::BaseItemScript>();
        // A set, so that a corner field left null or two fields pointing at the same object leave
        // the count short: three distinct corners give 3 and fail below.
        std::set<const engine::GameObject*> corners;
        for (engine::GameObject* corner : {script->Collider1, script->Collider2, script->Collider3, script->Collider4}) {
            if (!corner) continue;
            corners.insert(corner);
            const auto* collider = corner->GetComponent<engine::Collider2D>();
            EXPECT_TRUE(collider && collider->isTrigger()) << item->Name() << "/" << corner->Name() << " is no trigger";
            EXPECT_EQ(corner->Layer(), itemLayer) << item->Name() << "/" << corner->Name() << " is not on the item layer";
        }
        EXPECT_EQ(corners.size(), static_cast<size_t>(game::BaseItemScript::kCornerCount))
            << item->Name() << " lacks corner triggers";
    }
    for (engine::GameObject* listed : manager->ListOfActiveItemObjects)
        EXPECT_TRUE(listed && listed->GetComponent<game::BaseItemScript>()) << "a listed item is not an item";

    // The level's rule decides what else the scene must hold: load areas for a goal-area rule,
    // outlines for the others.
    const game::GoalRule rule = game::GoalRuleTable::RuleFor(c.world, c.level);
    if (game::GoalRuleTable::IsGoalAreaRule(rule)) {
        // Stops here on none or several, since front() on an empty vector is undefined.
        ASSERT_EQ(goals.size(), 1u) << c.Name() << " needs one goal area";
        const game::GoalScript& goal = *goals.front();
        // The first vehicle field is mandatory. The three numbered ones may be null and are
        // skipped in the loop, but each one that is set needs its own load area.
        ASSERT_NE(goal.scriptForGoalTriggerGO, nullptr) << "the goal names no vehicle";
        for (const game::LevelVehicle* carrier : {goal.scriptForGoalTriggerGO, goal.scriptForGoalTriggerGO1,
                                                  goal.scriptForGoalTriggerGO2, goal.scriptForGoalTriggerGO3})
            if (carrier)
                EXPECT_NE(carrier->gameObject().GetComponentInChildren<game::LoadAreaScript>(true), nullptr)
                    << carrier->gameObject().Name() << " has no load area";
    } else {
        for (engine::GameObject* item : items) {
            const auto* script = item->GetComponent<game::BaseItemScript>();
            // An outline belongs to an item by pointing at that item's script, so names and
            // positions play no part. An outline pointing at no item is not reported.
            const bool outlined = std::any_of(outlines.begin(), outlines.end(), [&](const game::BaseOutlineScript* o) {
                return o->CorrespondingItemScript == script;
            });
            EXPECT_TRUE(outlined) << item->Name() << " has no outline";
        }
    }
}

}  // namespace

TEST_P(LevelLintTest, LoadsWithoutIssues) {
    engine::LoadReport report;
    // EXPECT rather than ASSERT, so the issues are still listed when no scene comes back, each as
    // a failure of its own.
    EXPECT_NE(engine::SceneLoader::LoadScene(GetParam().Name(), report), nullptr);
    for (const engine::LoadIssue& issue : report.issues) ADD_FAILURE() << issue.ToString();
}

TEST_P(LevelLintTest, HoldsWhatItsRuleAndBriefNeed) {
    // Declared first so that it outlives the run below.
    leveltest::PrefsSandbox prefs;
    const LintCase c = GetParam();
    app::LevelRunner::Options options;
    options.scene = c.Name();
    options.frames = 2;  // the level has started
    // The scene is checked inside the hook, while the engine still holds it. The captured case is
    // a local that outlives Run.
    options.atEnd = [&](engine::Engine& engine) { LintStartedLevel(c, engine.ActiveScene()); };
    EXPECT_TRUE(app::LevelRunner::Run(options).loaded);
}

// Names must be unique within the suite. The label "Level1-10" becomes Level1_10, and the
// separator keeps the world and level digits apart.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelLintTest, ::testing::ValuesIn(ShippedLevels()), testsupport::NameByLabel());

TEST(LevelLintTableTest, NamesEveryLevelOfTheLevelTable) {
    // Compares totals only, and does so for the whole table, whether or not the scene files exist.
    // The world and level numbers inside a row have to be kept right by hand.
    size_t levels = 0;
    for (int world = 1; world <= game::LevelTable::kWorldCount; ++world) levels += game::LevelTable::kLevelsPerWorld[world - 1];
    EXPECT_EQ(std::size(kNamedVehicles), levels);
}
