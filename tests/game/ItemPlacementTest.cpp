// Item corners: the load-area records kept by the level manager, its placement queries, and
// the target outlines with their level-bound variants.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BaseOutlineScript.h"
#include "game/level/ContainerBlue1OutlineScript.h"
#include "game/level/ContainerRed1OutlineScript.h"
#include "game/level/CrateTNTOutlineScript.h"
#include "tests/game/LevelFixture.h"
#include "tests/support/CaseNames.h"

#include <functional>

using namespace game;
using leveltest::LevelFixture;
using leveltest::TestItem;

namespace {

// Checks two separate records kept for an item's four corners: the vehicle id whose load area
// holds each corner, and a flag telling whether the corner lies in the item's target outline.
// Load-area reports go through the level manager, whose queries then read the ids. Outline reports
// go to the outline script, and the next frame turns the flags into IsInside and the outline's
// look. Tests create the manager, items and outlines first, call Begin, and only then report
// corners.
constexpr int kNone = BaseItemScript::kNoCar;
using Corners = std::array<int, 4>;

// Selects the manager query a table row runs; the test's switch has a case for each value.
enum class Query { Inside, InsideThisOrThat, Outside };

// One table row. An empty items list is valid, and carId2 is read only by InsideThisOrThat; other
// rows just repeat a value there.
struct QueryCase {
    const char* label;
    std::vector<Corners> items;  // per item, the vehicle id reported for each corner
    Query query;
    int carId1, carId2;
    bool expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the label on failure
// instead of the raw bytes of the struct.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.label; }

// LevelFixture is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlacementQueryTest : public LevelFixture, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(PlacementQueryTest, AnswersFromTheCornerRecords) {
    const QueryCase& c = GetParam();
    LapTimeManagerScript& manager = Manager(1, 1);
    for (size_t i = 0; i < c.items.size(); ++i) AddItem("Item" + std::to_string(i));
    Begin();
    // Reports follow Begin, when the corner lists exist and hold kNone. Corners given as kNone are
    // skipped, because reporting kNone means leaving an area, and these corners never entered one.
    for (size_t i = 0; i < c.items.size(); ++i)
        for (int corner = 0; corner < 4; ++corner)
            if (c.items[i][corner] != kNone) ReportCorners(items_[i], {corner}, c.items[i][corner]);

    bool answer = false;
    switch (c.query) {
        case Query::Inside: answer = manager.CheckIfAllItemsAreInsideThisCarsCheckingCollider(c.carId1); break;
        case Query::InsideThisOrThat:
            answer = manager.CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(c.carId1, c.carId2);
            break;
        case Query::Outside: answer = manager.CheckIfAllItemsAreOutsideThisCarsCheckingCollider(c.carId1); break;
    }
    EXPECT_EQ(answer, c.expected) << c.label;
}

const Corners kAllIn11{11, 11, 11, 11};
// Three corners in and one nowhere: neither fully inside car 11 nor outside it, so both queries
// must answer false.
const Corners kOverhanging{11, 11, 11, kNone};
// Straddles two vehicles, which only the two-car query accepts, and only when given both ids.
const Corners kSplit{11, 11, 27, 27};
const Corners kNowhere{kNone, kNone, kNone, kNone};

// With no items all three queries answer true, as there is nothing to contradict them. One bad
// item spoils the answer for all: in the row with kNowhere and kOverhanging, the first item is
// clear of car 11, but three corners of the second are in it, so Outside is false. For kSplit, ids
// 11 and 27 cover all corners in either order, while 11 given twice leaves the two corners in 27
// uncovered.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacementQueryTest,
    ::testing::Values(
        QueryCase{"no items: inside any car", {}, Query::Inside, 11, 11, true},
        QueryCase{"no items: outside any car", {}, Query::Outside, 11, 11, true},
        QueryCase{"no items: this or that", {}, Query::InsideThisOrThat, 3, 4, true},
        QueryCase{"all in", {kAllIn11}, Query::Inside, 11, 11, true},
        QueryCase{"all in another car", {kAllIn11}, Query::Inside, 24, 24, false},
        QueryCase{"one corner overhangs", {kOverhanging}, Query::Inside, 11, 11, false},
        QueryCase{"second item missing", {kAllIn11, kNowhere}, Query::Inside, 11, 11, false},
        QueryCase{"two items all in", {kAllIn11, kAllIn11}, Query::Inside, 11, 11, true},
        QueryCase{"split: this or that", {kSplit}, Query::InsideThisOrThat, 11, 27, true},
        QueryCase{"split: that or this", {kSplit}, Query::InsideThisOrThat, 27, 11, true},
        QueryCase{"split: one car", {kSplit}, Query::Inside, 11, 11, false},
        QueryCase{"split: the other car", {kSplit}, Query::Inside, 27, 27, false},
        QueryCase{"same id twice is one car", {kSplit}, Query::InsideThisOrThat, 11, 11, false},
        QueryCase{"same id twice, all in", {kAllIn11}, Query::InsideThisOrThat, 11, 11, true},
        QueryCase{"outside: one corner in", {kNowhere, kOverhanging}, Query::Outside, 11, 11, false},
        QueryCase{"outside: in another car", {kSplit}, Query::Outside, 0, 0, true},
        QueryCase{"outside: nowhere", {kNowhere}, Query::Outside, 11, 11, true}),
    testsupport::NameByLabel());

