// The scene file format: objects, hierarchy, prefabs with overrides, references, and errors
// that name their file, object and field.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs scene files, scene text and prefabs through SceneLoader and checks both the objects that
// come out and the issues gathered in the LoadReport. TestProbe plays the part of a game
// component: its declared fields cover the kinds of value a file can set, and its Awake counter
// tells a scene that is merely loaded from one that is live. The fixture registers it and sets the
// content root first, because the loader looks up component types by name and files under that
// root. Faulty input runs from a table whose rows state what the first issue must say. Later tests
// work in the engine's active scene and cover runtime instances, copies and queued scene loads.
class TestProbe : public Component {
public:
    int Count = 0;
    float Speed = 0;
    bool Flag = false;
    std::string Label;
    Vec2 Point;
    GameObject* Target = nullptr;
    TestProbe* Peer = nullptr;
    std::vector<GameObject*> Targets;
    std::vector<float> Weights;
    std::vector<int> Counts;
    int Awakened = 0;
    // Shared by all probes and kept from test to test, so a test that reads it has to clear it
    // first. Its order is the order in which objects woke.
    static inline std::vector<std::string> awakeLabels;
    void Awake() override {
        ++Awakened;
        awakeLabels.push_back(Label);
    }
    // The names given here are the keys used in scene files, and they return in issues as
    // "TestProbe.Count". Count also carries the bounds 0 and 100, which is why the table's value
    // of 101 is refused although it fits an int.
    static void Declare(TypeBuilder<TestProbe>& t) {
        t.Field("Count", &TestProbe::Count, 0, 100)
            .Field("Speed", &TestProbe::Speed)
            .Field("Flag", &TestProbe::Flag)
            .Field("Label", &TestProbe::Label)
            .Field("Point", &TestProbe::Point)
            .Field("Target", &TestProbe::Target)
            .Field("Peer", &TestProbe::Peer)
            .Field("Targets", &TestProbe::Targets)
            .Field("Weights", &TestProbe::Weights)
            .Field("Counts", &TestProbe::Counts);
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    // BrokenSceneTest inherits this, so it runs for that suite as well. Registering the same type
    // under the same name again changes nothing.
    static void SetUpTestSuite() { ComponentRegistry::Instance().Register<TestProbe>("TestProbe"); }
    // The root is shared static state and TearDown changes it, so it has to be set before each
    // test and not once per suite.
    void SetUp() override { ContentPaths::SetRoot(SITECREW_TEST_DATA "/content"); }
    void TearDown() override { ContentPaths::SetRoot(""); }
    Engine engine;
};

}  // namespace

TEST_F(SceneLoaderTest, LoadsHierarchyPrefabsOverridesAndReferences) {
    LoadReport report;
    std::unique_ptr<Scene> scene = SceneLoader::LoadScene("Small", report);
    ASSERT_NE(scene, nullptr);
    for (const auto& i : report.issues) ADD_FAILURE() << i.ToString();

    GameObject* ground = scene->Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->Tag(), "ground");
    EXPECT_EQ(ground->Layer(), Layers::NameToLayer("Item"));
    auto* g = ground->GetComponent<TestProbe>();
    EXPECT_EQ(g->Label, "地面");
    // Asserted, since the next line reads index 1.
    ASSERT_EQ(g->Targets.size(), 2u);
    // A reference in the scene can reach into a prefab instance by path, here to the wheel inside
    // the cart.
    EXPECT_EQ(g->Targets[1], scene->FindPath("Cart/Wheel"));

    GameObject* cart = scene->Find("Cart");
    EXPECT_EQ(cart->transform.Position(), Vec2(3, 0));
    EXPECT_FLOAT_EQ(cart->transform.Rotation(), 30.0f);
    auto* c = cart->GetComponent<TestProbe>();
    EXPECT_FLOAT_EQ(c->Speed, 2.5f);
    GameObject* wheel = cart->FindChild("Wheel");
    EXPECT_EQ(c->Target, wheel) << "a prefab's references resolve inside its instance";
    // Peer is a component pointer: the reference names an object and resolves to the probe on it.
    EXPECT_EQ(c->Peer, wheel->GetComponent<TestProbe>());
    EXPECT_EQ(wheel->GetComponent<TestProbe>()->Count, 9) << "the scene's override wins";

    EXPECT_EQ(c->Awakened, 0) << "no hooks before the scene goes live";
    // Loading only builds the objects and fills in their fields. Awake waits for this call, which
    // lets every reference be in place before any hook runs.
    scene->GoLive();
    EXPECT_EQ(c->Awakened, 1);
    EXPECT_EQ(scene->Find("Hidden", true)->GetComponent<TestProbe>()->Awakened, 0) << "inactive objects sleep";
}

