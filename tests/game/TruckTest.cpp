// Trucks, vans and the trailer: the tipping bed, level-start tuning, the task prompts and
// their latches, the trailer's free wheels and its back door.
#include "VehicleTestRig.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/Picture.h"
#include "engine/render/RegisterRenderComponents.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/vehicles/RegisterVehiclesComponents.h"

#include "game/vehicles/BigTruckFlippedScript.h"
#include "game/vehicles/BigTruckScript.h"
#include "game/vehicles/LongTruckFlippedScript.h"
#include "game/vehicles/LongTruckScript.h"
#include "game/vehicles/TrailerBackDoorScript.h"
#include "game/vehicles/TrailerScript.h"
#include "game/vehicles/TruckFlippedScript.h"
#include "game/vehicles/TruckScript.h"
#include "game/vehicles/VehicleTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>

using vehicletest::VehicleTestRig;

namespace {

/// A big truck whose bed hinges on the chassis.
template <class C>
C& AddBigTruck(VehicleTestRig& rig) {
    // The callback builds the bed as a separate body, a child of the truck, and joins it to the
    // chassis with a motorised hinge. It hands over only Loader; hingeLoader is not set here, and
    // the tests read it after a first step.
    return rig.AddVehicle<C>("BigTruck", {0, 5}, {1.4f, -1.4f}, [&rig](C& truck) {
        engine::GameObject& bed = rig.engine.ActiveScene().CreateObject("Loader", &truck.gameObject());
        bed.transform.SetPosition({-0.5f, 5.8f});
        bed.AddComponent<engine::Rigidbody2D>();
        bed.AddComponent<engine::BoxCollider2D>()->setSize({3, 0.3f});
        auto* hinge = bed.AddComponent<engine::HingeJoint2D>();
        // The template keyword is needed because the type of Car depends on C; without it the <
        // would be parsed as less-than.
        hinge->setConnectedBody(truck.Car->template GetComponent<engine::Rigidbody2D>());
        hinge->setUseMotor(true);
        truck.Loader = &bed;
    });
}

template <class C>
void ExpectBedSpeeds(float upSpeed) {
    // Runs the four button combinations for one truck type. upSpeed carries the sign, so one
    // helper serves both the right-facing and the mirrored bed.
    struct Case {
        bool up, down;
        float speed;
    };
    // With both buttons held the down speed is expected. For the mirrored truck upSpeed is -25, so
    // up gives -25 while down, or both together, gives +25.
    for (const Case c : {Case{true, false, upSpeed}, Case{false, true, -upSpeed}, Case{true, true, -upSpeed},
                         Case{false, false, 0}}) {
        SCOPED_TRACE(std::string("up ") + (c.up ? "held" : "free") + ", down " + (c.down ? "held" : "free"));
        // A new rig for each combination keeps a motor speed from carrying over into the next.
        VehicleTestRig rig(true);
        C& truck = AddBigTruck<C>(rig);
        truck.InputEnabled = true;
        rig.manager->Controls.BtnRightPanelUpTouched = c.up;
        rig.manager->Controls.BtnRightPanelDownTouched = c.down;
        rig.Steps(1);
        EXPECT_EQ(truck.hingeLoader->motor().motorSpeed, c.speed);
        // The panel buttons stay held here, so the zero expected below can only come from the
        // truck losing input. Without that stop, a bed would keep moving after the player switches
        // vehicles.
        truck.InputEnabled = false;
        rig.Steps(1);
        EXPECT_EQ(truck.hingeLoader->motor().motorSpeed, 0.0f) << "an inactive truck stops its bed";
    }
}

}  // namespace

TEST(TruckTest, BigTruckBedFollowsUpAndDownWithDownWinning) {
    // Our hinge motors turn counter-clockwise for positive speeds: the right-facing bed, hinged
    // at its rear, lifts counter-clockwise and the mirrored one clockwise.
    ExpectBedSpeeds<game::BigTruckScript>(+25);
    ExpectBedSpeeds<game::BigTruckFlippedScript>(-25);
}

