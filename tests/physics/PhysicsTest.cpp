// Bodies, colliders, joints, trigger and collision reports, layers and determinism, driven
// through Engine::Frame with the physics world as a system.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposer.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Counts the reports its object receives, by kind and by the other object's name.
class ReportRecorder : public Component {
public:
    // Counts are keyed by the other object's name, so reports from several objects sharing a name
    // are added together. Tests that need to tell children apart give them distinct names, such as
    // Corner0 to Corner3.
    std::map<std::string, int> stays, exits, enters, collisionStays, collisionExits;
    // Whole reports are kept by copy, but the object and body pointers inside them still refer to
    // live scene objects. Read them before the other object is destroyed.
    std::vector<Collision2D> enterReports;
    void OnTriggerStay2D(Collider2D& other) override { ++stays[other.gameObject().Name()]; }
    void OnTriggerExit2D(Collider2D& other) override { ++exits[other.gameObject().Name()]; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters[c.gameObject->Name()];
        enterReports.push_back(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { ++collisionStays[c.gameObject->Name()]; }
    void OnCollisionExit2D(const Collision2D& c) override { ++collisionExits[c.gameObject->Name()]; }
    int Total(const std::map<std::string, int>& m) const {
        int n = 0;
        for (const auto& [k, v] : m) n += v;
        return n;
    }
};

/// Adds a torque to the listed bodies every physics step.
class TorqueDriver : public Component {
public:
    // The driver does not own these bodies. They must outlive it, because FixedUpdate calls
    // through each pointer without a check.
    std::vector<Rigidbody2D*> wheels;
    float torque = 0.0f;
    void FixedUpdate() override {
        for (Rigidbody2D* w : wheels) w->AddTorque(torque);
    }
};

/// Grabs the first Item-layer body it touches with a hinge at the contact point.
class Grabber : public Component {
public:
    // Set once and never reset, so the object makes at most one grab. After the joint is
    // destroyed, a hook still touching the item does not pick it up again, which the drop at the
    // end of the crate test depends on.
    HingeJoint2D* joint = nullptr;
    void OnCollisionStay2D(const Collision2D& c) override {
        // The empty check has to come before contacts[0] is read. Leaving early when a joint
        // exists also keeps the stay report, which repeats every step, from adding a hinge each
        // time.
        if (joint || c.gameObject->Layer() != Layers::NameToLayer("Item") || c.contacts.empty()) return;
        const Vec2 point = c.contacts[0].point;
        joint = gameObject().AddComponent<HingeJoint2D>();
        joint->setConnectedBody(c.rigidbody);
        // The one world point is turned into each object's own space, so both anchors coincide at
        // the moment of the grab. Anchors naming different points would make the joint pull the
        // item towards the hook as soon as it connects.
        joint->setConnectedAnchor(c.gameObject->transform.InverseTransformPoint(point));
        joint->setAnchor(transform().InverseTransformPoint(point));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // The world is handed over to the engine, which owns it, and the fixture keeps a reference.
    // The collision matrix is static and shared by the whole test program, so it is reset here as
    // well as in the destructor, in case a test outside this fixture changed it.
    PhysicsTest() : world(engine.AddSystem(std::make_unique<PhysicsWorld>())) {
        RegisterPhysicsComponents();
        CollisionMatrix::Reset();
    }
    ~PhysicsTest() override { CollisionMatrix::Reset(); }

    Scene& scene() { return engine.ActiveScene(); }
    // Every frame is 0.02 s, so 50 frames make one second. The report tests further down also rely
    // on one frame giving exactly one physics step, for example 10 stays after Step(10).
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    }
    // The position is in world space even when a parent is given, so callers placing a child must
    // add the parent's position themselves.
    GameObject& Object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject& o = scene().CreateObject(name, parent);
        o.transform.SetPosition(position);
        return o;
    }
    Rigidbody2D* Body(GameObject& o, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = o.AddComponent<Rigidbody2D>();
        rb->setBodyType(type);
        return rb;
    }
    BoxCollider2D* Box(GameObject& o, Vec2 size, Vec2 offset = {}) {
        auto* c = o.AddComponent<BoxCollider2D>();
        c->setSize(size);
        c->setOffset(offset);
        return c;
    }
    // The box is 1 high and centred half a unit below topY, which puts its upper surface exactly
    // at topY. It has no Rigidbody2D and so is static scenery, reaching from x = -100 to 100.
    void Ground(float topY = 0.0f) {
        GameObject& g = Object("Ground", {0, topY - 0.5f});
        Box(g, {200, 1});
    }
    // A single issue in the load report is enough to fail the load: the source then returns null
    // and passes the issues on as error text. The JSON is captured by value because the engine
    // keeps the source after this function returns.
    bool LoadScene(const std::string& json) {
        engine.SetSceneSource([json](const std::string& name, std::string& error) {
            LoadReport report;
            auto s = SceneLoader::LoadSceneText(name, json, "test.json", report);
            for (const auto& i : report.issues) error += i.ToString() + "\n";
            return report.issues.empty() ? std::move(s) : nullptr;
        });
        return engine.LoadSceneNow("test");
    }

    // Must stay declared above world. Members are initialised in declaration order, and world is
    // bound to what engine.AddSystem returns.
    Engine engine;
    PhysicsWorld& world;
};

// The box is 2 long and shifted by 1, so the arm extends to the right from the object's origin.
// The hinge names no connected body and therefore holds the arm to the world. At 30 degrees per
// second from 0, the upper limit of 45 is reached after 1.5 s, or 75 frames.
const char* kHingeScene = R"({"objects": [
  {"name": "Arm", "position": [0, 0], "components": [
    {"type": "Rigidbody2D", "gravityScale": 0},
    {"type": "BoxCollider2D", "size": [2, 0.2], "offset": [1, 0]},
    {"type": "HingeJoint2D", "useMotor": true, "motorSpeed": 30, "maxMotorTorque": 10000,
     "useLimits": true, "lowerAngle": -90, "upperAngle": 45}]}]})";

}  // namespace