struct BrokenCase {
    const char* label;
    // A bare pointer, so the generated texts kDeepFormat and kLongLayer have to be objects of
    // static lifetime that outlast the tests.
    const char* text;
    // True when no scene comes back at all, false when the faulty part is skipped and the rest is
    // kept.
    bool fatal;
    // Empty when the fault lies in the file as a whole or the object has no name yet. Nested
    // objects are given by path, as in "Cart/Wheel"; the prefab that contains itself is reported
    // at a path of eight names, where the loader stops going deeper.
    const char* object;   // expected in the issue
    const char* field;    // expected in the issue
    const char* message;  // expected fragment
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class BrokenSceneTest : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSceneTest, ReportsFileObjectAndField) {
    const BrokenCase& c = GetParam();
    LoadReport report;
    std::unique_ptr<Scene> scene = SceneLoader::LoadSceneText("Broken", c.text, "broken.json", report);
    EXPECT_EQ(scene == nullptr, c.fatal);
    ASSERT_FALSE(report.issues.empty());
    // Only the first issue is compared, so the fault a row is about has to be the first one its
    // text produces.
    const LoadIssue& issue = report.issues.front();
    // The file name only has to be present; it is not compared with "broken.json".
    EXPECT_FALSE(issue.file.empty()) << issue.ToString();
    EXPECT_EQ(issue.object, c.object) << issue.ToString();
    EXPECT_EQ(issue.field, c.field) << issue.ToString();
    EXPECT_NE(issue.message.find(c.message), std::string::npos) << issue.ToString();
    // Every row that is not fatal therefore needs an object named "Ok" in its text.
    if (scene) {
        // The rest of the file still loaded.
        EXPECT_NE(scene->Find("Ok", true), nullptr);
    }
}

// Deeper than the JSON library's recursive dump survives, in the value an error quotes.
const std::string kDeepFormat = R"({"format": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
// The layer name is 1048576 letters long, and its row expects "LLL..." in the message, which shows
// that the value was cut short.
const std::string kLongLayer = R"({"objects": [{"name": "Ok"}, {"name": "A", "layer": ")" + std::string(1 << 20, 'L') + "\"}]}";

