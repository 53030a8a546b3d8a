// Widgets, anchored layout, phone-style finger routing, scene bindings and drawing.
#include "UiTestSupport.h"

#include "engine/io/SceneLoader.h"
#include "tests/support/LogCapture.h"
#include "engine/render/Painter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

using namespace engine;
using testsupport::LogCapture;
using uitest::UiFixture;

namespace {

/// Counts the presses of a button.
struct Presses {
    // The counters add up over the whole test and are not reset between presses. Watch stores this
    // in the button's callbacks, so the object must stay at its address for as long as the button
    // can fire.
    int down = 0, up = 0, click = 0;
    void Watch(Button& b) {
        b.AddOnDown([this] { ++down; });
        b.AddOnUp([this] { ++up; });
        b.AddOnClick([this] { ++click; });
    }
};

}  // namespace

// --- Layout and hit-testing ---

struct ScreenCase {
    // The expected centres are screen pixels with y pointing down, while anchored positions have y
    // pointing up. The scale is height / 720. At 1920 x 1080 it is 1.5, so the slot at (80, -40)
    // lands on (120, 60), and the corner button at (-70, 60) from the bottom right lands on (1920
    // - 105, 1080 - 90) = (1815, 990).
    Vec2 screen;
    Vec2 slotCentre;   // a car-button slot: anchored top-left at (80, -40)
    Vec2 cornerCentre;  // a 100 x 80 button 20 px in from the bottom-right corner
};

TEST_F(UiFixture, AnchoredWidgetsHitAtEveryScreenSize) {
    const ScreenCase cases[] = {
        {{1280, 720}, {80, 40}, {1210, 660}},
        {{1920, 1080}, {120, 60}, {1815, 990}},
        {{2400, 1080}, {120, 60}, {2295, 990}},  // a wide phone: more reference pixels across
        {{1024, 768}, {85.333f, 42.667f}, {949.333f, 704}},
        {{640, 360}, {40, 20}, {605, 330}},
    };
    // The widgets are made once and the screen is resized under them, so a position kept from an
    // earlier size would fail the next case.
    GameObject& canvas = MakeCanvas();
    Button& slot = MakeButton(canvas, "BtnTruck", {0, 1}, {80, -40}, {120, 60});
    Button& corner = MakeButton(canvas, "BtnRight", {1, 0}, {-70, 60}, {100, 80});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        engine.GetInput().SetScreenSize(c.screen);
        const float s = c.screen.y / 720.0f;
        EXPECT_EQ(ui->PickAt(c.slotCentre), &slot.gameObject());
        // The slot is 120 x 60, so its half size is 60 x 30 reference pixels. 59 and 29 fall just
        // inside, 61 just outside; s turns them into screen pixels.
        EXPECT_EQ(ui->PickAt(c.slotCentre + Vec2{59 * s, 29 * s}), &slot.gameObject());
        EXPECT_EQ(ui->PickAt(c.slotCentre + Vec2{61 * s, 0}), nullptr);
        EXPECT_EQ(ui->PickAt(c.cornerCentre), &corner.gameObject());
        // The corner button is 80 high, so 41 reference pixels below its centre is one past its
        // edge.
        EXPECT_EQ(ui->PickAt(c.cornerCentre + Vec2{0, 41 * s}), nullptr);
        const std::optional<Vec2> centre = ui->WidgetCentre("Canvas/BtnRight");
        // Stops here when the path finds no widget, as the optional is dereferenced next.
        ASSERT_TRUE(centre);
        EXPECT_NEAR(centre->x, c.cornerCentre.x, 0.01f);
        EXPECT_NEAR(centre->y, c.cornerCentre.y, 0.01f);
    }
}