TEST(TruckTest, BigTruckBedTipsAndCarriesTheLevelsLoaderSpeed) {
    VehicleTestRig rig(false, 9, 12);
    auto& truck = AddBigTruck<game::BigTruckScript>(rig);
    truck.InputEnabled = true;
    // One step has to run before LoaderSpeed and hingeLoader are read.
    rig.Steps(1);
    EXPECT_EQ(truck.LoaderSpeed, 10.0f);
    const float before = truck.hingeLoader->jointAngle();
    rig.Press(&game::ControlState::BtnRightPanelUpTouched);
    rig.Steps(25);
    // Three degrees at 10 degrees per second is 0.3 seconds of lifting, so the 25 steps must cover
    // more than that. The limit leaves room for the motor getting up to speed.
    EXPECT_GT(truck.hingeLoader->jointAngle(), before + 3.0f) << "up lifts the bed at 10 deg/s";
}

TEST(TruckTest, LevelStartTuningOverridesOnlyListedLevels) {
    struct Expected {
        float topSpeed, torque, brakeForce;
    };
    // The tag carries the vehicle type as an ordinary argument, because template arguments cannot
    // be given neatly when calling a lambda. Each call builds its own rig for its own level.
    auto check = [](auto tag, int world, int level, Expected e) {
        using C = typename decltype(tag)::type;
        SCOPED_TRACE(std::to_string(world) + "-" + std::to_string(level));
        VehicleTestRig rig(true, world, level);
        // Three wheel positions are passed for each type, so one call suits the long trucks and
        // the short ones alike.
        auto& car = rig.AddVehicle<C>("Car", {0, 5}, {1.4f, 0.0f, -1.4f});
        rig.Steps(1);
        EXPECT_EQ(car.TopSpeed, e.topSpeed);
        EXPECT_EQ(car.Torque, e.torque);
        EXPECT_EQ(car.BrakeForce, e.brakeForce);
    };
    // The first three rows keep the same truck and change the level. Against 1-1, level 3-12
    // lowers the top speed to 5.5 and raises the torque to 90, while 9-5 changes only the torque,
    // to 50.
    check(std::type_identity<game::TruckScript>{}, 1, 1, {6, 65, 0.9f});
    check(std::type_identity<game::TruckScript>{}, 3, 12, {5.5f, 90, 0.9f});
    check(std::type_identity<game::TruckScript>{}, 9, 5, {6, 50, 0.9f});
    check(std::type_identity<game::TruckFlippedScript>{}, 4, 10, {6, 55, 0.925f});
    check(std::type_identity<game::LongTruckScript>{}, 1, 8, {8, 85, 0.925f});
    check(std::type_identity<game::LongTruckFlippedScript>{}, 9, 10, {6, 115, 0.925f});
    check(std::type_identity<game::BigTruckFlippedScript>{}, 8, 4, {6.5f, 250, 0.75f});
}

TEST(TruckTest, PromptShowsOnceWhenEveryCornerIsInTheLoadArea) {
    VehicleTestRig rig(true, 2, 3);
    engine::GameObject& arrow = rig.engine.ActiveScene().CreateObject("DestroyArrow");
    // The arrow starts hidden, so finding it active later proves that the prompt switched it on.
    arrow.SetActive(false);
    rig.prompts->DestroyArrow = &arrow;
    auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 5});
    // Each entry stands for one corner and holds the id of the vehicle whose load area contains
    // it, or -1 for none. Vehicle 11 is the truck, so the first crate has three corners in and the
    // second has four. The prompt needs both items complete.
    auto& crate = rig.AddItem({11, 11, 11, -1});
    rig.AddItem({11, 11, 11, 11});
    rig.Steps(3);
    EXPECT_FALSE(rig.manager->Phase1) << "one corner outside shows nothing";
    EXPECT_FALSE(arrow.ActiveSelf());

    crate.ListOfCarIdsWhereCornersAreInside[3] = truck.Id;
    rig.Steps(1);
    EXPECT_TRUE(rig.manager->Phase1);
    EXPECT_EQ(rig.prompts->LastText, game::VehicleTexts::kDriveTruckPastWreckingBall);
    EXPECT_TRUE(arrow.ActiveSelf());

    // The corner leaves and comes back with steps in between, so the truck sees the condition turn
    // false and then true again. Phase1 stays set, and the cleared text must remain empty.
    rig.prompts->LastText.clear();
    crate.ListOfCarIdsWhereCornersAreInside[3] = -1;
    rig.Steps(2);
    crate.ListOfCarIdsWhereCornersAreInside[3] = truck.Id;
    rig.Steps(2);
    EXPECT_EQ(rig.prompts->LastText, "") << "the latch keeps the prompt from showing twice";
}