// The measured second ends just as the limit is reached: 25 frames turn the arm to about 15
// degrees and 50 more to about 45. The last 100 frames would add another 60 degrees if the limit
// did not hold against the running motor.
TEST_F(PhysicsTest, HingeMotorTurnsAtItsSpeedUntilTheUpperLimit) {
    ASSERT_TRUE(LoadScene(kHingeScene));
    auto* hinge = engine.Find("Arm")->GetComponent<HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    Step(25);
    const float a0 = hinge->jointAngle();
    Step(50);  // one second
    EXPECT_NEAR(hinge->jointAngle() - a0, 30.0f, 0.5f);
    EXPECT_NEAR(hinge->jointSpeed(), 30.0f, 0.5f);
    // The arm starts unrotated and hangs on the world, so its own rotation and the joint angle
    // must be the same number.
    EXPECT_NEAR(engine.Find("Arm")->transform.Rotation(), hinge->jointAngle(), 0.01f);
    Step(100);
    EXPECT_NEAR(hinge->jointAngle(), 45.0f, 0.5f);
}

// Forty frames raise the arm to about 24 degrees, and ten frames of the reversed motor bring it
// back to about 18. The limits then close to a range of zero width around that angle while the
// motor still pushes downwards.
TEST_F(PhysicsTest, HingeLimitsLoweredToThePresentAngleHoldTheArm) {
    ASSERT_TRUE(LoadScene(kHingeScene));
    GameObject& arm = *engine.Find("Arm");
    auto* hinge = arm.GetComponent<HingeJoint2D>();
    auto* rb = arm.GetComponent<Rigidbody2D>();
    Step(40);
    // This is a copy of the motor settings. Changing it has no effect on the joint until setMotor
    // writes it back.
    auto m = hinge->motor();
    m.motorSpeed = -30;
    hinge->setMotor(m);
    Step(10);
    const float held = hinge->jointAngle();
    hinge->setLimits({held, held});
    for (int i = 0; i < 100; ++i) {
        // Even steps push with -200 and odd steps with 500, so both the lower and the upper limit
        // are loaded in turn, with a mean of 150 upwards.
        rb->AddTorque(i % 2 ? 500.0f : -200.0f);
        Step();
    }
    EXPECT_NEAR(hinge->jointAngle(), held, 0.5f);
    EXPECT_NEAR(hinge->limits().min, held, 1e-6f);
}

// At 2 units per second the trolley is at 2 after 50 frames. The next 100 frames would take it to
// 6, so resting at 3 shows the limit at work. Going back, 150 frames allow 6 units of travel for
// the 4 between 3 and -1.
TEST_F(PhysicsTest, SliderStopsAtItsTranslationLimit) {
    GameObject& trolley = Object("Trolley", {0, 5});
    Body(trolley)->setGravityScale(0);
    Box(trolley, {0.5f, 0.5f});
    auto* slider = trolley.AddComponent<SliderJoint2D>();
    // With the connected anchor derived from the trolley's place, translation 0 is where it
    // starts. As that is x = 0, the translation and the world x can be compared with the same
    // expected value.
    slider->setAutoConfigureConnectedAnchor(true);
    slider->setUseMotor(true);
    slider->setMotor({2.0f, 1000.0f});
    slider->setUseLimits(true);
    slider->setLimits({-1.0f, 3.0f});
    Step(50);
    EXPECT_NEAR(slider->jointTranslation(), 2.0f, 0.05f);
    Step(100);
    EXPECT_NEAR(slider->jointTranslation(), 3.0f, 0.02f);
    EXPECT_NEAR(trolley.transform.Position().x, 3.0f, 0.02f);
    EXPECT_NEAR(trolley.transform.Position().y, 5.0f, 0.01f);
    slider->setMotorSpeed(-2.0f);
    Step(150);
    EXPECT_NEAR(slider->jointTranslation(), -1.0f, 0.02f);
}

