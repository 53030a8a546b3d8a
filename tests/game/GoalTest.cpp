// The goal rules on small levels, completion once, and the contact timer.
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/GamePrefs.h"
#include "game/level/CheckForGameOver2D.h"
#include "game/level/GoalRuleTable.h"
#include "game/level/GoalScript.h"
#include "tests/game/LevelFixture.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

using namespace game;
using leveltest::LevelFixture;
using leveltest::TestItem;

namespace {

class GoalTest : public LevelFixture {
protected:
    GoalScript& AddGoal() {
        engine::GameObject& object = scene().CreateObject("Goal");
        ActivateAtBegin(object);
        goal = object.AddComponent<GoalScript>();
        return *goal;
    }
    void Stay(BaseCarScript& car) { goal->OnTriggerStay2D(ChassisOf(car)); }
    /// Puts every corner of every item into its outline, as the outlines publish it.
    void AllInOutlines() {
        for (TestItem& item : items_) item.script->IsInside = true;
    }
    /// The completions the goal wrote to the log.
    int Completions() const { return log.Count("GoalScript: level"); }
    GoalScript* goal = nullptr;
    testsupport::LogCapture log;
};

TEST_F(GoalTest, OverhangingCrateCompletesOnlyOnceFullyOnTheBed) {
    Manager(1, 2);  // rule GA
    TestItem& crate = AddItem("Crate");
    TestItem& stone = AddItem("Stone");
    BaseCarScript& truck = AddCar("Truck", 11);
    AddGoal().scriptForGoalTriggerGO = &truck;
    Begin();
    ReportCorners(stone, {0, 1, 2, 3}, 11);
    ReportCorners(crate, {0, 1, 2}, 11);  // one corner hangs over the edge of the bed
    Stay(truck);
    EXPECT_FALSE(goal->LevelCompleted);

    ReportCorners(crate, {3}, 11);  // slid fully onto the bed, still in the goal area
    Stay(truck);
    EXPECT_TRUE(goal->LevelCompleted);

    Stay(truck);  // further stay reports
    engine.Frame(0.02f);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(GoalTest, OnlyTheGoalVehicleInTheAreaCounts) {
    Manager(1, 2);
    TestItem& crate = AddItem("Crate");
    BaseCarScript& truck = AddCar("Truck", 11);
    BaseCarScript& van = AddCar("Van", 25);
    AddGoal().scriptForGoalTriggerGO = &truck;
    Begin();
    ReportCorners(crate, {0, 1, 2, 3}, 11);
    Stay(van);
    EXPECT_FALSE(goal->LevelCompleted);
    goal->OnTriggerStay2D(*crate.corners[0]);  // the load itself touching the area
    EXPECT_FALSE(goal->LevelCompleted);
    Stay(truck);
    EXPECT_TRUE(goal->LevelCompleted);
}

TEST_F(GoalTest, LevelWithoutItemsCompletesWhenTheVehicleTouchesTheArea) {
    Manager(1, 12);  // rule GA
    BaseCarScript& truck = AddCar("Truck", 11);
    AddGoal().scriptForGoalTriggerGO = &truck;
    Begin();
    engine.Frame(0.02f);
    EXPECT_FALSE(goal->LevelCompleted) << "goal-area rules do not run per frame";
    Stay(truck);
    EXPECT_TRUE(goal->LevelCompleted);
    EXPECT_EQ(Completions(), 1);
}

TEST_F(GoalTest, OutlinesAndReleasedWaitsForTheHookToLetGo) {
    Manager(1, 5);  // rule OR
    AddItem("ContainerBlue");
    AddItem("ContainerRed");
    BaseCarScript& crane = AddCar("Crane", 3);
    AddGoal().scriptForGoalTriggerGO = &crane;
    Begin();
    AllInOutlines();
    crane.ItemIsGrabbed = true;
    engine.Frame(0.02f);
    Stay(crane);  // stay reports are ignored under an every-frame rule
    EXPECT_FALSE(goal->LevelCompleted);

    crane.ItemIsGrabbed = false;
    engine.Frame(0.02f);
    EXPECT_TRUE(goal->LevelCompleted);
    engine.Frame(0.02f);
    EXPECT_EQ(Completions(), 1);
}

// An item passing through its outline is not in its place: a crate dropped onto its outline
// must land (and an explosive one may blow up) before the level counts it.
TEST_F(GoalTest, OutlinesCountOnlyItemsThatCameToRest) {
    Manager(1, 5);  // rule OR
    TestItem& crate = AddItem("Crate");
    // The body comes after the item woke (the fixture's items have none), so it is handed over.
    crate.script->rb = crate.script->gameObject().AddComponent<engine::Rigidbody2D>();
    BaseCarScript& crane = AddCar("Crane", 3);
    AddGoal().scriptForGoalTriggerGO = &crane;
    Begin();
    AllInOutlines();
    crate.script->rb->setVelocity({0.0f, -4.0f});
    engine.Frame(0.02f);
    EXPECT_FALSE(goal->LevelCompleted) << "still falling through its outline";

    crate.script->rb->setVelocity({0.05f, 0.0f});
    engine.Frame(0.02f);
    EXPECT_TRUE(goal->LevelCompleted) << "settled in its outline";
}

TEST_F(GoalTest, OutlinesAndClearedWaitsForTheLoadAreaToEmpty) {
    Manager(3, 5);  // rule OC
    TestItem& crate = AddItem("Crate");
    BaseCarScript& truck = AddCar("Truck", 11);
    AddGoal().scriptForGoalTriggerGO = &truck;
    Begin();
    AllInOutlines();
    ReportCorners(crate, {2}, 11);
    engine.Frame(0.02f);
    EXPECT_FALSE(goal->LevelCompleted);
    ReportCorners(crate, {2}, BaseItemScript::kNoCar);
    engine.Frame(0.02f);
    EXPECT_TRUE(goal->LevelCompleted);
}

TEST_F(GoalTest, WorldEightLevelTwelveWaitsForBothHooks) {
    Manager(8, 12);  // rule W8
    AddItem("Crate");
    BaseCarScript& crane = AddCar("Crane", 3);
    BaseCarScript& craneFlipped = AddCar("CraneFlipped", 16);
    GoalScript& g = AddGoal();
    g.scriptForGoalTriggerGO1 = &crane;
    g.scriptForGoalTriggerGO2 = &craneFlipped;
    Begin();
    AllInOutlines();
    craneFlipped.ItemIsGrabbed = true;
    engine.Frame(0.02f);
    EXPECT_FALSE(goal->LevelCompleted);
    craneFlipped.ItemIsGrabbed = false;
    engine.Frame(0.02f);
    EXPECT_TRUE(goal->LevelCompleted);
}

TEST_F(GoalTest, GoalAreaRulesIgnoreOutlines) {
    Manager(1, 1);  // rule GA
    AddItem("Pallet");
    BaseCarScript& truck = AddCar("Truck", 11);
    AddGoal().scriptForGoalTriggerGO = &truck;
    Begin();
    AllInOutlines();
    engine.Frame(0.02f);
    Stay(truck);
    EXPECT_FALSE(goal->LevelCompleted) << "the pallet is not on the truck";
}

// Rules GA2 and GA3: the first vehicle drives into the area; items may lie in the load areas
// of the first and second (GA2) or also of the third (GA3) vehicle.
struct LoadAreaRuleCase {
    const char* label;
    int world, level;
    int secondId, thirdId;
    std::array<int, 4> corners;  // vehicle ids of the crate's corners
    bool completes;
};
void PrintTo(const LoadAreaRuleCase& c, std::ostream* os) { *os << c.label; }

class LoadAreaRuleTest : public GoalTest, public ::testing::WithParamInterface<LoadAreaRuleCase> {};

TEST_P(LoadAreaRuleTest, CompletesOnlyWithTheRightLoadAreas) {
    const LoadAreaRuleCase& c = GetParam();
    Manager(c.world, c.level);
    TestItem& crate = AddItem("Crate");
    BaseCarScript& truck = AddCar("LongTruck", 9);
    BaseCarScript& second = AddCar("Trailer", c.secondId);
    BaseCarScript& third = AddCar("Third", c.thirdId);
    GoalScript& g = AddGoal();
    g.scriptForGoalTriggerGO1 = &truck;
    g.scriptForGoalTriggerGO2 = &second;
    g.scriptForGoalTriggerGO3 = &third;
    Begin();
    for (int i = 0; i < 4; ++i) ReportCorners(crate, {i}, c.corners[i]);
    Stay(second);
    EXPECT_FALSE(goal->LevelCompleted) << "only the first vehicle's arrival counts";
    Stay(truck);
    EXPECT_EQ(goal->LevelCompleted, c.completes) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadAreaRuleTest,
    ::testing::Values(
        LoadAreaRuleCase{"GA2: split over both", 9, 1, 27, 5, {9, 9, 27, 27}, true},
        LoadAreaRuleCase{"GA2: all on the second", 9, 2, 27, 5, {27, 27, 27, 27}, true},
        LoadAreaRuleCase{"GA2: a corner on the third", 9, 4, 27, 5, {9, 9, 27, 5}, false},
        LoadAreaRuleCase{"GA3: all on the first", 9, 8, 27, 28, {9, 9, 9, 9}, true},
        LoadAreaRuleCase{"GA3: same trailer ids, split", 9, 8, 27, 27, {9, 27, 27, 9}, true},
        LoadAreaRuleCase{"GA3: different ids, on the second", 9, 8, 27, 28, {9, 27, 27, 9}, false},
        LoadAreaRuleCase{"GA3: different ids, on the third", 9, 8, 27, 28, {28, 28, 28, 28}, false},
        LoadAreaRuleCase{"GA3: a corner overhangs", 9, 8, 27, 27, {9, 9, 9, BaseItemScript::kNoCar}, false}),
    testsupport::NameByLabel());

TEST(GoalRuleTableTest, RulesAtTheCornersOfTheTable) {
    EXPECT_EQ(GoalRuleTable::RuleFor(1, 1), GoalRule::GA);
    EXPECT_EQ(GoalRuleTable::RuleFor(1, 5), GoalRule::OR);
    EXPECT_EQ(GoalRuleTable::RuleFor(3, 5), GoalRule::OC);
    EXPECT_EQ(GoalRuleTable::RuleFor(8, 12), GoalRule::W8);
    EXPECT_EQ(GoalRuleTable::RuleFor(9, 8), GoalRule::GA3);
    EXPECT_EQ(GoalRuleTable::RuleFor(9, 12), GoalRule::OC);
    EXPECT_EQ(GoalRuleTable::RuleFor(5, 12), GoalRule::None) << "world 5 has eleven levels";
    EXPECT_EQ(GoalRuleTable::RuleFor(0, 1), GoalRule::None);
    EXPECT_EQ(GoalRuleTable::RuleFor(10, 1), GoalRule::None);
    EXPECT_EQ(GoalRuleTable::RuleFor(1, 13), GoalRule::None);
}

class ContactTimerTest : public ::testing::Test {
protected:
    ContactTimerTest() {
        GamePrefs::SetInt("WorldNumber", 2);
        GamePrefs::SetInt("LevelNumber", 4);
        engine.SetSceneSource([this](const std::string& name, std::string&) {
            loaded.push_back(name);
            return std::make_unique<engine::Scene>(name);
        });
        timer = engine.ActiveScene().CreateObject("Bucket").AddComponent<CheckForGameOver2D>();
    }
    // Frames of 1/8 s keep the sums exact.
    void ReportFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(0.125f);
            timer->OnCollisionStay2D(engine::Collision2D{});
        }
    }
    leveltest::PrefsSandbox prefs;  // before the engine: the timer reads the level on creation
    engine::Engine engine;
    CheckForGameOver2D* timer = nullptr;
    std::vector<std::string> loaded;
};

TEST_F(ContactTimerTest, ShortContactsAddUpToARestartOfTheStoredLevel) {
    for (int contact = 0; contact < 4; ++contact) {
        ReportFrames(8);         // one second of contact
        engine.Frame(0.125f);    // a frame apart
    }
    EXPECT_FLOAT_EQ(timer->CollisionDuration, 4.0f);
    ReportFrames(7);
    EXPECT_FALSE(timer->IsGameOver) << "4.875 s";
    engine.Frame(0.125f);
    EXPECT_TRUE(loaded.empty());

    ReportFrames(1);
    EXPECT_TRUE(timer->IsGameOver);
    timer->OnCollisionStay2D(engine::Collision2D{});  // another touching pair in the same step
    engine.Frame(0.125f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"2-4"})) << "one restart, not one per report";
}

}  // namespace