TEST(TruckTest, SharedLevelPromptsUseTheirOwnPhases) {
    // In 1-8 the flipped big truck prompts on Phase1 and the long truck on Phase2.
    VehicleTestRig rig(true, 1, 8);
    auto& big = AddBigTruck<game::BigTruckFlippedScript>(rig);
    // The corners first carry the big truck's id. The long truck is in the same level and reads
    // the same item, but must not count corners that belong to another vehicle.
    auto& item = rig.AddItem({big.Id, big.Id, big.Id, big.Id});
    // Placed ten units above the other truck so that the two do not touch.
    rig.AddVehicle<game::LongTruckScript>("LongTruck", {0, 15}, {1.4f, 0.0f, -1.4f});
    rig.Steps(1);
    EXPECT_TRUE(rig.manager->Phase1);
    EXPECT_FALSE(rig.manager->Phase2);
    EXPECT_EQ(rig.prompts->LastText, game::VehicleTexts::kLoadStonesOntoOtherTruck);
    // Puts the same item in the long truck, vehicle 9, by rewriting its four corners. The second
    // prompt then has to set Phase2, separately from the Phase1 latch that is already set.
    item.ListOfCarIdsWhereCornersAreInside.assign(4, 9);
    rig.Steps(1);
    EXPECT_TRUE(rig.manager->Phase2);
    EXPECT_EQ(rig.prompts->LastText, game::VehicleTexts::kDriveTruckToTarget);
}

TEST(TruckTest, TrailerKeepsRollingAfterCompletionWhileTrucksSlow) {
    VehicleTestRig rig(true);
    rig.manager->LevelCompleted = true;
    auto& trailer = rig.AddVehicle<game::TrailerScript>("Trailer", {0, 5});
    auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 15});
    rig.Steps(1);
    // Id 27 is one past the last row of LevelSetupTable. The trailer is never driven, which fits
    // its having no camera target.
    EXPECT_EQ(trailer.Id, 27);
    EXPECT_EQ(trailer.CameraTarget, nullptr);
    // Both wheels start at the same spin on a completed level. After five steps the trailer's may
    // differ by at most 0.5, while the truck's must have lost more than 200, so the slowing
    // applies to the truck and not to the trailer.
    VehicleTestRig::Wheel(trailer, 0).setAngularVelocity(500);
    VehicleTestRig::Wheel(truck, 0).setAngularVelocity(500);
    rig.Steps(5);
    EXPECT_NEAR(VehicleTestRig::Wheel(trailer, 0).angularVelocity(), 500, 0.5f);
    EXPECT_LT(VehicleTestRig::Wheel(truck, 0).angularVelocity(), 300);
}