TEST_F(PhysicsTest, DistanceJointRopeLetsTheWeightComeCloserButNeverFarther) {
    // A rope only caps the distance, so the weight may start 1 unit away and fall until it is 2
    // away. A rod fixes the distance, so the weight must be about 2 away as early as the first
    // measurement, which is taken after one step.
    struct Case {
        bool rope;
        float startGap, minSeen, maxSeen, end;
    };
    // The weight starts 1 unit below the pivot; the wire is 2 long.
    for (const Case& c : {Case{true, 1.0f, 0.99f, 2.01f, 2.0f}, Case{false, 1.0f, 1.99f, 2.01f, 2.0f}}) {
        SCOPED_TRACE(c.rope ? "rope" : "rod");
        // The two weights are 10 units apart in x because the rope's weight is still in the scene
        // when the rod is tested.
        GameObject& weight = Object(c.rope ? "RopeWeight" : "RodWeight", {c.rope ? 0.0f : 10.0f, 10.0f - c.startGap});
        Body(weight);
        weight.AddComponent<CircleCollider2D>()->setRadius(0.2f);
        auto* wire = weight.AddComponent<DistanceJoint2D>();
        const Vec2 pivot{weight.transform.Position().x, 10.0f};
        wire->setConnectedAnchor(pivot);
        wire->setDistance(2.0f);
        wire->setMaxDistanceOnly(c.rope);
        float lo = 1e9f, hi = 0;
        for (int i = 0; i < 150; ++i) {
            Step();
            const float d = Vec2::Distance(weight.transform.Position(), pivot);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_GE(lo, c.minSeen);
        EXPECT_LE(hi, c.maxSeen);
        EXPECT_NEAR(Vec2::Distance(weight.transform.Position(), pivot), c.end, 0.02f);
        // Shortening the wire (the winch) pulls the weight up.
        wire->setDistance(1.0f);
        // Two seconds are allowed for the pull. Both kinds must end at the new length: the rope
        // because gravity keeps it taut, the rod because its length is fixed.
        Step(100);
        EXPECT_NEAR(Vec2::Distance(weight.transform.Position(), pivot), 1.0f, 0.02f);
    }
}

TEST_F(PhysicsTest, SettingAWireToTheLengthItHasKeepsTheSolverHistory) {
    // Two like chains far apart: a light link on a wire from a fixed point and a heavy weight
    // on a wire from the link, set swinging. One chain's wires are told their own lengths
    // every step, as a winch at rest might; the other's never. The solver needs the impulses
    // of the last step to hold a heavy weight on a light link, so the two swing alike only if
    // those calls keep them.
    struct Chain {
        GameObject* weight;
        std::vector<DistanceJoint2D*> wires;
    };
    // Builds one chain at the given x. The link hangs 2 below the fixed point and the weight
    // starts 1.5 beside it at the same height, so both wires are exactly at full length and the
    // weight swings down when released. Its mass is about 19.8 (pi * 0.3 * 0.3 * 70), on a link of
    // a third of the radius.
    const auto makeChain = [&](const std::string& name, float x) {
        GameObject& link = Object(name + "Link", {x, 8});
        Body(link);
        link.AddComponent<CircleCollider2D>()->setRadius(0.1f);
        auto* top = link.AddComponent<DistanceJoint2D>();
        top->setConnectedAnchor({x, 10});
        top->setDistance(2);
        top->setMaxDistanceOnly(true);
        GameObject& weight = Object(name + "Weight", {x + 1.5f, 8});
        Body(weight);
        auto* ball = weight.AddComponent<CircleCollider2D>();
        ball->setRadius(0.3f);
        ball->setDensity(70);
        auto* bottom = weight.AddComponent<DistanceJoint2D>();
        bottom->setConnectedBody(link.GetComponent<Rigidbody2D>());
        bottom->setDistance(1.5f);
        bottom->setMaxDistanceOnly(true);
        return Chain{&weight, {top, bottom}};
    };
    const Chain told = makeChain("Told", 0);
    const Chain left = makeChain("Left", 20);
    for (int i = 0; i < 150; ++i) {
        // The calls repeat the values already set, so a correct setter has nothing to change. One
        // that rebuilt the joint or cleared its stored impulses would make this chain drift from
        // the other.
        for (DistanceJoint2D* wire : told.wires) {
            wire->setDistance(wire->distance());
            wire->setMaxDistanceOnly(true);
        }
        Step();
    }
    // Makes sure there was movement to compare. Two chains that both hung still at their starting
    // height of 8 would otherwise agree without proving anything.
    ASSERT_LT(told.weight->transform.Position().y, 7.5f) << "the weight swings down";
    // The chains were built 20 apart in x, so that offset is removed before comparing.
    EXPECT_NEAR(told.weight->transform.Position().x, left.weight->transform.Position().x - 20, 1e-3f);
    EXPECT_NEAR(told.weight->transform.Position().y, left.weight->transform.Position().y, 1e-3f);
}

// The crate's top is at 1.0 and the hook's underside at 1.5, so a hook sinking at 0.5 per second
// touches after about one second, or 50 frames. The hook is kinematic: it keeps the velocity it is
// given whatever it carries, and so sets the pace of the lift.
TEST_F(PhysicsTest, JointAddedAtAContactPointCarriesTheItemAndItsRemovalDropsIt) {
    Ground();
    GameObject& item = Object("Crate", {0, 0.5f});
    item.SetLayer(Layers::NameToLayer("Item"));
    Body(item);
    Box(item, {1, 1});
    GameObject& hook = Object("Hook", {0, 1.6f});
    auto* hookBody = Body(hook, RigidbodyType2D::Kinematic);
    Box(hook, {0.4f, 0.2f});
    auto* grabber = hook.AddComponent<Grabber>();
    hookBody->setVelocity({0, -0.5f});
    // Waiting for the pointer alone is not enough. The joint component is created inside a
    // collision callback, and it may exist before it is connected in the physics world.
    for (int i = 0; i < 100 && !(grabber->joint && grabber->joint->IsConnected()); ++i) Step();
    ASSERT_NE(grabber->joint, nullptr);
    Step();
    ASSERT_TRUE(grabber->joint->IsConnected());
    // One unit per second over 50 frames should lift the item by 1.0, with 0.1 allowed for play in
    // the joint.
    hookBody->setVelocity({0, 1.0f});
    const float itemStart = item.transform.Position().y;
    Step(50);
    EXPECT_NEAR(item.transform.Position().y - itemStart, 1.0f, 0.1f);
    GameObject::Destroy(*grabber->joint);
    // The hook stops at the top, so the crate falls away from it. Dropping 1 unit takes about 0.45
    // s and the 60 frames give 1.2 s, time enough to land and settle.
    hookBody->setVelocity({});
    Step(60);
    EXPECT_EQ(hook.GetComponent<HingeJoint2D>(), nullptr);
    EXPECT_EQ(world.JointCount(), 0);
    EXPECT_NEAR(item.transform.Position().y, 0.5f, 0.05f);  // fell back onto the ground
}

TEST_F(PhysicsTest, AJointWaitingOnAnInactiveObjectForgetsADestroyedBody) {
    GameObject& anchorObject = Object("Anchor", {0, 3});
    Rigidbody2D* anchorBody = Body(anchorObject);
    Box(anchorObject, {0.5f, 0.5f});
    GameObject& hanging = Object("Hanging", {0, 1});
    hanging.SetActive(false);  // never awoken: its joint has not met the world through Awake
    Body(hanging);
    Box(hanging, {0.5f, 0.5f});
    auto* hinge = hanging.AddComponent<HingeJoint2D>();
    hinge->setConnectedBody(anchorBody);
    GameObject::Destroy(anchorObject);
    // Destroy takes effect at the end of a frame, so the body is gone, and the hinge can have let
    // go of it, only after this step.
    Step();
    EXPECT_EQ(hinge->connectedBody(), nullptr) << "the destroyed body is let go, not kept dangling";
    hanging.SetActive(true);
    Step(5);
    // A hinge that was never given a body, like the Arm's in kHingeScene, is joined to the world
    // and counts as one joint. A hinge that lost its body must not turn into that kind, or the
    // object would hang in the air from nothing.
    EXPECT_EQ(world.JointCount(), 0) << "nothing to join to: no joint is made";
}

// The wheels are 0.4 in radius and centred at 0.45, so they start 0.05 above the ground and first
// drop onto it. Torque acts on the wheels alone; the chassis moves because the hinges drag it
// along as the wheels roll.
TEST_F(PhysicsTest, WheelTorqueDrivesTheChassisAndFrozenRotationLocksTheWheel) {
    GameObject& ground = Object("Ground", {0, 0});
    ground.AddComponent<EdgeCollider2D>()->setPoints({{-100, 0}, {100, 0}});
    GameObject& chassis = Object("Chassis", {0, 1.0f});
    Body(chassis);
    Box(chassis, {2.0f, 0.5f});
    std::vector<Rigidbody2D*> wheels;
    for (float x : {-0.8f, 0.8f}) {
        GameObject& w = Object("Wheel", {x, 0.45f});
        wheels.push_back(Body(w));
        w.AddComponent<CircleCollider2D>()->setRadius(0.4f);
        auto* hinge = w.AddComponent<HingeJoint2D>();
        // Takes the anchor on the chassis from where the wheel stands, so each wheel keeps its own
        // place 0.8 to the left or right of the centre.
        hinge->setAutoConfigureConnectedAnchor(true);
        hinge->setConnectedBody(chassis.GetComponent<Rigidbody2D>());
    }
    auto* driver = chassis.AddComponent<TorqueDriver>();
    driver->wheels = wheels;
    driver->torque = -0.8f;  // clockwise: drives right, below the tyres' grip
    Step(100);
    const float vx = chassis.GetComponent<Rigidbody2D>()->velocity().x;
    EXPECT_GT(chassis.transform.Position().x, 0.5f);
    EXPECT_GT(vx, 0.5f);
    // Rolling without slip: omega = -v / r, in degrees per second.
    EXPECT_NEAR(wheels[0]->angularVelocity(), -vx / 0.4f * kRadToDeg, 0.1f * std::fabs(vx / 0.4f * kRadToDeg));

    driver->torque = 0;
    for (Rigidbody2D* w : wheels) w->setFreezeRotation(true);
    // A few steps pass before the reference angle is read, so that the freeze has taken hold. From
    // then on speed and angle are compared for exact equality, since a frozen wheel may not creep
    // at all.
    Step(5);
    const float r0 = wheels[0]->rotation();
    Step(50);
    EXPECT_EQ(wheels[0]->angularVelocity(), 0.0f);
    EXPECT_EQ(wheels[0]->rotation(), r0);
    EXPECT_LT(std::fabs(chassis.GetComponent<Rigidbody2D>()->velocity().x), vx);  // skidding to a stop
}

TEST_F(PhysicsTest, TriggerStaysEveryStepAndExitsWhenACornerLeaves) {
    // Each case ends contact in a different way and says what must be heard. Moving the item takes
    // all four corners out together, as they are its children, while the other cases touch corner
    // 0 alone.
    struct Case {
        const char* name;
        std::function<void(GameObject& item, GameObject& corner0)> act;
        int cornersLeaving;
        int corner0Exits;  // what corner 0's own components hear (none once inactive)
    };
    const std::vector<Case> cases{
        {"lifted out", [](GameObject& item, GameObject&) { item.transform.SetPosition({0, 10}); }, 4, 1},
        {"collider disabled", [](GameObject&, GameObject& c) { c.GetComponent<BoxCollider2D>()->SetEnabled(false); }, 1, 1},
        {"object deactivated", [](GameObject&, GameObject& c) { c.SetActive(false); }, 1, 0},
        {"object destroyed", [](GameObject&, GameObject& c) { GameObject::Destroy(c); }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& area = Object("Area", {0, 1});
        Box(area, {2, 2})->setIsTrigger(true);
        auto* areaLog = area.AddComponent<ReportRecorder>();
        GameObject& item = Object("Item", {0, 1});
        Body(item)->setGravityScale(0);
        auto* itemLog = item.AddComponent<ReportRecorder>();
        std::vector<GameObject*> corners;
        for (Vec2 p : {Vec2{-0.4f, -0.4f}, Vec2{0.4f, -0.4f}, Vec2{0.4f, 0.4f}, Vec2{-0.4f, 0.4f}}) {
            GameObject& corner = Object("Corner" + std::to_string(corners.size()), item.transform.Position() + p, &item);
            Box(corner, {0.1f, 0.1f});
            corners.push_back(&corner);
        }
        auto* corner0Log = corners[0]->AddComponent<ReportRecorder>();
        Step(10);
        // Four corners for 10 steps give 40 stays. Reports come once per collider pair, not once
        // per body, and the recorder on the item hears the same 40.
        EXPECT_EQ(areaLog->Total(areaLog->stays), 40);
        EXPECT_EQ(areaLog->stays["Corner0"], 10);
        EXPECT_EQ(itemLog->stays["Area"], 40);  // the body hears about its child colliders
        EXPECT_EQ(corner0Log->stays["Area"], 10);
        c.act(item, *corners[0]);
        Step();
        EXPECT_EQ(areaLog->Total(areaLog->exits), c.cornersLeaving);
        EXPECT_EQ(areaLog->exits["Corner0"], 1);
        // A destroyed corner's own recorder is gone with it.
        if (std::string(c.name) != "object destroyed") {
            EXPECT_EQ(corner0Log->exits["Area"], c.corner0Exits);
        }
        // The stays are cleared but the exits are kept. The next five steps must then give 5 * (4
        // - 1) = 15 stays, or none for the lifted item, and leave the exit count as it was, so
        // that no exit is reported twice.
        areaLog->stays.clear();
        Step(5);
        EXPECT_EQ(areaLog->Total(areaLog->stays), 5 * (4 - c.cornersLeaving));
        EXPECT_EQ(areaLog->Total(areaLog->exits), c.cornersLeaving);
        // Every case builds its own area and item, so the old ones have to be gone before the next
        // round. The following step completes their removal, which the body count at the end
        // confirms.
        GameObject::Destroy(area);
        GameObject::Destroy(item);
        Step();
    }
    EXPECT_EQ(world.BodyCount(), 1);  // the ground body only
}

// The corner overlaps the area for the whole test until the item is moved, while the set of
// listeners changes. After 4 steps with both receivers and 3 with one, the one that stayed must
// have counted 7.
TEST_F(PhysicsTest, ReportsFollowReceiversAddedAndRemovedWhileTouching) {
    GameObject& area = Object("Area", {0, 1});
    Box(area, {2, 2})->setIsTrigger(true);
    GameObject& item = Object("Item", {0, 1});
    Body(item)->setGravityScale(0);
    GameObject& corner = Object("Corner", {0.3f, 1.3f}, &item);
    Box(corner, {0.1f, 0.1f});
    Step(3);
    // Added after the pair began touching: on the body's object and on the child collider's.
    auto* onBody = item.AddComponent<ReportRecorder>();
    auto* onCorner = corner.AddComponent<ReportRecorder>();
    Step(4);
    EXPECT_EQ(onBody->stays["Area"], 4) << "the body hears about its child collider";
    EXPECT_EQ(onCorner->stays["Area"], 4);
    // Removed at the end of a frame while the pair still touches: never called again.
    GameObject::Destroy(*onBody);
    Step(3);
    EXPECT_EQ(item.GetComponent<ReportRecorder>(), nullptr);
    EXPECT_EQ(onCorner->stays["Area"], 7) << "the other receiver goes on";
    // This recorder is added and the item moved away before another step runs, so it never hears a
    // stay. It must still be told of the exit.
    auto* again = item.AddComponent<ReportRecorder>();
    item.transform.SetPosition({0, 10});
    Step();
    EXPECT_EQ(again->exits["Area"], 1);
    EXPECT_EQ(onCorner->exits["Area"], 1);
}

// A trigger pair nobody hears is not made at all (it would only cost overlap tests); it is
// made as soon as either side hears, the scenery's side included.
TEST_F(PhysicsTest, ATriggerPairNobodyHeardIsMadeOnceEitherSideHears) {
    GameObject& ground = Object("Ground", {0, -0.5f});
    Box(ground, {20, 1});
    GameObject& item = Object("Item", {0, 0.2f});
    Body(item)->setGravityScale(0);
    // The corner spans y = -0.2 to 0 and the ground's surface is at 0, so they overlap from the
    // start. The item has no collider of its own and no gravity, so nothing moves them apart.
    GameObject& corner = Object("Corner", {0.3f, -0.1f}, &item);
    Box(corner, {0.2f, 0.2f})->setIsTrigger(true);
    Step(3);
    auto* onGround = ground.AddComponent<ReportRecorder>();
    Step(4);
    EXPECT_EQ(onGround->stays["Corner"], 4) << "the pair is made on the first step after the ground hears";
    item.transform.SetPosition({0, 5});
    Step();
    EXPECT_EQ(onGround->exits["Corner"], 1);
}

// The crate starts at h + 0.5 because it is 1 high, which leaves its underside falling exactly h.
// The expected speed is sqrt(2 g h): about 6.26 for 2 units and 14.0 for 10, within one percent.
TEST_F(PhysicsTest, CrateDroppedFromAHeightReportsTheImpactSpeed) {
    for (float h : {2.0f, 10.0f}) {
        SCOPED_TRACE(h);
        Ground();
        GameObject& crate = Object("Crate", {0, h + 0.5f});
        Body(crate);
        Box(crate, {1, 1});
        auto* log = crate.AddComponent<ReportRecorder>();
        // The longer fall takes about 1.43 s, or 72 frames, so 200 is a bound that stops the loop
        // if no report ever comes.
        for (int i = 0; i < 200 && log->enterReports.empty(); ++i) Step();
        ASSERT_EQ(log->enterReports.size(), 1u);
        // This refers into the recorder's vector. It is read before any further step, because
        // another report could be appended and move the elements.
        const Collision2D& hit = log->enterReports[0];
        const float expected = std::sqrt(2.0f * 9.81f * h);
        EXPECT_NEAR(hit.relativeVelocity.Length(), expected, 0.01f * expected);
        EXPECT_GT(hit.relativeVelocity.y, 0);  // the ground comes up at the crate
        EXPECT_EQ(hit.gameObject->Name(), "Ground");
        // The ground has a collider but no Rigidbody2D, so the report names its object and leaves
        // the body null.
        EXPECT_EQ(hit.rigidbody, nullptr);
        ASSERT_FALSE(hit.contacts.empty());
        EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.3f);
        Step(20);
        EXPECT_GT(log->collisionStays["Ground"], 10);
        GameObject::Destroy(crate);
        GameObject::Destroy(*engine.Find("Ground"));
        Step();
    }
}

// The same drop is run twice with the pair of layers switched on and then off. When on, the box
// rests with its centre at 0.5; when off, 60 frames of free fall carry it about 7 units, well
// below the -2 that is asked for.
TEST_F(PhysicsTest, LayerMatrixKeepsLayersApart) {
    const int item = Layers::NameToLayer("Item"), hook = Layers::NameToLayer("hook");
    for (bool collides : {true, false}) {
        SCOPED_TRACE(collides);
        CollisionMatrix::SetCollides(item, hook, collides);
        GameObject& floor = Object("Floor", {0, -0.5f});
        floor.SetLayer(item);
        Box(floor, {10, 1});
        GameObject& box = Object("Box", {0, 1});
        box.SetLayer(hook);
        Body(box);
        Box(box, {1, 1});
        Step(60);
        if (collides) EXPECT_NEAR(box.transform.Position().y, 0.5f, 0.05f);
        else EXPECT_LT(box.transform.Position().y, -2.0f);
        GameObject::Destroy(floor);
        GameObject::Destroy(box);
        Step();
    }
}

TEST_F(PhysicsTest, CompoundShapesFollowTheChildTransformAndScale) {
    GameObject& body = Object("Body", {5, 5});
    Body(body)->setGravityScale(0);
    GameObject& part = Object("Part", {5, 5}, &body);
    Box(part, {1, 1});
    // No step runs in this test. The queries themselves must see colliders that were just added,
    // scaled or moved. The part covers x = 4.5 to 5.5 at first, and 4 to 6 once its parent is
    // scaled by 2.
    EXPECT_TRUE(world.OverlapPoint({5.4f, 5}) != nullptr);
    EXPECT_EQ(world.OverlapPoint({5.9f, 5}), nullptr);
    body.transform.SetLocalScale({2, 2});
    EXPECT_EQ(world.OverlapPoint({5.9f, 5}), part.GetComponent<BoxCollider2D>());
    part.transform.SetLocalPosition({3, 0});  // in the scaled parent: 6 units to the right
    EXPECT_TRUE(part.GetComponent<BoxCollider2D>()->OverlapPoint({11, 5}));
    EXPECT_EQ(part.GetComponent<BoxCollider2D>()->attachedRigidbody(), body.GetComponent<Rigidbody2D>());
}

TEST_F(PhysicsTest, ChangesMadeBetweenStepsReachBodiesAndCollidersBelowTheChangedObject) {
    // Nothing polls every body: each of these changes announces itself and is picked up.
    Ground();
    GameObject& rig = Object("Rig", {0, 0});
    GameObject& mount = Object("Mount", {0, 0}, &rig);
    GameObject& crate = Object("Crate", {0, 0.5f}, &mount);
    Body(crate);
    Box(crate, {1, 1});
    GameObject& post = Object("Post", {20, 1}, &mount);
    Box(post, {0.5f, 2});  // static scenery below a moving parent
    Step(120);
    ASSERT_NEAR(crate.transform.Position().y, 0.5f, 0.05f) << "resting (and soon asleep) on the ground";
    rig.transform.SetPosition({0, 3});  // a grandparent moves: the sleeping body teleports
    Step();
    EXPECT_GT(crate.transform.Position().y, 3.0f);
    EXPECT_EQ(world.OverlapPoint({20, 1}), nullptr) << "the scenery moved up with its parent";
    EXPECT_EQ(world.OverlapPoint({20, 4}), post.GetComponent<BoxCollider2D>());
    mount.transform.SetLocalScale({2, 2});  // a rescaled parent rebuilds the shapes below it
    // The mount stands at (0, 3) and the post is at (20, 1) inside it, so doubling the scale puts
    // the post at (40, 5) with a size of 1 x 4. The point at 40.4 lies within the new half width
    // of 0.5 but outside the old 0.25, so it checks size as well as place.
    EXPECT_EQ(world.OverlapPoint({40.4f, 6}), post.GetComponent<BoxCollider2D>());
    EXPECT_EQ(world.OverlapPoint({20, 4}), nullptr);
}

namespace {
struct FixedOnly : Component {
    void FixedUpdate() override {}
};
// Adds nothing of its own. It checks that a hook overridden in a base class below Component is
// still counted for the derived class.
struct FixedThroughABase : FixedOnly {};
struct StaysAndDrawsNothing : Component {
    void OnTriggerStay2D(Collider2D&) override {}
};
class Hidden : public Component {
    void Update() override {}  // not visible from outside: counted as overridden
};
}  // namespace

TEST(ComponentHooks, AComponentIsVisitedOnlyForTheHooksItsClassOverrides) {
    // HooksOf is worked out from the type at compile time, so a mistake here stops the build
    // instead of failing a test run.
    static_assert(Component::HooksOf<FixedOnly>() == Component::kFixedUpdate);
    static_assert(Component::HooksOf<FixedThroughABase>() == Component::kFixedUpdate);
    static_assert(Component::HooksOf<StaysAndDrawsNothing>() == Component::kTriggerStay);
    static_assert((Component::HooksOf<Hidden>() & Component::kUpdate) != 0);
    static_assert(Component::HooksOf<BoxCollider2D>() == 0);
    static_assert(Component::HooksOf<ReportRecorder>() ==
                  (Component::kTriggerStay | Component::kTriggerExit | Component::kCollisionEnter |
                   Component::kCollisionStay | Component::kCollisionExit));
    Engine engine;
    GameObject& o = engine.ActiveScene().CreateObject("O");
    // AddComponent with a type argument knows the class, and so the component answers for just the
    // hooks that class overrides.
    EXPECT_TRUE(o.AddComponent<FixedOnly>()->Implements(Component::kFixedUpdate));
    EXPECT_FALSE(o.GetComponent<FixedOnly>()->Implements(Component::kUpdate));
    // Made without its type known (a factory of someone else's): visited for everything.
    Component* unknown = o.AddComponent(std::unique_ptr<Component>(new FixedOnly()));
    EXPECT_TRUE(unknown->Implements(Component::kUpdate));
}

TEST_F(PhysicsTest, ConcavePolygonIsSplitIntoConvexPieces) {
    const std::vector<std::vector<Vec2>> outlines{
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},  // L shape
        {{0, 0}, {0, 2}, {2, 2}, {2, 0}},                  // clockwise square
        [] {
            // Twenty points 18 degrees apart close the full 360. The outline is already convex, so
            // what it tests is the limit on points per piece.
            std::vector<Vec2> circle;
            for (int i = 0; i < 20; ++i) circle.push_back(Vec2{1, 0}.Rotated(18.0f * i));
            return circle;
        }(),
        {{0, 0}, {4, 0}, {4, 3}, {3, 1}, {2, 3}, {1, 1}, {0, 3}},  // comb
    };
    for (const auto& outline : outlines) {
        const auto pieces = PolygonDecomposer::Decompose(outline);
        ASSERT_FALSE(pieces.empty());
        float area = 0;
        for (const auto& p : pieces) {
            EXPECT_LE(p.size(), PolygonDecomposer::kMaxPoints);
            EXPECT_TRUE(PolygonDecomposer::IsConvex(p));
            area += PolygonDecomposer::SignedArea2(p);
        }
        // The pieces' signed areas are added as they are, while the outline's is made positive. A
        // piece wound the wrong way would subtract from the sum, so this checks winding as well as
        // gaps and overlaps, including for the clockwise square.
        EXPECT_NEAR(area, std::fabs(PolygonDecomposer::SignedArea2(outline)), 1e-4f);
    }
    EXPECT_TRUE(PolygonDecomposer::Decompose({{0, 0}, {1, 1}, {1, 0}, {0, 1}}).empty());  // crossing edges
    EXPECT_TRUE(PolygonDecomposer::Decompose({{0, 0}, {1, 1}, {2, 2}}).empty());           // no area

    GameObject& o = Object("L", {0, 0});
    o.AddComponent<PolygonCollider2D>()->setPoints(outlines[0]);
    // The L's upright arm covers x = 0 to 1 up to y = 2, so this point is inside. Together with
    // the next check it shows that the collider follows the outline and not its hull.
    EXPECT_NE(world.OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({1.5f, 1.5f}), nullptr);  // the notch
}