TEST_F(UiFixture, StretchedAndNestedRectsFollowTheirParents) {
    engine.GetInput().SetScreenSize({1920, 1080});  // scale 1.5, 1280 x 720 reference
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeRect(canvas, "Panel", {0, 0}, {}, {});
    auto* rt = panel.GetComponent<RectTransform>();
    // With the anchors at opposite corners of the parent, sizeDelta is added to the parent's size
    // instead of being the size: 1280 - 40 = 1240 and 720 - 40 = 680.
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-40, -40};  // 20 px in from every edge
    GameObject& child = MakeRect(panel, "Child", {1, 1}, {-50, -25}, {100, 50});  // inside the top-right corner
    // In screen pixels: inset 20 * 1.5 = 30, width 1240 * 1.5 = 1860, height 680 * 1.5 = 1020.
    const UiRect p = RectTransform::ScreenRectOf(panel, {1920, 1080});
    EXPECT_FLOAT_EQ(p.x, 30);
    EXPECT_FLOAT_EQ(p.y, 30);
    EXPECT_FLOAT_EQ(p.w, 1860);
    EXPECT_FLOAT_EQ(p.h, 1020);
    // The child hangs from the panel's top-right corner, not the screen's. The panel's right edge
    // is 30 + 1860 = 1890, and the child's centre lies half its own size in from that corner, so
    // the two rects share their right and top edges.
    const UiRect c = RectTransform::ScreenRectOf(child, {1920, 1080});
    EXPECT_FLOAT_EQ(c.x, 1890 - 150);
    EXPECT_FLOAT_EQ(c.y, 30);
    EXPECT_FLOAT_EQ(c.w, 150);
    EXPECT_FLOAT_EQ(c.h, 75);
}

TEST_F(UiFixture, TopmostWidgetTakesTheFinger) {
    // The steps below build on one another: each check depends on what the earlier ones added, hid
    // or switched off, so their order matters.
    GameObject& low = MakeCanvas("Hud", 0);
    GameObject& high = MakeCanvas("Dialog", 5);  // made later, drawn over Hud by its order
    GameObject& under = MakeCanvas("Background", -1);
    // On the 1280 x 720 screen Back covers x 440 to 840 and y 160 to 560, First covers x 540 to
    // 740, and Second, shifted by 50, covers x 590 to 790. So x = 560 hits First but not Second,
    // while the centre lies in all three.
    Button& back = MakeButton(under, "Back", {0.5f, 0.5f}, {}, {400, 400});
    Button& first = MakeButton(low, "First", {0.5f, 0.5f}, {}, {200, 200});
    Button& second = MakeButton(low, "Second", {0.5f, 0.5f}, {50, 0}, {200, 200});
    const Vec2 centre{640, 360}, leftPart{560, 360}, rightPart{730, 360};
    EXPECT_EQ(ui->PickAt(centre), &second.gameObject()) << "the later sibling is drawn over the earlier one";
    EXPECT_EQ(ui->PickAt(leftPart), &first.gameObject());

    // A label on a button passes the finger to the button.
    GameObject& label = scene().CreateObject("Label", &first.gameObject());
    label.AddComponent<Text>()->text = "Go";
    EXPECT_EQ(ui->PickAt(leftPart), &first.gameObject());

    Button& top = MakeButton(high, "Top", {0.5f, 0.5f}, {}, {60, 60});
    EXPECT_EQ(ui->PickAt(centre), &top.gameObject()) << "higher sortingOrder first";
    top.gameObject().SetActive(false);
    EXPECT_EQ(ui->PickAt(centre), &second.gameObject()) << "inactive widgets take no fingers";

    // Switching off interaction does not take the widget out of hit-testing, so First stays out of
    // reach until raycastTarget goes off as well.
    second.interactable = false;
    EXPECT_EQ(ui->PickAt(centre), nullptr) << "a non-interactable button blocks what lies under it";
    second.gameObject().GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(ui->PickAt(centre), &first.gameObject()) << "without a raycast target it lets fingers through";

    MakeRect(high, "Panel", {0.5f, 0.5f}, {}, {300, 300});  // a plain image blocks too
    EXPECT_EQ(ui->PickAt(centre), nullptr);
    // The panel covers y 210 to 510 and First y 260 to 460, so y = 180 is above both but still
    // inside Back, which starts at 160.
    EXPECT_EQ(ui->PickAt({640, 180}), &back.gameObject());
    EXPECT_EQ(ui->PickAt({5, 5}), nullptr);
}

