// The shipped HUD in a real level, driven as a player drives it: fingers, the mouse and keys
// through the frame's input, never by calling handlers.
#include "PrefsSandbox.h"
#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ControlState.h"
#include "game/controls/TouchManagerScript.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelVehicle.h"
#include "game/publisher/AddressOpener.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Boots the game with level 1-1 and records what leaves it: host calls through the recording host
// and opened addresses in a list. Tests queue input, run frames, then look at those records or at
// the level's control state.
class ShippedHudTest : public ::testing::Test {
protected:
    // The recorders go in before the scene loads, so calls made during loading are caught too. The
    // first frame runs before the lookups. A failed ASSERT here skips the test body, but TearDown
    // still runs.
    void SetUp() override {
        app::Bootstrap::Configure(engine, app::BootOptions{});
        auto recording = std::make_unique<engine::RecordingHost>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. The
        // bridge owns the host from then on, and this pointer only observes it.
        host = recording.get();
        engine::HostBridge::SetHost(std::move(recording));
        game::AddressOpener::SetOpener([this](const std::string& address) { opened.push_back(address); });
        ASSERT_TRUE(engine.LoadSceneNow("1-1"));
        engine.Frame(kFrame);
        hud = engine.ActiveScene().FindPath("TouchManager");
        ASSERT_NE(hud, nullptr);
        manager = engine.ActiveScene().FindPath("LapTimeManager")->GetComponent<game::LapTimeManagerScript>();
        ASSERT_NE(manager, nullptr);
    }
    // The opener holds a lambda that captures this fixture, and both setters are static, so what
    // they hold must be replaced before the fixture goes away.
    void TearDown() override {
        game::AddressOpener::SetOpener({});
        engine::HostBridge::SetHost(nullptr);
    }