// A macro and not a constant, because adjacent string literals are joined at compile time and the
// rows build their text that way.
#define OK_OBJECT R"({"name": "Ok"})"
// The number rows fail at different stages. 1e999 does not even fit a double, so the parser
// refuses the whole file. 1e300 is valid JSON but too large for a float, and 18446744073709551615,
// the largest unsigned 64-bit value, does not fit an int; those two are issues on a single field
// and the scene survives.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"bad_json", R"({"objects": [)", true, "", "", "not valid JSON"},
        BrokenCase{"not_an_object", R"([1, 2])", true, "", "", "JSON object"},
        BrokenCase{"unknown_format", R"({"format": 9, "objects": []})", true, "", "", "format version"},
        BrokenCase{"number_overflow", R"({"objects": [{"name": "A", "position": [1e999, 0]}]})", true, "", "",
                   "not valid JSON"},
        BrokenCase{"int_out_of_range",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Count": 101}]}]})",
                   false, "A", "TestProbe.Count", "out of range"},
        BrokenCase{"int_huge",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Count": 18446744073709551615}]}]})",
                   false, "A", "TestProbe.Count", "out of range"},
        BrokenCase{"float_too_big_for_float",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Speed": 1e300}]}]})",
                   false, "A", "TestProbe.Speed", "out of range"},
        BrokenCase{"position_too_far", R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "position": [1e30, 0]}]})",
                   false, "A", "position", "out of range"},
        BrokenCase{"unknown_component",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "NoSuchThing"}]}]})", false,
                   "A", "NoSuchThing", "unknown component type"},
        BrokenCase{"wrong_field_type",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Flag": "yes"}]}]})",
                   false, "A", "TestProbe.Flag", "true or false"},
        BrokenCase{"fraction_for_int",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Count": 1.5}]}]})",
                   false, "A", "TestProbe.Count", "whole number"},
        BrokenCase{"dangling_reference",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Target": "Nowhere"}]}]})",
                   false, "A", "TestProbe.Target", "dangling reference"},
        BrokenCase{"reference_without_component",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Peer": "Ok"}]}]})",
                   false, "A", "TestProbe.Peer", "no component"},
        BrokenCase{"missing_prefab", R"({"objects": [)" OK_OBJECT R"(, {"prefab": "NoSuchPrefab"}]})", false, "",
                   "prefab", "missing prefab"},
        BrokenCase{"unsafe_prefab_name", R"({"objects": [)" OK_OBJECT R"(, {"prefab": "../../etc/passwd"}]})", false, "",
                   "prefab", "not a valid prefab name"},
        BrokenCase{"prefab_contains_itself", R"({"objects": [)" OK_OBJECT R"(, {"prefab": "Loop"}]})", false,
                   "Loop/Loop/Loop/Loop/Loop/Loop/Loop/Loop", "prefab", "nested too deep"},
        BrokenCase{"int_list_huge",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "components": [{"type": "TestProbe", "Counts": [1, 1e300]}]}]})",
                   false, "A", "TestProbe.Counts", "out of range"},
        BrokenCase{"unknown_layer", R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "layer": "Lava"}]})", false, "A",
                   "layer", "unknown layer"},
        BrokenCase{"misspelt_object_key",
                   R"({"objects": [)" OK_OBJECT R"(, {"name": "A", "childern": [{"name": "B"}]}]})", false, "A",
                   "childern", "unknown key"},
        BrokenCase{"misspelt_override_key",
                   R"({"objects": [)" OK_OBJECT R"(, {"prefab": "Cart", "overrides": {"Wheel": {"postion": [1, 0]}}}]})",
                   false, "Cart/Wheel", "postion", "unknown key"},
        BrokenCase{"deep_nesting", kDeepFormat.c_str(), true, "", "", "nested deeper"},
        BrokenCase{"huge_value_quoted_short", kLongLayer.c_str(), false, "A", "layer", "LLL..."}),
    testsupport::NameByLabel());


TEST_F(SceneLoaderTest, RuntimePrefabInstanceGetsHooksWithCompleteFields) {
    GameObject& parent = engine.ActiveScene().CreateObject("Parent");
    LoadReport report;
    GameObject* cart = SceneLoader::InstantiatePrefab(engine.ActiveScene(), "Cart", &parent, report);
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(report.issues.empty());
    EXPECT_EQ(cart->Parent(), &parent);
    auto* probe = cart->GetComponent<TestProbe>();
    // The engine's active scene is already live, so Awake has run by the time the call returns,
    // with neither GoLive nor a frame in between.
    EXPECT_EQ(probe->Awakened, 1);
    EXPECT_EQ(probe->Target, cart->FindChild("Wheel"));
}