// --- Fingers ---

TEST_F(UiFixture, TwoFingersHoldTwoButtonsIndependently) {
    GameObject& canvas = MakeCanvas();
    Button& left = MakeButton(canvas, "BtnLeft", {0, 0}, {100, 100}, {150, 150});
    Button& right = MakeButton(canvas, "BtnRight", {1, 0}, {-100, 100}, {150, 150});
    Presses l, r;
    l.Watch(left);
    r.Watch(right);
    // Anchored 100 px in from the bottom corners, the buttons are centred at y = 720 - 100 = 620,
    // with x = 100 and 1280 - 100 = 1180.
    Down(0, {100, 620});
    Down(1, {1180, 620});
    // Finger events are queued by Down, Move and Up and take effect in Frame, so button state is
    // checked after it.
    Frame();
    EXPECT_TRUE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed());
    EXPECT_EQ(ui->Holder(1), &right.gameObject());

    Up(0, {100, 620});
    Frame();
    EXPECT_FALSE(left.IsPressed());
    EXPECT_TRUE(right.IsPressed()) << "the other finger still holds its button";
    EXPECT_EQ(l.up, 1);
    EXPECT_EQ(l.click, 1);
    EXPECT_EQ(r.up, 0);
    // Frames without any finger event must not end a hold.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(right.IsPressed());
    Up(1, {1180, 620});
    Frame();
    EXPECT_FALSE(right.IsPressed());
    EXPECT_EQ(r.down, 1);
    EXPECT_EQ(r.up, 1);
}

TEST_F(UiFixture, FingerSlidingOffStillReleasesItsButtonWithoutAClick) {
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Btn", {0.5f, 0.5f}, {}, {100, 100});
    Button& other = MakeButton(canvas, "Other", {0.5f, 0.5f}, {300, 0}, {100, 100});
    Presses p, o;
    p.Watch(button);
    o.Watch(other);
    // Finger 3 goes down with no fingers 0 to 2 present: an id is a key, not a count of touches.
    Down(3, {640, 360});
    Frame();
    // Btn covers x 590 to 690 and Other x 890 to 990, so 940 is well inside the second button.
    Move(3, {940, 360});  // slides onto the other button
    Frame();
    EXPECT_TRUE(button.IsPressed()) << "the finger stays with the widget it went down on";
    EXPECT_FALSE(other.IsPressed());
    Up(3, {940, 360});
    Frame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(p.down, 1);
    EXPECT_EQ(p.up, 1);
    // The release reaches the button that was pressed, but a click also needs the finger to be
    // over that button at that moment.
    EXPECT_EQ(p.click, 0);
    EXPECT_EQ(o.down + o.up + o.click, 0);

    // Sliding off and back on before the release is a click again.
    Down(3, {640, 360});
    // The whole gesture is handled within one frame and in queued order. The last position, x =
    // 650, is back inside Btn, and only where the finger ends counts, not that it left on the way.
    Move(3, {940, 360});
    Move(3, {650, 360});
    Up(3, {650, 360});
    Frame();
    EXPECT_EQ(p.click, 1);
}

