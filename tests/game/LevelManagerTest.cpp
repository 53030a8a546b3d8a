// The level manager: creation, level start and taking input away.
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenSleep.h"
#include "game/level/LevelVehicle.h"
#include "tests/game/LevelFixture.h"

using namespace game;
using leveltest::LevelFixture;
using leveltest::TestItem;

namespace {

using LevelManagerTest = LevelFixture;

// World 5 is the one with eleven levels, so 5-11 has no successor, whereas level 11 of any other
// world is followed by level 12.
TEST_F(LevelManagerTest, CreationSlowsTheClockAndFillsTheLevelTable) {
    LapTimeManagerScript& manager = Manager(5, 11);
    Begin();
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.8f);
    EXPECT_EQ(manager.arrOfMaxNumberOfLevelsInWorld, (LevelTable::LevelsPerWorld{12, 12, 12, 12, 11, 12, 12, 12, 12}));
    EXPECT_EQ(manager.layerItem, engine::Layers::NameToLayer("Item"));
    EXPECT_FALSE(LevelTable::HasNextLevel(manager.arrOfMaxNumberOfLevelsInWorld, 5, 11));
}

TEST_F(LevelManagerTest, TheScreenStaysAwakeOnlyWhileTheLevelRuns) {
    // The hold is process-wide, so a hold left over from an earlier test must stop this one before
    // it gives a misleading result.
    ASSERT_FALSE(engine::ScreenSleep::HeldAwake());
    LapTimeManagerScript& manager = Manager(1, 1);
    Begin();
    EXPECT_TRUE(engine::ScreenSleep::HeldAwake());
    manager.gameObject().SetActive(false);
    // Checked without another frame: deactivating the manager must drop the hold by itself.
    EXPECT_FALSE(engine::ScreenSleep::HeldAwake()) << "leaving the level lets the screen sleep again";
}

TEST_F(LevelManagerTest, LevelStartCollectsComponentsInTheAuthorsOrder) {
    LapTimeManagerScript& manager = Manager(1, 4);
    TestItem& crate = AddItem("Crate");
    TestItem& barrel = AddItem("Barrel");
    BaseCarScript& longTruck = AddCar("LongTruck", 9);
    BaseCarScript& crane = AddCar("Crane", 3);
    // AddCar made the long truck, as the first vehicle, the current one. Choosing the crane shows
    // that level start takes the script from this field and not from the head of the list.
    manager.CurrentlyActiveAndInputEnabledCar = &crane.gameObject();
    Begin();
    EXPECT_EQ(manager.ListOfActiveCarScripts, (std::vector<LevelVehicle*>{&longTruck, &crane}));
    EXPECT_EQ(manager.CurrentlyActiveAndInputEnabledCarScript, &crane);
    EXPECT_EQ(manager.ListOfActiveItemScripts, (std::vector<BaseItemScript*>{crate.script, barrel.script}));
    EXPECT_EQ(manager.ListOfActiveCarBtnObjects.size(), 2u) << "parallel to the vehicles, even without a HUD";
    manager.InitializeLevel();  // reachable by name: a second call must not append again
    EXPECT_EQ(manager.ListOfActiveCarScripts.size(), 2u);
    EXPECT_EQ(manager.ListOfActiveCarBtnObjects.size(), 2u);
    EXPECT_EQ(manager.ListOfActiveItemScripts.size(), 2u);
}

TEST_F(LevelManagerTest, TakingInputAwayIsRepeatableAndSparesRemovedVehicles) {
    LapTimeManagerScript& manager = Manager(1, 4);
    BaseCarScript& truck = AddCar("Truck", 11);
    BaseCarScript& removed = AddCar("Crane", 3);
    Begin();
    // Both inputs are switched on by hand after level start, so a false value later can only come
    // from the calls under test.
    truck.InputEnabled = true;
    removed.InputEnabled = true;
    // The destroy button removes one position from all three lists.
    manager.ListOfActiveCarObjects.erase(manager.ListOfActiveCarObjects.begin() + 1);
    manager.ListOfActiveCarScripts.erase(manager.ListOfActiveCarScripts.begin() + 1);
    manager.ListOfActiveCarBtnObjects.erase(manager.ListOfActiveCarBtnObjects.begin() + 1);
    // Called twice, since a repeated call must do no harm. It reaches vehicles through the
    // manager's lists, so the crane, which still exists but is no longer listed, keeps its input.
    manager.SetAllCarInputEnablesFalse();
    manager.SetAllCarInputEnablesFalse();
    EXPECT_FALSE(truck.InputEnabled);
    EXPECT_TRUE(removed.InputEnabled);
}

TEST_F(LevelManagerTest, AVehicleDestroyedOutrightLeavesTheListsParallelAndNobodyDriving) {
    LapTimeManagerScript& manager = Manager(1, 4);
    BaseCarScript& truck = AddCar("Truck", 11);
    BaseCarScript& crane = AddCar("Crane", 3);
    // The crane is made the driven vehicle, so destroying it must clear both the object pointer
    // and the script pointer as well as shorten the lists.
    manager.CurrentlyActiveAndInputEnabledCar = &crane.gameObject();
    Begin();
    engine::GameObject::Destroy(crane.gameObject());
    // Destruction is carried out during the frame, not in the Destroy call. After it the crane
    // reference dangles and must not be used.
    engine.Frame(0.02f);
    // The crane stood at index 1 in all three lists. Each must lose that same position, because
    // the lists are matched by index, which leaves the truck at index 0.
    EXPECT_EQ(manager.ListOfActiveCarScripts, (std::vector<LevelVehicle*>{&truck}));
    EXPECT_EQ(manager.ListOfActiveCarObjects, (std::vector<engine::GameObject*>{&truck.gameObject()}));
    EXPECT_EQ(manager.ListOfActiveCarBtnObjects.size(), 1u);
    EXPECT_EQ(manager.CurrentlyActiveAndInputEnabledCarScript, nullptr) << "nothing points at the destroyed vehicle";
    EXPECT_EQ(manager.CurrentlyActiveAndInputEnabledCar, nullptr);
}

}  // namespace