// In this script closed means that the door has been fixed, which happens near its open end, not
// that it is shut. Once set, it has to stay set even when the door is pushed back.
TEST(TruckTest, BackDoorIsFixedNearItsOpenLimitOnceAndStaysFixed) {
    struct Case {
        game::BackDoorType type;
        engine::JointLimits2D limits;
        float openSpin;  // degrees per second that swing the door open
        engine::JointLimits2D fixed;
    };
    // The normal door swings from 0 to 90 degrees and is fixed within the last five, 85 to 90. The
    // flipped one mirrors this, opening towards -90 and held between -90 and -85.
    for (const Case c : {Case{game::BackDoorType::Normal, {0, 90}, 180, {85, 90}},
                         Case{game::BackDoorType::Flipped, {-90, 0}, -180, {-90, -85}}}) {
        SCOPED_TRACE(c.type == game::BackDoorType::Normal ? "normal" : "flipped");
        VehicleTestRig rig(true);
        engine::GameObject& door = rig.engine.ActiveScene().CreateObject("BackDoor");
        auto* body = door.AddComponent<engine::Rigidbody2D>();
        door.AddComponent<engine::BoxCollider2D>()->setSize({0.1f, 1.5f});
        auto* hinge = door.AddComponent<engine::HingeJoint2D>();
        hinge->setUseLimits(true);
        hinge->setLimits(c.limits);
        // Sets speed and torque only. The test does not switch the motor on itself, yet expects it
        // to be on once the door is fixed.
        hinge->setMotor({c.openSpin / 4, 50});
        auto* script = door.AddComponent<game::TrailerBackDoorScript>();
        script->backDoorType = c.type;
        rig.Steps(10);
        EXPECT_FALSE(script->closed) << "a shut door swings freely";
        // The spin is set again before each step so that contact, the joint or damping cannot stop
        // the door on its way. The limit of 60 steps ends the loop if the door is never fixed, and
        // the ASSERT below then reports it.
        for (int i = 0; i < 60 && !script->closed; ++i) {
            body->setAngularVelocity(c.openSpin);
            rig.Steps(1);
        }
        ASSERT_TRUE(script->closed);
        EXPECT_EQ(hinge->limits().min, c.fixed.min);
        EXPECT_EQ(hinge->limits().max, c.fixed.max);
        EXPECT_TRUE(hinge->useMotor());
        // Drives the door the opposite way for 30 steps. The limits must stay narrowed, or the
        // door could swing shut again.
        for (int i = 0; i < 30; ++i) {
            body->setAngularVelocity(-c.openSpin);
            rig.Steps(1);
        }
        EXPECT_TRUE(script->closed);
        EXPECT_EQ(hinge->limits().min, c.fixed.min) << "a fixed door is never freed";
    }
}

TEST(TruckTest, PrefabsDriveToTopSpeedUprightAndStopWithTheHandbrake) {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    // The registry is a process-wide singleton that other tests may already have filled, so one
    // known name stands for its whole group and the group is registered only when that name is
    // absent.
    if (!registry.Find("TruckScript")) game::RegisterVehiclesComponents();
    if (!registry.Find("BaseItemScript")) game::RegisterLevelComponents();
    engine::ContentPaths::SetRoot(SITECREW_SOURCE_DIR "/content");
    struct Case {
        const char* prefab;
        bool handbrake;
    };
    for (const auto [prefab, handbrake] : {Case{"Truck", true}, Case{"TruckFlipped", false}, Case{"LongTruck", true},
                                           Case{"Van", false}, Case{"BigTruck", true}}) {
        SCOPED_TRACE(prefab);
        VehicleTestRig rig(false);
        engine::LoadReport report;
        engine::GameObject* root = engine::SceneLoader::InstantiatePrefab(rig.engine.ActiveScene(), prefab, nullptr, report);
        ASSERT_NE(root, nullptr);
        // Load issues fail the test without ending it, so the driving checks still run and show
        // what the issue affects.
        for (const auto& issue : report.issues) ADD_FAILURE() << issue.ToString();
        root->transform.SetPosition({0, 0.6f});
        auto* car = root->GetComponent<game::BaseCarScript>();
        ASSERT_NE(car, nullptr);
        car->InputEnabled = true;
        // Lets the vehicle drop onto its wheels and settle before the starting position is taken.
        rig.Steps(50);
        const float startX = car->rb->position().x;
        rig.Press(&game::ControlState::BtnRightTouched);
        rig.Steps(250);
        // The speed must come near the limit without running far past it. With a TopSpeed of 6,
        // the accepted range is above 4.2 and below 7.
        EXPECT_GT(car->rb->velocity().x, 0.7f * car->TopSpeed);
        EXPECT_LT(car->rb->velocity().x, car->TopSpeed + 1.0f);
        EXPECT_GT(car->rb->position().x, startX + 10.0f);
        EXPECT_LT(std::abs(car->rb->rotation()), 15.0f) << "stays on its wheels";
        rig.Release(&game::ControlState::BtnRightTouched);
        rig.Steps(100);
        const float coasting = car->rb->velocity().x;
        // Releasing the button must already cost speed before the handbrake is used. With a
        // TopSpeed of 6, it has to be under 3.6 by now.
        EXPECT_LT(coasting, 0.6f * car->TopSpeed) << "the wheel brake slows it without the button";
        // Only the prefabs marked true go on to be stopped with the handbrake, so the flag is part
        // of what each case expects.
        if (handbrake) {
            rig.PressHandbrake();
            rig.Steps(100);
            EXPECT_LT(std::abs(car->rb->velocity().x), 0.2f) << "the handbrake stops it";
        }
    }
}