TEST_F(UiFixture, SecondDownForAHeldFingerReleasesTheFirstWidget) {
    // Input drops a repeated down, so the router is driven directly, as a platform layer that
    // lost an up would drive it.
    GameObject& canvas = MakeCanvas();
    Button& first = MakeButton(canvas, "First", {0.5f, 0.5f}, {-200, 0}, {100, 100});
    Button& second = MakeButton(canvas, "Second", {0.5f, 0.5f}, {200, 0}, {100, 100});
    Presses f, s;
    f.Watch(first);
    s.Watch(second);
    // This router is separate from the one behind ui, so holders are asked of router here and no
    // Frame is needed: Route acts at once.
    PointerRouter router;
    // The router is given two questions to ask: pick finds the widget under a new finger, and over
    // tells whether a finger is still on the widget it holds, which decides between a click and a
    // plain release.
    const auto pick = [this](Vec2 p) { return ui->PickAt(p); };
    const auto over = [](const GameObject& o, Vec2 p) {
        return RectTransform::ScreenRectOf(o, {1280, 720}).Contains(p);
    };
    // Each event carries finger id 2, so a second Down always meets the hold left by the first.
    // The empty name means the position decides the target.
    const auto route = [&](PointerEvent::Type type, Vec2 at) { router.Route({type, 2, at, ""}, pick, over); };
    route(PointerEvent::Type::Down, {440, 360});
    ASSERT_TRUE(first.IsPressed());
    route(PointerEvent::Type::Down, {840, 360});  // the up of finger 2 was lost
    EXPECT_FALSE(first.IsPressed()) << "the first widget gets its up before the finger moves on";
    EXPECT_EQ(f.up, 1);
    EXPECT_EQ(f.click, 0) << "a lost up is no click";
    EXPECT_TRUE(second.IsPressed());
    EXPECT_EQ(router.Holder(2), &second.gameObject());
    route(PointerEvent::Type::Up, {840, 360});
    EXPECT_EQ(s.up, 1);
    EXPECT_EQ(s.click, 1);
    EXPECT_EQ(f.up, 1) << "the first widget hears nothing more";

    // Twice on the same widget: released once and pressed anew; the last up releases it.
    route(PointerEvent::Type::Down, {440, 360});
    route(PointerEvent::Type::Down, {440, 360});
    // Three downs so far: one at the start and two just now. The ups are two: one from the lost
    // release and one forced by the repeated down. The button is therefore pressed, with one up
    // still to come.
    EXPECT_EQ(f.down, 3);
    EXPECT_EQ(f.up, 2);
    EXPECT_TRUE(first.IsPressed());
    route(PointerEvent::Type::Up, {440, 360});
    EXPECT_EQ(f.up, 3);
    // Only the real Up clicks; the two forced releases did not.
    EXPECT_EQ(f.click, 1);
    EXPECT_FALSE(first.IsPressed());

    // A second down on empty screen still lets the first widget go.
    route(PointerEvent::Type::Down, {440, 360});
    // Nothing is picked at (5, 5), so the old hold ends and no new one begins.
    route(PointerEvent::Type::Down, {5, 5});
    EXPECT_FALSE(first.IsPressed());
    EXPECT_EQ(router.Holder(2), nullptr);
}

TEST_F(UiFixture, ButtonHeldByTwoFingersReleasesWithTheLast) {
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "Btn", {0.5f, 0.5f}, {}, {200, 200});
    Presses p;
    p.Watch(button);
    // Both fingers lie inside the button, which covers x 540 to 740.
    Down(0, {600, 360});
    Down(1, {680, 360});
    Frame();
    Up(0, {600, 360});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    // The second finger joins the press that is already there and fires no new down. Likewise, the
    // first finger to leave fires no up, so listeners see one press for both fingers.
    EXPECT_EQ(p.down, 1);
    EXPECT_EQ(p.up, 0);
    Up(1, {680, 360});
    Frame();
    EXPECT_EQ(p.up, 1);
    EXPECT_EQ(p.click, 1);
}