TEST_F(PhysicsTest, NonFiniteValuesAreRefusedAndLogged) {
    testsupport::LogCapture log;
    GameObject& o = Object("Body", {0, 0});
    auto* rb = Body(o);
    rb->setVelocity({1, 2});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    rb->setVelocity({nan, 0});
    rb->setAngularVelocity(inf);
    rb->AddForce({0, inf});
    rb->setMass(nan);
    auto* hinge = o.AddComponent<HingeJoint2D>();
    hinge->setMotor({nan, 1});
    // These values are finite, but the lower limit is above the upper one, which is refused in the
    // same way.
    hinge->setLimits({10, -10});
    Step();
    // One line for each refused call: velocity, angular velocity, force, mass, motor and limits.
    // The valid setVelocity at the start must add none.
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_TRUE(std::isfinite(o.transform.Position().x));
    // The refused motor is dropped as a whole, leaving the speed at its default of zero.
    EXPECT_EQ(hinge->motor().motorSpeed, 0.0f);
}

TEST_F(PhysicsTest, AShapeFarFromItsBodyNextToItsSizeIsSkippedNotAnAssertInBox2D) {
    std::vector<std::string> lines;
    // The listener holds a reference to the local lines, so it has to be removed before the test
    // returns. An ASSERT returns at once when it fails, which is why the removal comes before the
    // first one.
    const int handle = Log::AddListener([&](std::string_view l) { lines.emplace_back(l); });
    // A crate whose corner trigger was moved 410 units out: alone on the body once the crate's
    // own box is gone, float cannot hold what is left of its inertia.
    GameObject& crate = Object("Crate", {0, 5});
    Body(crate);
    Box(crate, {0.9f, 0.9f});
    GameObject& near = Object("Near", {0.41f, 5.41f}, &crate);
    near.AddComponent<CircleCollider2D>()->setRadius(0.04f);
    GameObject& far = Object("Far", {-410, 5}, &crate);
    far.AddComponent<CircleCollider2D>()->setRadius(0.04f);
    // Several steps run, yet just one line is expected: the skipped shape is reported once and not
    // again on every step.
    Step(3);
    Log::RemoveListener(handle);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Crate/Far"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("skipped"), std::string::npos) << lines[0];
    crate.GetComponent<BoxCollider2D>()->SetEnabled(false);  // the near corner is left alone
    Step();
    GameObject::Destroy(crate);
    Step();
    EXPECT_EQ(engine.Find("Crate"), nullptr);
}