using CornerReportTest = LevelFixture;

TEST_F(CornerReportTest, StayAndExitKeepOneVehicleIdPerCorner) {
    Manager(1, 1);
    TestItem& crate = AddItem("Crate");
    TestItem& barrel = AddItem("Barrel");
    Begin();
    // A reference, so the checks below see each later report without fetching the list again.
    const std::vector<int>& ids = crate.script->ListOfCarIdsWhereCornersAreInside;
    ASSERT_EQ(ids, (std::vector<int>{kNone, kNone, kNone, kNone}));

    ReportCorners(crate, {0, 1}, 11);
    // Corner 1 goes from 11 to 27 while corner 0 keeps 11. A record holds one id, so the earlier
    // area is forgotten.
    ReportCorners(crate, {1}, 27);  // overlapping load areas: the last report wins
    EXPECT_EQ(ids, (std::vector<int>{11, 27, kNone, kNone}));
    EXPECT_EQ(barrel.script->ListOfCarIdsWhereCornersAreInside, (std::vector<int>{kNone, kNone, kNone, kNone}));

    // The record goes to kNone and not back to 11, because the earlier id was not kept.
    ReportCorners(crate, {1}, kNone);  // leaving either area clears the corner
    EXPECT_EQ(ids, (std::vector<int>{11, kNone, kNone, kNone}));
    EXPECT_EQ(crate.script->ListOfTriggerBooleans, (std::vector<bool>(4, false))) << "outline flags are separate";
}

// Tries a vehicle's chassis and a child of the crate that is not one of its corners; being below
// an item is not enough to count as a corner.
TEST_F(CornerReportTest, CollidersThatAreNoItemCornerChangeNothing) {
    LapTimeManagerScript& manager = Manager(1, 1);
    TestItem& crate = AddItem("Crate");
    BaseCarScript& truck = AddCar("Truck", 11);
    Begin();
    ReportCorners(crate, {0, 1, 2, 3}, 11);
    engine::GameObject& body = scene().CreateObject("CrateBody", &crate.script->gameObject());
    auto& bodyCollider = *body.AddComponent<engine::BoxCollider2D>();
    // All corners start at 11, and each collider is reported as staying with 24 and then leaving.
    // Had one been taken for a corner, the exit would have replaced its 11 with kNone.
    for (engine::Collider2D* other : std::array<engine::Collider2D*, 2>{&ChassisOf(truck), &bodyCollider}) {
        manager.CheckIfCornerColliderSTAYsInsideCheckingCollider(*other, 24);
        manager.CheckIfCornerColliderEXITsCheckingCollider(*other);
    }
    EXPECT_EQ(crate.script->ListOfCarIdsWhereCornersAreInside, (std::vector<int>{11, 11, 11, 11}));
}