TEST_F(UiFixture, HeldButtonDeactivatedOrDestroyedIsReleasedSafely) {
    GameObject& canvas = MakeCanvas();
    Button& hidden = MakeButton(canvas, "Hidden", {0.5f, 0.5f}, {-200, 0}, {100, 100});
    Button& doomed = MakeButton(canvas, "Doomed", {0.5f, 0.5f}, {200, 0}, {100, 100});
    Presses h;
    h.Watch(hidden);
    Down(0, {440, 360});
    Down(1, {840, 360});
    Frame();
    // Both widgets vanish while a finger is on them, and a frame passes before the fingers lift.
    // The later ups must therefore cope with a holder that is inactive or gone.
    hidden.gameObject().SetActive(false);
    GameObject::Destroy(doomed.gameObject());
    Frame();
    Up(0, {440, 360});
    Up(1, {840, 360});
    Frame();
    EXPECT_EQ(h.up, 1) << "a press is always paired with its release";
    EXPECT_EQ(h.click, 0);
    EXPECT_FALSE(hidden.IsPressed());
    // The destroyed button is checked through the router's holder, because the reference doomed
    // must not be used after the object is destroyed.
    EXPECT_EQ(ui->Holder(1), nullptr);
}

TEST_F(UiFixture, ReplayEventsNameWidgets) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeRect(canvas, "Panel", {1, 0}, {-200, 200}, {400, 400});
    panel.GetComponent<Image>()->raycastTarget = false;
    Button& button = MakeButton(panel, "BtnRight", {0.5f, 0.5f}, {}, {100, 100});
    Presses p;
    p.Watch(button);
    // A screen size other than the default shows that named events do not depend on recorded
    // coordinates; the positions sent below are left at {}.
    engine.GetInput().SetScreenSize({1920, 1080});
    engine.GetInput().QueuePointer({PointerEvent::Type::Down, 0, {}, "BtnRight"});
    Frame();
    EXPECT_TRUE(button.IsPressed());
    // The press used the bare name and the release uses the full path. Both resolve to the same
    // button, so the pair makes a click.
    engine.GetInput().QueuePointer({PointerEvent::Type::Up, 0, {}, "Canvas/Panel/BtnRight"});
    Frame();
    EXPECT_EQ(p.click, 1);
    LogCapture log;
    engine.GetInput().QueuePointer({PointerEvent::Type::Down, 0, {}, "NoSuchButton"});
    Frame();
    EXPECT_TRUE(log.Contains("NoSuchButton"));
    // The unknown name is logged and presses nothing, so the count stays at the one earlier press.
    EXPECT_EQ(p.down, 1);
}

// --- Scene bindings ---

namespace {

// Target of the scene bindings: it records the calls it gets. Hit takes no argument and Add takes
// an int, which covers both kinds of method a binding can name.
class Receiver : public Component {
public:
    int hits = 0;
    std::vector<int> values;
    void Hit() { ++hits; }
    void Add(int v) { values.push_back(v); }
    // The strings given here are what the bindings in the scene text look up, so they must match
    // the names written there.
    static void Declare(TypeBuilder<Receiver>& t) { t.Method("Hit", &Receiver::Hit).Method("Add", &Receiver::Add); }
};

// A binding reads ObjectPath:Method[:int]. Target carries two receivers, one of them disabled, and
// Inner is inactive, to show that neither state stops a call. The onClick list mixes two good
// bindings with four broken ones: no such object, no such method, no method given, and an argument
// that is not a number. BtnPlay sits at the screen centre and Sound 300 px to its right, which
// gives the finger positions used in the tests.
const char* kBoundScene = R"({
  "objects": [
    {"name": "Target", "components": [{"type": "UiTestReceiver"}, {"type": "UiTestReceiver", "enabled": false}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
       "children": [
        {"name": "Inner", "active": false, "components": [{"type": "UiTestReceiver"}]},
        {"name": "BtnPlay", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 100]},
          {"type": "Image", "color": "#3366ccff"},
          {"type": "Button", "onDown": ["Target:Add:7"], "onUp": ["Canvas/Panel/Inner:Hit"],
           "onClick": ["Target:Hit", "Target:Add", "Ghost:Hit", "Target:Fly", "Target", "Target:Add:x"]}]},
        {"name": "Sound", "components": [
          {"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [80, 80]},
          {"type": "Image"},
          {"type": "Toggle", "isOn": true, "checkmark": "Canvas/Panel/Sound/Tick", "onValueChanged": ["Target:Add"]}],
         "children": [{"name": "Tick", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}
      ]}
    ]}
  ]
})";