// A box of 2 x 1 with density 3 weighs 6, and that is what B gets. A has the same box but gives
// its own mass and centre, which must win over the computed ones.
TEST_F(PhysicsTest, MassAndCentreOfMassFromSceneDataOverrideTheShapes) {
    ASSERT_TRUE(LoadScene(R"({"objects": [
      {"name": "A", "components": [{"type": "Rigidbody2D", "mass": 5, "centerOfMass": [0.5, 0]},
                                   {"type": "BoxCollider2D", "size": [2, 1], "density": 3}]},
      {"name": "B", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [2, 1], "density": 3}]}]})"));
    Step();
    auto* a = engine.Find("A")->GetComponent<Rigidbody2D>();
    auto* b = engine.Find("B")->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(a->mass(), 5.0f);
    EXPECT_FLOAT_EQ(a->centerOfMass().x, 0.5f);
    EXPECT_FLOAT_EQ(b->mass(), 6.0f);
    EXPECT_FLOAT_EQ(b->centerOfMass().x, 0.0f);
    a->setFreezeRotation(true);  // Box2D resets mass data here; the override must survive
    EXPECT_FLOAT_EQ(a->mass(), 5.0f);
}

TEST_F(PhysicsTest, InertiaIsAboutTheCentreOfMassWhereverTheShapeSitsOnItsBody) {
    // A 2 x 1 box of 6 kg turns about its own centre with m (w² + h²) / 12 = 2.5 kg·m².
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{1.5f, -2}}) {
        SCOPED_TRACE(offset.x);
        GameObject& o = Object("Box", {3, 4});
        Rigidbody2D* body = Body(o);
        Box(o, {2, 1}, offset)->setDensity(3);
        Step();
        EXPECT_FLOAT_EQ(body->mass(), 6.0f);
        // Measured about the object's origin instead, the second offset would add 6 * (1.5 * 1.5 +
        // 2 * 2) = 37.5 and give 40. Getting 2.5 for both offsets shows that the reference point
        // is the centre of mass.
        EXPECT_NEAR(body->inertia(), 2.5f, 1e-4);
    }
}