TEST_F(CornerReportTest, ItemCreationBuildsCornerListsAndDampsTurning) {
    engine::GameObject& object = scene().CreateObject("Crate");
    // Kept inactive while the body, corners and flags are filled in, since the lists are built
    // from those fields when the object is activated.
    object.SetActive(false);
    auto* body = object.AddComponent<engine::Rigidbody2D>();
    body->setAngularDrag(0.4f);
    auto* item = object.AddComponent<BaseItemScript>();
    engine::GameObject* corners[4];
    // The loop variable is a reference to the pointer, so the array itself is filled.
    for (auto*& c : corners) c = &scene().CreateObject("Corner", &object);
    item->Collider1 = corners[0];
    item->Collider2 = corners[1];
    item->Collider3 = corners[2];
    item->Collider4 = corners[3];
    // Set before activation to show that the starting flags are copied into the list: the third
    // field appears at index 2.
    item->Collider3Triggered = true;
    object.SetActive(true);

    // Despite the braces this is the iterator-range constructor: the two arguments are pointers to
    // pointers and cannot be list elements.
    EXPECT_EQ(item->ListOfColliders, (std::vector<engine::GameObject*>{corners, corners + 4}));
    EXPECT_EQ(item->ListOfTriggerBooleans, (std::vector<bool>{false, false, true, false}));
    // Parentheses matter here: they make four entries of kNone, while braces would make a list of
    // the two values 4 and kNone.
    EXPECT_EQ(item->ListOfCarIdsWhereCornersAreInside, (std::vector<int>(4, kNone)));
    EXPECT_EQ(item->rb, body);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.6f);
    EXPECT_EQ(item->CornerIndexOf(*corners[3]), 3);
    // -1 stands for an object that is not one of the corners, here the item itself.
    EXPECT_EQ(item->CornerIndexOf(object), -1);
}

// The checks are static and need no manager. An empty list counts as fulfilled in both, so a level
// without items is already complete by this test.
TEST(PlacementListTest, AllBooleansAndAllItemsInside) {
    EXPECT_TRUE(LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList({}));
    EXPECT_TRUE(LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList({true, true, true, true}));
    EXPECT_FALSE(LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList({true, true, false, true}));
    EXPECT_TRUE(LapTimeManagerScript::CheckIfAllItemsAreInside({}));
}

// An outline for the first item of a level, with a sprite of its own.
class OutlineTest : public LevelFixture {
public:
    // Public because the free Add function template below calls it from outside the class.
    template <class Outline = BaseOutlineScript>
    Outline& AddOutline(TestItem& item) {
        engine::GameObject& object = scene().CreateObject("Outline");
        ActivateAtBegin(object);
        renderer = object.AddComponent<engine::SpriteRenderer>();
        // The starting look differs from anything the outline writes: this sprite is neither
        // "green" nor "original", and order 5 is neither 1 nor -10. An outline that did nothing
        // can therefore be told from one that ran.
        renderer->sprite = "scene picture";
        renderer->sortingOrder = 5;
        renderer->color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
        auto* outline = object.AddComponent<Outline>();
        outline->CorrespondingItemScript = item.script;
        outline->SpriteGreen = "green";
        outline->SpriteOriginal = "original";
        return *outline;
    }
    // Calls the trigger handlers directly with corner colliders, so no physics overlap is needed.
    // Corner indexes run from 0 to 3, and the effect on IsInside and the sprite is checked after
    // the next frame.
    void ReportInOutline(BaseOutlineScript& outline, TestItem& item, std::vector<int> corners, bool stay) {
        for (int i : corners) stay ? outline.OnTriggerStay2D(*item.corners[i]) : outline.OnTriggerExit2D(*item.corners[i]);
    }
    // Belongs to the outline added last; a second AddOutline call would replace it.
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(OutlineTest, TurnsGreenOnlyWithAllFourCornersAndBackWhenOneLeaves) {
    Manager(2, 6);
    TestItem& crate = AddItem("Crate");
    TestItem& other = AddItem("OtherCrate");
    BaseOutlineScript& outline = AddOutline(crate);
    Begin();

    // Three corners are not enough, and the other item's four must not fill the gap or mark that
    // item either.
    ReportInOutline(outline, crate, {0, 1, 2}, true);
    ReportInOutline(outline, other, {0, 1, 2, 3}, true);  // another item in the outline counts for nothing
    engine.Frame(0.02f);
    EXPECT_FALSE(crate.script->IsInside);
    EXPECT_EQ(renderer->sprite, "original");
    EXPECT_EQ(renderer->sortingOrder, -10);
    EXPECT_EQ(other.script->ListOfTriggerBooleans, (std::vector<bool>(4, false)));

    // Completes the set: the flags of corners 0 to 2 have lasted through the frame without being
    // reported again.
    ReportInOutline(outline, crate, {3}, true);
    engine.Frame(0.02f);
    EXPECT_TRUE(crate.script->IsInside);
    EXPECT_EQ(renderer->sprite, "green");
    EXPECT_EQ(renderer->sortingOrder, 1);
    EXPECT_EQ(renderer->color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f)) << "colour kept, alpha halved";
    // Lying in the outline records no vehicle, so the load-area ids stay empty.
    EXPECT_EQ(crate.script->ListOfCarIdsWhereCornersAreInside, (std::vector<int>(4, kNone)));