class BindingTest : public UiFixture {
protected:
    void SetUp() override {
        // The component registry is shared by the whole process while SetUp runs for each test, so
        // the type is registered once.
        static bool registered = false;
        if (!registered) ComponentRegistry::Instance().Register<Receiver>("UiTestReceiver");
        registered = true;
        // The loader's issues are joined into error, one to a line, for the engine to report.
        engine.SetSceneSource([](const std::string& name, std::string& error) {
            LoadReport report;
            auto s = SceneLoader::LoadSceneText(name, kBoundScene, "bound.json", report);
            for (const auto& i : report.issues) error += i.ToString() + "\n";
            return s;
        });
        ASSERT_TRUE(engine.LoadSceneNow("Bound"));
        targets = scene().Find("Target")->GetComponents<Receiver>();
        // The tests index and loop over targets, so a wrong count ends the test here. The pointers
        // belong to the loaded scene and must not be used once another scene replaces it.
        ASSERT_EQ(targets.size(), 2u);
    }
    std::vector<Receiver*> targets;
};

}  // namespace

TEST_F(BindingTest, SceneBindingsCallMethodsWithTheirArguments) {
    // Capturing starts after SetUp has loaded the scene, so the messages checked below come from
    // firing the bindings, not from loading them.
    LogCapture log;
    Down(0, {640, 360});
    Frame();
    for (Receiver* r : targets) EXPECT_EQ(r->values, std::vector<int>{7}) << "disabled components are called too";
    Up(0, {640, 360});
    Frame();
    for (Receiver* r : targets) {
        EXPECT_EQ(r->hits, 1);
        // The 7 came from onDown. The click adds 0, because "Target:Add" names an int method
        // without giving an argument. The four broken bindings add nothing and do not undo the
        // good ones.
        EXPECT_EQ(r->values, (std::vector<int>{7, 0}));
    }
    EXPECT_EQ(scene().FindPath("Canvas/Panel/Inner")->GetComponent<Receiver>()->hits, 1)
        << "an inactive object found by path receives its binding";
    EXPECT_TRUE(log.Contains("Canvas/Panel/BtnPlay onClick: binding \"Ghost:Hit\": no object \"Ghost\""));
    EXPECT_TRUE(log.Contains("has no method \"Fly\""));
    EXPECT_TRUE(log.Contains("\"Target\" is not ObjectPath:Method[:int]"));
    EXPECT_TRUE(log.Contains("\"Target:Add:x\" has an argument that is not an int"));
}

TEST_F(BindingTest, ToggleFlipsAndReportsOneOrZero) {
    GameObject* sound = scene().FindPath("Canvas/Panel/Sound");
    GameObject* tick = scene().FindPath("Canvas/Panel/Sound/Tick");
    Toggle* toggle = sound->GetComponent<Toggle>();
    ASSERT_TRUE(toggle && tick);
    EXPECT_TRUE(tick->ActiveSelf()) << "the checkmark shows the loaded state";
    std::vector<bool> seen;
    toggle->AddOnValueChanged([&](bool on) { seen.push_back(on); });
    // The toggle is anchored 300 px right of the centre: 640 + 300 = 940.
    const Vec2 at{940, 360};
    for (int i = 0; i < 2; ++i) {
        Down(0, at);
        Up(0, at);
        Frame();
    }
    // The toggle starts on, so the first tap turns it off and passes 0 to Add, and the second
    // turns it on and passes 1. The C++ listener gets the same changes as bools.
    EXPECT_EQ(targets[0]->values, (std::vector<int>{0, 1}));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(toggle->isOn);
    // The second argument turns off notification; the checkmark is still updated.
    toggle->SetIsOn(false, false);
    EXPECT_FALSE(tick->ActiveSelf());
    EXPECT_EQ(seen.size(), 2u) << "a silent set calls nobody";
    toggle->interactable = false;
    Down(0, at);
    Up(0, at);
    Frame();
    // It was off before this tap, so a toggle that ignored interactable would now be on.
    EXPECT_FALSE(toggle->isOn);
}