namespace {

// The part of a box collider's object that spans x, in world units.
struct Span {
    // World x of the left and right edges. Equal values mean that no box was found.
    float left, right;
};

// The edges are the object's position plus the collider's offset, with half the width on either
// side. At position 2 with offset 0.5 and width 1, the span is 2 to 3. Rotation and scale are not
// applied, so it suits parts that stand upright at their natural size.
Span XSpanOf(const engine::GameObject& root, const char* path) {
    const engine::GameObject* part = root.FindChild(path);
    const auto* box = part ? part->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!box) return {0, 0};
    const float centre = part->transform.Position().x + box->offset().x;
    return {centre - box->size().x / 2, centre + box->size().x / 2};
}

}  // namespace

// A load lying against the tailgate or the front wall is loaded: the checking area reaches the
// inner faces of both walls, or a crate shoved to the back on pulling away would not count.
TEST(TruckTest, TheCheckingAreaCoversTheWholeBed) {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    if (!registry.Find("TruckScript")) game::RegisterVehiclesComponents();
    if (!registry.Find("BaseItemScript")) game::RegisterLevelComponents();
    engine::ContentPaths::SetRoot(SITECREW_SOURCE_DIR "/content");
    struct Case {
        const char* prefab;
        const char* rearWall;
        const char* frontWall;
    };
    constexpr float kSlack = 0.03f;  // a hair of the box's own corner triggers
    // The trailer's rear wall is its separate BackDoor object, while the trucks use a tailgate
    // under Body, so the paths are part of each case.
    for (const auto [prefab, rearWall, frontWall] :
         {Case{"Truck", "Body/Tailgate", "Body/BedFront"}, Case{"TruckFlipped", "Body/Tailgate", "Body/BedFront"},
          Case{"Trailer", "BackDoor", "Body/BedFront"}}) {
        SCOPED_TRACE(prefab);
        VehicleTestRig rig(false);
        engine::LoadReport report;
        engine::GameObject* root = engine::SceneLoader::InstantiatePrefab(rig.engine.ActiveScene(), prefab, nullptr, report);
        ASSERT_NE(root, nullptr);
        const Span rear = XSpanOf(*root, rearWall), front = XSpanOf(*root, frontWall);
        // A missing part or collider comes back as a span of zero width, so this stops the test
        // before a wrong path can be taken for a wall at x 0.
        ASSERT_NE(rear.left, rear.right) << "no wall " << rearWall;
        ASSERT_NE(front.left, front.right) << "no wall " << frontWall;
        // The direction is read from the walls themselves, so mirrored prefabs need no flag.
        const bool facesRight = front.left > rear.left;
        // Picks the two faces that look into the bed. With the rear wall at -2 to -1.9 and the
        // front at 1 to 1.1, the bed runs from -1.9 to 1. Mirrored, the front wall's right face
        // becomes the left end and the rear wall's left face the right end.
        const float bedLeft = facesRight ? rear.right : front.right;
        const float bedRight = facesRight ? front.left : rear.left;
        const Span area = XSpanOf(*root, "Body/CheckingArea");
        // The area may reach into or past the walls. Only falling short of an inner face by more
        // than the slack is an error.
        EXPECT_LE(area.left, bedLeft + kSlack);
        EXPECT_GE(area.right, bedRight - kSlack);
    }
}