TEST_F(PhysicsTest, SceneUnloadLeavesNoBodiesFixturesOrJoints) {
    ASSERT_TRUE(LoadScene(kHingeScene));
    Step(5);
    EXPECT_GT(world.BodyCount(), 1);
    EXPECT_EQ(world.JointCount(), 1);
    // Loading an empty scene unloads the one before it. One body remains, the world's own ground
    // body, and the steps that follow run the world again after the removal.
    ASSERT_TRUE(LoadScene(R"({"objects": []})"));
    EXPECT_EQ(world.BodyCount(), 1);
    EXPECT_EQ(world.JointCount(), 0);
    Step(5);
}

namespace {

/// A small level: ground, a vehicle with motorised wheels and an arm, a stack of crates.
std::vector<float> RunFixedScene(int steps) {
    // Each call builds its own engine and world, so nothing is carried over from one run to the
    // next apart from static state.
    Engine engine;
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    RegisterPhysicsComponents();
    Scene& s = engine.ActiveScene();
    auto object = [&](const std::string& name, Vec2 p) -> GameObject& {
        GameObject& o = s.CreateObject(name);
        o.transform.SetPosition(p);
        return o;
    };
    GameObject& ground = object("Ground", {0, 0});
    // Flat up to x = 0, then a slope rising 1 unit over 10, then flat again. The vehicle starts on
    // the left and is driven to the right, towards the slope and the crates standing on it.
    ground.AddComponent<EdgeCollider2D>()->setPoints({{-50, 0}, {0, 0}, {10, 1}, {50, 1}});
    GameObject& chassis = object("Chassis", {-5, 1.2f});
    auto* crb = chassis.AddComponent<Rigidbody2D>();
    chassis.AddComponent<BoxCollider2D>()->setSize({3, 0.6f});
    std::vector<Rigidbody2D*> wheels;
    for (float x : {-6.1f, -3.9f}) {
        GameObject& w = object("Wheel", {x, 0.5f});
        wheels.push_back(w.AddComponent<Rigidbody2D>());
        w.AddComponent<CircleCollider2D>()->setRadius(0.5f);
        auto* h = w.AddComponent<HingeJoint2D>();
        h->setAutoConfigureConnectedAnchor(true);
        h->setConnectedBody(crb);
    }
    GameObject& arm = object("Arm", {-4, 1.8f});
    arm.AddComponent<Rigidbody2D>();
    arm.AddComponent<BoxCollider2D>()->setSize({2, 0.2f});
    auto* armHinge = arm.AddComponent<HingeJoint2D>();
    armHinge->setConnectedBody(crb);
    armHinge->setAutoConfigureConnectedAnchor(true);
    // The arm is 2 long and centred at x = -4, so this anchor is its left end, at x = -5 above the
    // middle of the chassis. The motor would need 2 s to turn it 40 degrees to the upper limit.
    armHinge->setAnchor({-1, 0});
    armHinge->setUseMotor(true);
    armHinge->setMotor({20, 500});
    armHinge->setUseLimits(true);
    armHinge->setLimits({-10, 40});
    // Each crate is 0.1 further right than the one below it, so the stack leans. The spacing of
    // 1.05 leaves a small gap between crates of height 1, and they have to fall into contact.
    for (int i = 0; i < 6; ++i) {
        GameObject& crate = object("Crate", {3.0f + 0.1f * i, 0.6f + 1.05f * i});
        crate.AddComponent<Rigidbody2D>();
        // The point at (0, 0.3) dents the top edge and makes the outline concave, so each crate is
        // a body built from several convex pieces.
        crate.AddComponent<PolygonCollider2D>()->setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.3f}, {-0.5f, 0.5f}});
    }
    auto* driver = chassis.AddComponent<TorqueDriver>();
    driver->wheels = wheels;
    driver->torque = -8;
    for (int i = 0; i < steps; ++i) engine.Frame(0.02f);
    std::vector<float> poses;
    // Three floats for each object with a body: chassis, two wheels, arm and six crates make 30
    // values. Their order follows the scene's object list, and the hash depends on it.
    for (const auto& o : s.Objects()) {
        if (!o->GetComponent<Rigidbody2D>()) continue;
        poses.push_back(o->transform.Position().x);
        poses.push_back(o->transform.Position().y);
        poses.push_back(o->transform.Rotation());
    }
    return poses;
}