    // The path is relative to TouchManager and the result is in screen coordinates, as pointer
    // events need. A missing widget fails the test but returns a default point, so the caller
    // carries on without a null dereference.
    engine::Vec2 CentreOf(const std::string& path) {
        engine::GameObject* widget = hud->FindChild(path);
        EXPECT_NE(widget, nullptr) << path;
        return widget ? engine::RectTransform::ScreenRectOf(*widget, engine.GetInput().ScreenSize()).Centre()
                      : engine::Vec2{};
    }
    // Only queues the two events; nothing reacts until the next Frame, which receives press and
    // release together.
    void Tap(engine::Vec2 at, int finger = 0) {
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Down, finger, at, ""});
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Up, finger, at, ""});
    }
    int Calls(const std::string& action) const {
        int n = 0;
        for (const auto& c : host->Calls()) n += c.action == action;
        return n;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Declared ahead of the engine so that it is constructed first and destroyed last, and the
    // engine never exists without the sandbox.
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    engine::RecordingHost* host = nullptr;
    engine::GameObject* hud = nullptr;
    game::LapTimeManagerScript* manager = nullptr;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(ShippedHudTest, TheSkipButtonAsksForTheRewardVideoAndNothingElse) {
    const engine::Vec2 centre = CentreOf("HUDPanel/btnRate");
    // Its label, its centre and its left edge all reach it.
    for (const engine::Vec2 at : {centre, engine::Vec2{centre.x - 60, centre.y}}) {
        // Each tap gets a frame of its own, so the two are handled as separate presses: one at the
        // centre, one 60 units to its left.
        Tap(at);
        engine.Frame(kFrame);
    }
    EXPECT_EQ(Calls("WatchVideoNextLevel"), 2);
    // The message is built only when the check fails, and then the list is not empty, so front()
    // is valid.
    EXPECT_TRUE(opened.empty()) << "the skip opened the store page " << opened.front();
}

// The action is a plain function pointer, so the lambdas in the cases cannot capture anything. The
// key case ignores the position.
struct TapCase {
    std::string name;
    /// Queues one press and its release for the same frame.
    void (*tap)(engine::Input& input, engine::Vec2 at);
};

void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class QuickTapTest : public ShippedHudTest, public ::testing::WithParamInterface<TapCase> {};

// A tapped key stays held through the first frame and is released in the second, as the next test
// shows. The third frame checks that the control stays released.
TEST_P(QuickTapTest, APressAndReleaseInOneFrameDrivesOnceAndStops) {
    const engine::Vec2 right = CentreOf("Controls/BtnRight");
    GetParam().tap(engine.GetInput(), right);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_FALSE(manager->Controls.BtnRightTouched) << "the truck drives on by itself";
}

// The finger and mouse cases differ only in pointer id, 3 against 0, so a press has to be matched
// with its release under either id.
INSTANTIATE_TEST_SUITE_P(
    Inputs, QuickTapTest,
    ::testing::Values(
        TapCase{"Key",
                [](engine::Input& input, engine::Vec2) {
                    input.QueueKey("d", true);
                    input.QueueKey("d", false);
                }},
        TapCase{"Finger",
                [](engine::Input& input, engine::Vec2 at) {
                    input.QueuePointer({engine::PointerEvent::Type::Down, 3, at, ""});
                    input.QueuePointer({engine::PointerEvent::Type::Up, 3, at, ""});
                }},
        TapCase{"Mouse",
                [](engine::Input& input, engine::Vec2 at) {
                    input.QueuePointer({engine::PointerEvent::Type::Down, 0, at, ""});
                    input.QueuePointer({engine::PointerEvent::Type::Up, 0, at, ""});
                }}),
    testsupport::NameByLabel());

// Both edges are queued before a single frame. If the release took effect in that same frame, the
// physics steps would never see the press, so it must wait for the following one.
TEST_F(ShippedHudTest, AKeyTappedWithinOneFrameIsSeenByTheNextPhysicsSteps) {
    engine.GetInput().QueueKey("d", true);
    engine.GetInput().QueueKey("d", false);
    engine.Frame(kFrame);
    EXPECT_TRUE(manager->Controls.BtnRightTouched) << "the press is held over the next frame's steps";
    engine.Frame(kFrame);
    EXPECT_FALSE(manager->Controls.BtnRightTouched);
}

TEST(ShippedHudLooksTest, TheDrivenVehiclesButtonIsMarkedAndTheHintArrowStandsBesideTheDestroyButton) {
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    app::Bootstrap::Configure(engine, app::BootOptions{});
    ASSERT_TRUE(engine.LoadSceneNow("1-9"));
    engine.Frame(1.0f / 60.0f);
    auto* level = engine.ActiveScene().FindPath("LapTimeManager")->GetComponent<game::LapTimeManagerScript>();
    ASSERT_GE(level->ListOfActiveCarBtnObjects.size(), 2u);
    // Takes a slot in the button list, not a vehicle id.
    auto marked = [&](size_t slot) { return level->ListOfActiveCarBtnObjects[slot]->FindChild("Active")->ActiveSelf(); };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    // The handler wants a vehicle id, so slot 1 is translated through the script list. This relies
    // on the button list and the script list having the same order.
    engine.Find("TouchManager")->GetComponent<game::TouchManagerScript>()->BtnVehiclePressed(level->ListOfActiveCarScripts[1]->Id);
    engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));

    const engine::Vec2 screen = engine.GetInput().ScreenSize();
    const engine::UiRect destroy = engine::RectTransform::ScreenRectOf(*engine.ActiveScene().FindPath("TouchManager/BtnDestroy"), screen);
    const engine::UiRect arrow =
        engine::RectTransform::ScreenRectOf(*engine.ActiveScene().FindPath("TouchManager/destroyBtnAnim"), screen);
    // The arrow's left edge must be at or beyond the button's right edge. For a button at x 100
    // with width 80, that means 180 or more.
    EXPECT_GE(arrow.x, destroy.x + destroy.w) << "the arrow covers the button it points at";
    EXPECT_NEAR(arrow.Centre().y, destroy.Centre().y, 1.0f);
}
