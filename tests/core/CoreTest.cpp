// Scene objects, components, the frame order, the clock and timed sequences.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectHandle.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Drives an Engine frame by frame and checks which hooks its components received and in what
// order. Recorder hooks append strings such as "r.Update" to the shared g_calls list, and the
// tests compare or count those strings after calling Frame with a chosen delta, while Mutator
// changes the scene from inside a running pass. The list is a global that outlives each engine, so
// the fixture empties it before a test, and tests clear it again once their set-up calls no longer
// matter. The remaining tests cover transforms, the clock, timed sequences, object handles and the
// component registry.
std::vector<std::string> g_calls;

// Each hook reads Label when it is called. AddComponent on a live object runs Awake and OnEnable
// before it returns, so a label assigned afterwards misses those two, which are logged under the
// default "r".
class Recorder : public Component {
public:
    std::string Label = "r";
    void Awake() override { g_calls.push_back(Label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(Label + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(Label + ".OnDisable"); }
    void Start() override { g_calls.push_back(Label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(Label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(Label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(Label + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(Label + ".OnDestroy"); }
};

/// Runs a one-off action in its Update, to change the scene in the middle of a pass.
class Mutator : public Component {
public:
    std::function<void()> act;
    void Update() override {
        // The exchange empties act before the action runs, so a pass started from within the
        // action cannot run it a second time. The function taken out stays alive until its call
        // returns.
        if (act) std::exchange(act, nullptr)();
    }
};

// GoogleTest constructs a new fixture object for each test, so every test starts with its own
// Engine and scene.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine;
    Scene& scene() { return engine.ActiveScene(); }
};

// Compares whole strings, so counting "r.Update" leaves out "r.LateUpdate" as well as "b.Update".
int Count(const std::string& call) {
    int n = 0;
    for (const auto& c : g_calls) n += c == call;
    return n;
}

}  // namespace

TEST_F(CoreTest, FrameOrderWithSeveralFixedSteps) {
    GameObject& o = scene().CreateObject("A");
    o.AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries that AddComponent has just logged, so the expected list
    // can begin at Start.
    g_calls.clear();
    engine.Frame(0.05f);  // 2 fixed steps of 0.02 s, 0.01 s carried over
    // Start comes ahead of the first fixed step, and Update and LateUpdate run once per frame
    // however many fixed steps that frame holds.
    const std::vector<std::string> expected{"r.Start", "r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
    g_calls.clear();
    engine.Frame(0.01f);  // the carried 0.01 s completes a third step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(CoreTest, AwakeAndEnableAtCreationStartBeforeFirstUpdateOnly) {
    GameObject& o = scene().CreateObject("A");
    o.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Two frames are needed to tell the hooks apart: Start must stay at one call while Update
    // reaches two.
    engine.Frame(0.001f);
    engine.Frame(0.001f);
    EXPECT_EQ(Count("r.Start"), 1);
    EXPECT_EQ(Count("r.Update"), 2);
}

TEST_F(CoreTest, DeactivationCascadesAndSkipsHooks) {
    GameObject& parent = scene().CreateObject("P");
    GameObject& child = scene().CreateObject("C", &parent);
    child.AddComponent<Recorder>()->Label = "c";
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    // The child's own flag is untouched and only the answer for the hierarchy changes, which is
    // why reactivating the parent is enough to bring the child back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    engine.Frame(0.02f);
    EXPECT_EQ(Count("c.Update"), 0);
    parent.SetActive(true);
    // Exactly one, because the enabling at creation was logged under "r" and has been cleared
    // since.
    EXPECT_EQ(Count("c.OnEnable"), 1);
}

// The mutator acts in its Update, which comes ahead of the recorder's in the same pass. By then
// the recorder has had its FixedUpdate for the frame, so the change must cost it both Update and
// LateUpdate, without waiting for the next frame.
TEST_F(CoreTest, ChangesEarlierInAPassReachLaterComponentsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, Recorder& r, GameObject& inactive)> act;
        std::vector<std::string> calls;  // the recorder's, in the frame of the change
    };
    const std::vector<std::string> disabled{"t.FixedUpdate", "t.OnDisable"};
    const std::vector<Case> cases{
        {"component disabled", [](GameObject&, GameObject&, Recorder& r, GameObject&) { r.SetEnabled(false); }, disabled},
        {"parent deactivated", [](GameObject& p, GameObject&, Recorder&, GameObject&) { p.SetActive(false); }, disabled},
        {"moved under an inactive object",
         [](GameObject&, GameObject& c, Recorder&, GameObject& off) { c.SetParent(&off); }, disabled},
        {"component destroyed", [](GameObject&, GameObject&, Recorder& r, GameObject&) { GameObject::Destroy(r); },
         {"t.FixedUpdate", "t.OnDisable", "t.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* mutator = scene().CreateObject("M").AddComponent<Mutator>();
        GameObject& parent = scene().CreateObject("P");
        GameObject& child = scene().CreateObject("C", &parent);
        GameObject& inactive = scene().CreateObject("Off");
        inactive.SetActive(false);
        auto* r = child.AddComponent<Recorder>();
        r->Label = "t";
        // Uses up Start and the first updates, so the frame of the change contains nothing but the
        // regular hooks and the effects of the change.
        engine.Frame(0.02f);
        g_calls.clear();
        // The lambda holds references to locals of this loop pass. That works because the action
        // runs inside the next Frame call and is then gone from the mutator.
        mutator->act = [&] { c.act(parent, child, *r, inactive); };
        engine.Frame(0.02f);
        EXPECT_EQ(g_calls, c.calls);
        g_calls.clear();
        // A further frame shows that the change lasts. In the destroyed case r no longer points to
        // a live component here, so only the log is examined.
        engine.Frame(0.02f);
        EXPECT_TRUE(g_calls.empty());
        // Destroy only marks the objects, and the frame after the loop removes them. Without that
        // frame the next case would share the scene with this one's recorder and mutator.
        for (GameObject* o : scene().Roots()) GameObject::Destroy(*o);
        engine.Frame(0.02f);
        g_calls.clear();
    }
}

TEST_F(CoreTest, ComponentsAddedDuringAPassWaitForTheNextFrame) {
    GameObject& a = scene().CreateObject("A");
    auto* mutator = a.AddComponent<Mutator>();
    scene().CreateObject("B").AddComponent<Recorder>()->Label = "b";
    engine.Frame(0.02f);
    g_calls.clear();
    int seenByNestedPass = 0;
    mutator->act = [&] {
        a.AddComponent<Recorder>();
        // A pass started by a hook sees the change; the pass running around it does not.
        engine.ForEachActiveComponent([&](Component&) { ++seenByNestedPass; });
    };
    engine.Frame(0.02f);
    // The three are the mutator and the new recorder on A, and the recorder on B.
    EXPECT_EQ(seenByNestedPass, 3);
    // The new recorder keeps the default label "r", which sets its calls apart from those of "b".
    EXPECT_EQ(Count("r.Update"), 0);
    EXPECT_EQ(Count("b.Update"), 1) << "the outer pass goes on past the change";
    g_calls.clear();
    engine.Frame(0.02f);
    // Collects the new recorder's calls only: rfind with position 0 can match nowhere but at the
    // start, so entries beginning with "b." are left out.
    std::vector<std::string> added;
    for (const auto& call : g_calls)
        if (call.rfind("r.", 0) == 0) added.push_back(call);
    EXPECT_EQ(added, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(CoreTest, ComponentsByTypeAlsoOnChildrenAndParent) {
    GameObject& parent = scene().CreateObject("P");
    GameObject& child = scene().CreateObject("C", &parent);
    auto* r = child.AddComponent<Recorder>();
    // GetComponent looks at the object itself and no further, while the two variants below search
    // downwards and upwards.
    EXPECT_EQ(parent.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), r);
    GameObject& grandchild = scene().CreateObject("G", &child);
    EXPECT_EQ(grandchild.GetComponentInParent<Recorder>(), r);
    // A path given to FindChild starts below the object it is called on, whereas FindPath and Path
    // begin with the root's name.
    EXPECT_EQ(parent.FindChild("C/G"), &grandchild);
    EXPECT_EQ(scene().FindPath("P/C/G"), &grandchild);
    EXPECT_EQ(grandchild.Path(), "P/C/G");
}

TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& o = scene().CreateObject("A");
    o.AddComponent<Recorder>();
    engine.Frame(0.001f);
    GameObject::Destroy(o);
    EXPECT_EQ(scene().Objects().size(), 1u) << "still there until the frame ends";
    // Passing true includes inactive objects in the search, so the null result comes from the
    // pending destruction and not from an inactive state.
    EXPECT_EQ(scene().Find("A", true), nullptr) << "but no longer found";
    g_calls.clear();
    engine.Frame(0.001f);
    EXPECT_TRUE(scene().Objects().empty());
    EXPECT_EQ(Count("r.OnDestroy"), 1);
    EXPECT_EQ(Count("r.Update"), 0) << "a destroyed object gets no more frames";
}

TEST_F(CoreTest, TransformWorldAndLocal) {
    GameObject& parent = scene().CreateObject("P");
    GameObject& child = scene().CreateObject("C", &parent);
    parent.transform.SetLocalPosition({10, 0});
    parent.transform.SetLocalRotation(90);
    child.transform.SetLocalPosition({1, 0});
    // The parent's 90 degree turn takes the child's local (1, 0) to (0, 1), and adding the
    // parent's (10, 0) gives (10, 1).
    EXPECT_NEAR(child.transform.Position().x, 10, 1e-5);
    EXPECT_NEAR(child.transform.Position().y, 1, 1e-5);
    EXPECT_NEAR(child.transform.Rotation(), 90, 1e-5);
    // Setting a world position solves for the local one: (0, 0) less the parent's (10, 0) is (-10,
    // 0), and turning that back by 90 degrees gives (0, 10).
    child.transform.SetPosition({0, 0});
    EXPECT_NEAR(child.transform.LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(child.transform.LocalPosition().y, 10, 1e-5);
    const uint32_t before = child.transform.Version();
    parent.transform.SetLocalPosition({0, 0});
    EXPECT_NE(child.transform.Version(), before) << "a parent's move counts as a move of the child";
}

// --- Clock and timed sequences ---

struct ScaleCase {
    const char* label;
    float scale;
};
// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.label; }

// Adds the parameter through WithParamInterface because CoreTest already derives from Test.
// TestWithParam would bring in a second Test base.
class TimeScaleTest : public CoreTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, ScaleDrivesClockStepsAndWaits) {
    const float scale = GetParam().scale;
    GameObject& o = scene().CreateObject("A");
    auto* r = o.AddComponent<Recorder>();
    engine.GetTime().SetTimeScale(scale);
    bool fired = false;
    r->StartSequence(Sequence().Wait(0.5f).Then([&] { fired = true; }));
    g_calls.clear();
    int firedAtFrame = -1;
    for (int frame = 0; frame < 60; ++frame) {  // one second of frames at 60 Hz
        engine.Frame(1.0f / 60.0f);
        // Keeps the index of the first frame at whose end the flag was seen; later frames leave it
        // alone.
        if (fired && firedAtFrame < 0) firedAtFrame = frame;
    }
    EXPECT_NEAR(engine.GetTime().Now(), scale * 1.0, 1e-4);
    EXPECT_NEAR(engine.GetTime().UnscaledTime(), 1.0, 1e-4);
    // A step of 0.02 s makes 50 steps per scaled second, so scale 0.8 expects 40. Adding 0.5
    // before the cast rounds to nearest, so a product just under 40 is not cut to 39.
    EXPECT_EQ(Count("r.FixedUpdate"), static_cast<int>(scale * 50.0f + 0.5f));
    EXPECT_EQ(engine.GetTime().FrameCount(), 60);
    // A stopped clock never finishes the wait, and the branch also keeps the scale of 0 out of the
    // division below.
    if (scale == 0.0f) {
        EXPECT_FALSE(fired);
    } else {
        // 0.5 scaled seconds after the start: frame 30 at scale 1, 37/38 at 0.8.
        EXPECT_NEAR(firedAtFrame + 1, 0.5 / scale * 60.0, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{"Slowed", 0.8f}, ScaleCase{"Normal", 1.0f},
                                           ScaleCase{"Stopped", 0.0f}),
                         testsupport::NameByLabel());

TEST_F(CoreTest, SequencesRunAfterUpdateAndStopWithTheirObject) {
    GameObject& o = scene().CreateObject("A");
    auto* r = o.AddComponent<Recorder>();
    // Gets Start out of the way and leaves 0.01 s towards the next fixed step. With the 0.001 s
    // frame below that makes 0.011 s, less than a step, so no FixedUpdate appears in the expected
    // list.
    engine.Frame(0.01f);
    g_calls.clear();
    r->StartSequence(Sequence().Then([] { g_calls.push_back("seq.now"); }).WaitFrames(1).Then([] {
        g_calls.push_back("seq.later");
    }));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"seq.now"})) << "runs at once up to the first wait";
    g_calls.clear();
    engine.Frame(0.001f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update", "seq.later", "r.LateUpdate"}));

    bool fired = false;
    r->StartSequence(Sequence().Wait(0.1f).Then([&] { fired = true; }));
    o.SetActive(false);
    // Twenty frames add up to 0.4 s, four times the wait, so a sequence that was still running
    // would have fired.
    for (int i = 0; i < 20; ++i) engine.Frame(0.02f);
    EXPECT_FALSE(fired) << "deactivating the object stops its sequences";
}

TEST_F(CoreTest, InvalidTimeScaleIsRefused) {
    engine.GetTime().SetTimeScale(0.5f);
    engine.GetTime().SetTimeScale(-1.0f);
    // NaN needs a case of its own because every ordered comparison with it is false, so a plain
    // test for "less than zero" would let it through.
    engine.GetTime().SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.5f);
}

TEST_F(CoreTest, AHandleKnowsItsObjectIsGoneEvenWhenItsMemoryIsReused) {
    GameObject* first = &scene().CreateObject("Widget");
    const ObjectHandle handle(first);
    EXPECT_EQ(handle.Get(), first);
    GameObject::Destroy(*first);
    EXPECT_EQ(handle.Get(), nullptr) << "being destroyed counts as gone";
    engine.Frame(0.01f);
    // Freed memory is usually handed to the next object of the same size: make some.
    bool reused = false;
    // Whether the address comes round again is up to the allocator, so the test does not insist on
    // it. The old pointer is only compared here, not followed.
    for (int i = 0; i < 50 && !reused; ++i) reused = &scene().CreateObject("Newcomer") == first;
    EXPECT_EQ(handle.Get(), nullptr) << (reused ? "a newcomer at the same address" : "a freed object");
}

TEST_F(CoreTest, AStaleHandleStaysNullAfterItsSlotIsReused) {
    GameObject* first = &scene().CreateObject("Widget");
    const ObjectHandle stale(first);
    GameObject::Destroy(*first);
    engine.Frame(0.01f);
    GameObject* newcomer = &scene().CreateObject("Newcomer");
    const ObjectHandle fresh(newcomer);
    // An assertion, because if the two handles did not share a slot, the checks below would say
    // nothing about generations.
    ASSERT_EQ(fresh.Slot(), stale.Slot()) << "the freed slot goes to the next object made";
    EXPECT_EQ(stale.Get(), nullptr) << "a newer generation in the same slot";
    EXPECT_EQ(fresh.Get(), newcomer);
    GameObject::Destroy(*newcomer);
    engine.Frame(0.01f);
    // One more object after the second destruction: both older handles must stay null, not just
    // the most recent one.
    scene().CreateObject("Third");
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(fresh.Get(), nullptr);
}

namespace {

/// A component whose construction value tells which registered name made it.
class Numbered : public Component {
public:
    explicit Numbered(int n = 0) : Number(n) {}
    // Left out of Declare, so a copy cannot receive it as field data. It can only come from the
    // factory that built the component, which is what the copy test relies on.
    int Number;
    int Value = 0;
    static void Declare(TypeBuilder<Numbered>& t) { t.Field("Value", &Numbered::Value); }
};

class Other : public Component {};

}  // namespace

TEST(ComponentRegistryTest, RegisteringAgainKeepsTheTypeLiveComponentsPointAt) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // Held by reference across the later Register calls, so the address comparisons would show an
    // entry that had been replaced or moved.
    ComponentType& first = registry.Register<Recorder>("RegistryTestRecorder");
    const std::unique_ptr<Component> live = first.Create();
    EXPECT_EQ(&registry.Register<Recorder>("RegistryTestRecorder"), &first) << "same type, same name: nothing changes";
    EXPECT_EQ(&registry.Register<Other>("RegistryTestRecorder"), &first) << "a taken name keeps its type";
    EXPECT_EQ(live->Type(), registry.Find("RegistryTestRecorder"));
}

TEST(ComponentRegistryTest, OneTypeUnderSeveralNamesKeepsEachNamesMaking) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // Each factory captures its own n by value, so the number in a component reveals which name
    // made it.
    for (int n = 1; n <= 2; ++n)
        registry.Register<Numbered>("RegistryTestNumbered" + std::to_string(n), [n] { return std::make_unique<Numbered>(n); });
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("Holder");
    auto* second = static_cast<Numbered*>(object.AddComponent(registry.Find("RegistryTestNumbered2")->Create()));
    second->Value = 7;
    EXPECT_EQ(second->Number, 2);
    EXPECT_EQ(second->Type()->Name(), "RegistryTestNumbered2") << "not the first name of its C++ type";
    GameObject& copy = engine.ActiveScene().Instantiate(object);
    const Numbered* copied = copy.GetComponent<Numbered>();
    ASSERT_NE(copied, nullptr);
    // Only the factory of the second name gives 2. The first name would give 1, and a
    // default-constructed Numbered 0.
    EXPECT_EQ(copied->Number, 2) << "a copy is made under the same name";
    EXPECT_EQ(copied->Value, 7);
}