// The van's load space is open above, so a crane or an excavator can set an item down on its
// floor, between its rear door and its cab, and lift it out again.
TEST(TruckTest, AnItemLoweredOverTheVanComesToRestOnItsFloor) {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    if (!registry.Find("TruckScript")) game::RegisterVehiclesComponents();
    if (!registry.Find("BaseItemScript")) game::RegisterLevelComponents();
    engine::ContentPaths::SetRoot(SITECREW_SOURCE_DIR "/content");
    struct Case {
        const char* prefab;
        float loadSpaceX;  // the middle of the load space from the van's root
    };
    // The load space sits behind the cab, so its offset changes sign with the direction the van
    // faces.
    for (const Case c : {Case{"Van", -0.6f}, Case{"VanFlipped", 0.6f}}) {
        SCOPED_TRACE(c.prefab);
        VehicleTestRig rig(false);
        engine::LoadReport report;
        engine::Scene& scene = rig.engine.ActiveScene();
        engine::GameObject* van = engine::SceneLoader::InstantiatePrefab(scene, c.prefab, nullptr, report);
        engine::GameObject* crate = engine::SceneLoader::InstantiatePrefab(scene, "Crate", nullptr, report);
        ASSERT_NE(van, nullptr);
        ASSERT_NE(crate, nullptr);
        for (const auto& issue : report.issues) ADD_FAILURE() << issue.ToString();
        constexpr float kVanY = 0.95f;  // standing on its wheels
        van->transform.SetPosition({0, kVanY});
        // The crate starts 2.5 above the van's root and directly over the load space, so it falls
        // in through the open top. Both positions are set before the first step, so neither body
        // moves from where its prefab put it.
        crate->transform.SetPosition({c.loadSpaceX, kVanY + 2.5f});
        // Enough steps for the crate to fall and come to rest before its position is read.
        rig.Steps(150);
        const engine::Vec2 at = crate->GetComponent<engine::Rigidbody2D>()->position();
        EXPECT_NEAR(at.x, c.loadSpaceX, 0.3f) << "the crate did not land in the load space";
        // The floor's top is just below the root; a crate (0.9 high) on it has its centre 0.45 up.
        EXPECT_LT(at.y, kVanY + 0.6f) << "the crate rests on the van instead of in it";
    }
}

TEST(TruckTest, VehicleAndCargoPicturesRead) {
    for (const char* name : {"TruckRim", "VanBody", "LongTruckBody", "BigTruckBody", "BigTruckBed", "TrailerBody",
                             "TrailerDoor", "CrateSmall", "CrateLarge", "Barrel", "Pallet", "Stone", "Log", "Container"}) {
        SCOPED_TRACE(name);
        // Each picture is read straight from the source tree's content folder, so a renamed or
        // missing file fails under its own name.
        std::ifstream file(std::string(SITECREW_SOURCE_DIR "/content/pictures/") + name + ".json");
        ASSERT_TRUE(file.good());
        std::string error;
        const auto picture = engine::Picture::FromJson(nlohmann::json::parse(file), error);
        ASSERT_TRUE(picture.has_value()) << error;
        // A file can parse without error and still hold nothing to draw, so this is checked
        // separately.
        EXPECT_FALSE(picture->Empty());
    }
}