TEST_F(BindingTest, ButtonsOfferingOnlyHiddenMethodsAreHiddenWhenTheyWake) {
    // The browser cannot quit: its buttons are hidden, others (and mixed ones) stay.
    struct Reset {
        // The hidden-method list is static, so it outlives this test. Clearing it in a destructor
        // also covers an early return from a failed ASSERT.
        ~Reset() { Button::HideWhenBoundTo({}); }
    } reset;
    // Must come before the scene is loaded, since buttons compare their bindings with the list
    // when they wake.
    Button::HideWhenBoundTo({"Hit"});
    // Replaces the source set in SetUp, so the next load builds this scene instead of the bound
    // one.
    engine.SetSceneSource([](const std::string& name, std::string& error) {
        LoadReport report;
        auto s = SceneLoader::LoadSceneText(name, R"({"objects": [
          {"name": "Target", "components": [{"type": "UiTestReceiver"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Only", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": ["Target:Hit"]}]},
            {"name": "WithArg", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": ["Target:Hit:3"]}]},
            {"name": "Mixed", "components": [{"type": "RectTransform"},
                                              {"type": "Button", "onClick": ["Target:Hit", "Target:Add"]}]},
            {"name": "Other", "components": [{"type": "RectTransform"}, {"type": "Button", "onClick": ["Target:Add"]}]},
            {"name": "Unbound", "components": [{"type": "RectTransform"}, {"type": "Button"}]}
          ]}]})", "hidden.json", report);
        for (const auto& i : report.issues) error += i.ToString() + "\n";
        return s;
    });
    ASSERT_TRUE(engine.LoadSceneNow("Hidden"));
    EXPECT_FALSE(scene().FindPath("Canvas/Only")->ActiveSelf());
    // The method name alone is compared: Hit:3 counts as Hit despite its argument.
    EXPECT_FALSE(scene().FindPath("Canvas/WithArg")->ActiveSelf());
    // One binding outside the list is enough to keep a button.
    EXPECT_TRUE(scene().FindPath("Canvas/Mixed")->ActiveSelf());
    EXPECT_TRUE(scene().FindPath("Canvas/Other")->ActiveSelf());
    // A button with no bindings offers no hidden method either, so it must not be treated as if
    // its whole list were hidden.
    EXPECT_TRUE(scene().FindPath("Canvas/Unbound")->ActiveSelf());
}

// --- Drawing ---