TEST_F(SceneLoaderTest, InstantiateCopiesComponentsAndRemapsInnerReferences) {
    LoadReport report;
    GameObject* cart = SceneLoader::InstantiatePrefab(engine.ActiveScene(), "Cart", nullptr, report);
    ASSERT_NE(cart, nullptr);
    GameObject& copy = engine.ActiveScene().Instantiate(*cart);
    auto* p = copy.GetComponent<TestProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->Speed, 2.5f);
    EXPECT_EQ(p->Target, copy.FindChild("Wheel")) << "points at the copy's wheel, not the original's";
    EXPECT_EQ(p->Peer, copy.FindChild("Wheel")->GetComponent<TestProbe>());
    // The counter is not a declared field, so it is not copied from the original, which also
    // stands at 1. The copy starts at 0 and its own Awake brings it to 1, not 2.
    EXPECT_EQ(p->Awakened, 1);
}

TEST_F(SceneLoaderTest, DeferredLoadsRunInOrderAndKeptObjectsSurvive) {
    engine.SetSceneSource(SceneLoader::MakeSource());
    // The position in this list is the build index, counted from 0, so LoadScene(1) below asks for
    // "Other".
    engine.SetBuildList({"Small", "Other"});
    ASSERT_TRUE(engine.LoadSceneNow("Small"));
    GameObject& keeper = engine.ActiveScene().CreateObject("Keeper");
    engine.DontDestroyOnLoad(keeper);
    GameObject* oldGround = engine.ActiveScene().Find("Ground");
    // Drops the labels left by the immediate load above, so those that follow belong to the two
    // queued loads.
    TestProbe::awakeLabels.clear();
    engine.LoadScene("Small");
    engine.LoadScene(1);
    // The old pointer is good for this comparison only, since the coming frame replaces the scene
    // that owns the object.
    EXPECT_EQ(engine.ActiveScene().Find("Ground"), oldGround) << "nothing happens before the frame ends";
    EXPECT_TRUE(TestProbe::awakeLabels.empty());
    // Both queued requests are carried out within this one frame: "Small" is loaded and woken
    // again, then replaced by "Other".
    engine.Frame(0.02f);
    ASSERT_FALSE(TestProbe::awakeLabels.empty());
    EXPECT_EQ(TestProbe::awakeLabels.front(), "地面") << "the first request is carried out first";
    EXPECT_EQ(TestProbe::awakeLabels.back(), "other") << "and the second after it";
    EXPECT_EQ(engine.ActiveScene().Name(), "Other");
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 1);
    // Comparing addresses shows that the very same object was carried over and not a copy of it.
    EXPECT_EQ(engine.Find("Keeper"), &keeper) << "kept across both loads";
    EXPECT_FALSE(engine.LoadSceneNow("Missing")) << "a missing scene is reported, the present one stays";
    EXPECT_EQ(engine.ActiveScene().Name(), "Other");
}

TEST_F(SceneLoaderTest, DeeplyNestedObjectsAreAnIssueNotACrash) {
    std::string text = R"({"objects": [)";
    // Deeper than the object tree is built, within the nesting any outside JSON may have
    // (beyond that the whole file is refused: see the deep_nesting case).
    const int levels = 400;
    // Each level opens an object and an array, so 400 levels nest 800 deep in JSON, or 802 with
    // the outer pair. Raising the count therefore uses up the parser's limit twice as fast as it
    // deepens the object tree.
    for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    text += "]}";
    LoadReport report;
    std::unique_ptr<Scene> scene = SceneLoader::LoadSceneText("Deep", text, "deep.json", report);
    ASSERT_NE(scene, nullptr) << "the shallow part still loads";
    ASSERT_FALSE(report.issues.empty());
    // The wording tells this issue from the parser's "nested deeper", which would have refused the
    // whole file.
    EXPECT_NE(report.issues.front().message.find("nested too deep"), std::string::npos);
}