    // One corner leaving is enough to undo the placement, and the manager's check over its items
    // turns false with it.
    ReportInOutline(outline, crate, {2}, false);  // lifted by a hook
    engine.Frame(0.02f);
    EXPECT_FALSE(crate.script->IsInside);
    EXPECT_EQ(renderer->sprite, "original");
    EXPECT_FALSE(LapTimeManagerScript::CheckIfAllItemsAreInside(manager_->ListOfActiveItemScripts));
}

using AddBoundOutline = BaseOutlineScript& (*)(OutlineTest&, TestItem&);

// Each instantiation has the same signature, so a table row can hold a plain function pointer that
// selects the outline type. The result is returned as the base type, which is all the test needs.
template <class Outline>
BaseOutlineScript& Add(OutlineTest& test, TestItem& item) {
    return test.AddOutline<Outline>(item);
}

// One outline type tried in one level; works tells whether the outline is expected to react there.
struct BoundCase {
    const char* label;
    AddBoundOutline add;
    int level;
    bool works;
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.label; }

class LevelBoundOutlineTest : public OutlineTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(LevelBoundOutlineTest, WorksOnlyInItsLevelAndKeepsSortingOrder) {
    const BoundCase& c = GetParam();
    // The second argument is the level the outline compares itself with, so the manager is set up
    // before the outline is added.
    Manager(3, c.level);
    TestItem& item = AddItem("Item");
    BaseOutlineScript& outline = c.add(*this, item);
    Begin();
    ReportInOutline(outline, item, {0, 1, 2, 3}, true);
    engine.Frame(0.02f);
    EXPECT_EQ(item.script->IsInside, c.works) << c.label;
    // The level holds a single item, so the check over all items must give the same answer as that
    // item.
    EXPECT_EQ(LapTimeManagerScript::CheckIfAllItemsAreInside(manager_->ListOfActiveItemScripts), c.works);
    // In a wrong level the outline leaves even the scene's sprite alone; it does not fall back to
    // "original".
    EXPECT_EQ(renderer->sprite, c.works ? "green" : "scene picture");
    EXPECT_EQ(renderer->sortingOrder, 5) << "the scene's sorting order stays";
}

// Each type appears once in its own level and once in another. Red is tried in 11, the explosive
// crate's level, and the crate in 5, so swapping their levels would fail.
INSTANTIATE_TEST_SUITE_P(Table, LevelBoundOutlineTest,
                         ::testing::Values(BoundCase{"blue container, level 5", Add<ContainerBlue1OutlineScript>, 5, true},
                                           BoundCase{"blue container, level 4", Add<ContainerBlue1OutlineScript>, 4, false},
                                           BoundCase{"red container, level 5", Add<ContainerRed1OutlineScript>, 5, true},
                                           BoundCase{"red container, level 11", Add<ContainerRed1OutlineScript>, 11, false},
                                           BoundCase{"explosive crate, level 11", Add<CrateTNTOutlineScript>, 11, true},
                                           BoundCase{"explosive crate, level 5", Add<CrateTNTOutlineScript>, 5, false}),
                         testsupport::NameByLabel());

}  // namespace