namespace {

/// A software renderer on a surface: drawing with no display.
struct Canvas2D {
    Canvas2D(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // This background colour is the reference for the check that nothing was drawn beside the
        // arrow.
        SDL_SetRenderDrawColor(renderer, 235, 235, 225, 255);
        SDL_RenderClear(renderer);
    }
    ~Canvas2D() {
        // The renderer draws into the surface, so it is destroyed before the surface is freed.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Color At(int x, int y) const {
        // The pitch is in bytes and a pixel takes 4, so pitch / 4 is the row length in pixels.
        // With a pitch of 3840, the pixel (5, 2) is at index 2 * 960 + 5 = 1925.
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace

TEST_F(UiFixture, DrawsButtonsPressedDarkerAndChineseText) {
    const int w = 960, h = 540;
    // A height of 540 gives a scale of 540 / 720 = 0.75 for the sizes below.
    engine.GetInput().SetScreenSize({float(w), float(h)});
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "BtnRight", {1, 0}, {-140, 90}, {200, 110});
    button.gameObject().GetComponent<Image>()->color = {0.2f, 0.5f, 0.9f, 1};
    GameObject& label = scene().CreateObject("Label", &button.gameObject());
    Text* caption = label.AddComponent<Text>();
    caption->text = "开始";
    caption->fontSize = 40;
    caption->alignment = "MiddleCenter";
    GameObject& dialog = MakeRect(canvas, "Dialog", {0.5f, 0.5f}, {-80, 60}, {560, 300});
    dialog.GetComponent<Image>()->color = {1, 1, 1, 0.95f};
    GameObject& body = MakeRect(dialog, "Body", {0.5f, 0.5f}, {}, {500, 240});
    // The image is made clear so that the dialog's white shows behind the text.
    body.GetComponent<Image>()->color = Color::Clear();
    Text* text = body.AddComponent<Text>();
    text->text = "把所有的<color=#cc2222>箱子</color>都运到卡车上，然后开到终点。小心别让货物掉下来！";
    text->richText = true;
    text->fontSize = 34;
    text->color = {0.1f, 0.1f, 0.1f, 1};
    text->alignment = "MiddleCenter";
    Toggle* toggle = MakeRect(canvas, "Music", {0, 1}, {80, -80}, {70, 70}).AddComponent<Toggle>();
    toggle->isOn = true;
    GameObject& arrow = MakeRect(canvas, "Arrow", {1, 1}, {-100, -80}, {120, 120});
    arrow.GetComponent<Image>()->picture = "ArrowIcon";  // white, tinted by the colour
    arrow.GetComponent<Image>()->color = {1, 0.8f, 0.2f, 1};

    Canvas2D target(w, h);
    Painter painter(target.renderer);
    const UiRect r = RectTransform::ScreenRectOf(button.gameObject(), {float(w), float(h)});
    // A point 6 px in from the button's top-left corner is clear of the centred caption, so it
    // shows the plain button colour.
    const int px = int(r.x + 6), py = int(r.y + 6);
    ui->Draw(painter, {float(w), float(h)});
    SDL_RenderPresent(target.renderer);
    const SDL_Color up = target.At(px, py);
    // 0.9 * 255 is about 230 and 0.2 * 255 is 51; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(up.b, 230, 2);
    EXPECT_NEAR(up.r, 51, 2);
    // The 30 visible characters at size 34 come to about 1020 px, more than the 500 px of the
    // body, so the text must wrap.
    EXPECT_GT(text->LineCount(), 1);
    const Vec2 arrowCentre = RectTransform::ScreenRectOf(arrow, {float(w), float(h)}).Centre();
    const SDL_Color tip = target.At(int(arrowCentre.x), int(arrowCentre.y));
    // The arrow's tint times 255: 1 gives 255, 0.8 gives 204 and 0.2 gives 51.
    EXPECT_NEAR(tip.r, 255, 2);
    EXPECT_NEAR(tip.g, 204, 2);
    EXPECT_NEAR(tip.b, 51, 2);
    // The arrow's rect is 120 * 0.75 = 90 px high, so 40 px above its centre is still inside it. A
    // filled rect would show the tint's red of 255 there, not the background's 235.
    const SDL_Color beside = target.At(int(arrowCentre.x), int(arrowCentre.y - 40));  // above the shaft
    EXPECT_NEAR(beside.r, 235, 2) << "the picture, not the rect, is drawn";
    // Without a font no text textures are expected, so the cache is checked only when there is
    // one.
    if (FontLibrary::Instance().HasFont()) {
        EXPECT_GT(ui->TextCache().Size(), 0u);
    }
    // Set SITECREW_UI_PNG_DIR to look at the picture.
    if (const char* dir = std::getenv("SITECREW_UI_PNG_DIR")) {
        EXPECT_EQ(IMG_SavePNG(target.surface, (std::string(dir) + "/ui-canvas.png").c_str()), 0);
    }

    // The frame turns the queued touch into the pressed state before the second draw. The target
    // is not cleared in between; the button is opaque and covers its earlier pixels.
    Down(0, r.Centre());
    Frame();
    ui->Draw(painter, {float(w), float(h)});
    const SDL_Color down = target.At(px, py);
    // Compared with the first sample rather than a fixed colour, so the exact pressed tint may
    // change as long as blue drops by more than 30.
    EXPECT_LT(down.b, up.b - 30) << "the pressed look is darker";
    EXPECT_LT(down.r, up.r);
}