uint64_t Hash(const std::vector<float>& values) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the bytes
    for (float f : values) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        // Bytes are taken by shifting, lowest first, so the result does not depend on the
        // machine's byte order. The product wraps modulo 2^64, which is well defined for unsigned
        // numbers.
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xFFu)) * 1099511628211ull;
    }
    return h;
}

}  // namespace

TEST(PhysicsDeterminism, TwoRunsEndBitIdentical) {
    const std::vector<float> a = RunFixedScene(3000), b = RunFixedScene(3000);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

TEST(PhysicsDeterminism, FixedSceneHashIsTheCheckedInValue) {
    // Update on purpose when the physics changes (a new Box2D, a different step order).
    constexpr uint64_t kExpected = 8711078068143090965ull;
    // Two runs of the same build can agree and still both have changed. Comparing with a stored
    // value catches that: a last-bit change in a single pose is enough to alter the hash.
    EXPECT_EQ(Hash(RunFixedScene(500)), kExpected);
}

// Reads the layer file from the content instead of setting the matrix by hand, and fixes the layer
// numbers as well as the names. The loop covers layers 0 to 4 in both orders, 25 checks in all.
// Layer 5 is outside it and has its own test.
TEST(PhysicsLayers, TheGamesLayerFileLoadsWithEveryLayerTouching) {
    ASSERT_TRUE(CollisionMatrix::LoadFromContent());
    EXPECT_EQ(Layers::NameToLayer("Item"), 1);
    EXPECT_EQ(Layers::NameToLayer("hook"), 2);
    EXPECT_EQ(Layers::NameToLayer("Siipiratas"), 3);
    EXPECT_EQ(Layers::NameToLayer("UI"), 4);
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) EXPECT_TRUE(CollisionMatrix::Collides(a, b));
}

// Layer 5 is the exception to the rule above. Tools miss the Default layer but still touch items
// and one another, so they can pass through scenery and yet lift a load.
TEST(PhysicsLayers, ToolsPassThroughScenerySoTheyCanSlipUnderLoads) {
    ASSERT_TRUE(CollisionMatrix::LoadFromContent());
    const int tools = Layers::NameToLayer("Tools");
    ASSERT_EQ(tools, 5);
    EXPECT_FALSE(CollisionMatrix::Collides(tools, Layers::NameToLayer("Default")));
    EXPECT_TRUE(CollisionMatrix::Collides(tools, Layers::NameToLayer("Item")));
    EXPECT_TRUE(CollisionMatrix::Collides(tools, tools));
}
