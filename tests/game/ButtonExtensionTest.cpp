// Press gestures on a widget: long press, its end, single and double click, timed on the game
// clock.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/framework/ButtonExtension.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

// An eighth of a second is exact in binary, so a second is exactly eight frames.
constexpr float kFrame = 0.125f;

/// What the pointer does, one frame at a time.
enum class Act { Down, Frame, Release, ReleaseOutside, Leave };

// A script of pointer acts, followed by how often each of the four listeners should have been
// called by its end.
struct GestureCase {
    const char* label;
    bool once;  // responseOnceByPress
    std::vector<std::pair<Act, int>> script;  // act, repeated n times
    int press, pressEnd, click, doubleClick;
};
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.label; }

class GestureTest : public uitest::UiFixture {
protected:
    // Each listener only counts its calls, so a gesture that fires twice is caught as surely as
    // one that never fires. The lambdas capture the fixture, whose counters they raise.
    GestureTest() {
        engine::GameObject& widget = MakeRect(MakeCanvas(), "Btn", {0.5f, 0.5f}, {}, {100, 100});
        gestures = widget.AddComponent<ButtonExtension>();
        gestures->AddListener(ButtonExtension::Gesture::Press, [this] { ++press; });
        gestures->AddListener(ButtonExtension::Gesture::PressEnd, [this] { ++pressEnd; });
        gestures->AddListener(ButtonExtension::Gesture::Click, [this] { ++click; });
        gestures->AddListener(ButtonExtension::Gesture::DoubleClick, [this] { ++doubleClick; });
    }
    void Do(Act act, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Left at its defaults: the tests tell gestures apart by the order and timing of the
            // calls, not by position.
            const engine::PointerEventData at{};
            switch (act) {
                case Act::Down: gestures->OnPointerDown(at); break;
                // The only act that moves the clock. The others take no time, so a hold or a gap
                // lasts exactly as many eighths of a second as there are frames in between.
                case Act::Frame: engine.Frame(kFrame); break;
                // A release on the widget is an up followed by a click. ReleaseOutside sends the
                // up alone, which is why it must not count as a click.
                case Act::Release:
                    gestures->OnPointerUp(at);
                    gestures->OnPointerClick(at);
                    break;
                case Act::ReleaseOutside: gestures->OnPointerUp(at); break;
                case Act::Leave: gestures->OnPointerExit(at); break;
            }
        }
    }
    ButtonExtension* gestures = nullptr;
    int press = 0, pressEnd = 0, click = 0, doubleClick = 0;
};

class GestureTableTest : public GestureTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTableTest, FiresTheGesturesOfThePointersActs) {
    const GestureCase& c = GetParam();
    gestures->responseOnceByPress = c.once;
    for (const auto& [act, times] : c.script) Do(act, times);
    EXPECT_EQ(press, c.press);
    EXPECT_EQ(pressEnd, c.pressEnd);
    EXPECT_EQ(click, c.click);
    EXPECT_EQ(doubleClick, c.doubleClick);
}

using enum Act;
// Eight frames make exactly 1.0 s, which is not yet a long press, so twelve frames fire on frames
// 9 to 12: four times, or once with responseOnceByPress. Clicks one frame apart (0.125 s) pair up,
// while five frames (0.625 s) exceed the half-second interval and give two clicks. The closing run
// of eight frames outlasts that interval, so a pending click is settled before the counts are
// read.
INSTANTIATE_TEST_SUITE_P(
    Table, GestureTableTest,
    ::testing::Values(
        GestureCase{"held one second is not yet a long press", false, {{Down, 1}, {Frame, 8}}, 0, 0, 0, 0},
        GestureCase{"held 1.5 s fires every frame after the first second", false, {{Down, 1}, {Frame, 12}}, 4, 0, 0, 0},
        GestureCase{"held 1.5 s once per hold", true, {{Down, 1}, {Frame, 12}}, 1, 0, 0, 0},
        GestureCase{"long press then release: one end, no click", false,
                    {{Down, 1}, {Frame, 12}, {Release, 1}, {Frame, 8}}, 4, 1, 0, 0},
        GestureCase{"long press once then release: one end, no click", true,
                    {{Down, 1}, {Frame, 12}, {Release, 1}, {Frame, 8}}, 1, 1, 0, 0},
        GestureCase{"one click", false, {{Down, 1}, {Frame, 1}, {Release, 1}, {Frame, 8}}, 0, 0, 1, 0},
        GestureCase{"two quick clicks", false,
                    {{Down, 1}, {Release, 1}, {Frame, 1}, {Down, 1}, {Release, 1}, {Frame, 8}}, 0, 0, 0, 1},
        GestureCase{"three quick clicks are one double click", false,
                    {{Down, 1}, {Release, 1}, {Frame, 1}, {Down, 1}, {Release, 1}, {Frame, 1}, {Down, 1},
                     {Release, 1}, {Frame, 8}},
                    0, 0, 0, 1},
        GestureCase{"two clicks further apart are two clicks", false,
                    {{Down, 1}, {Release, 1}, {Frame, 5}, {Down, 1}, {Release, 1}, {Frame, 8}}, 0, 0, 2, 0},
        GestureCase{"released off the element is no click", false,
                    {{Down, 1}, {Frame, 1}, {Leave, 1}, {ReleaseOutside, 1}, {Frame, 8}}, 0, 0, 0, 0},
        GestureCase{"dragged off before the long press: no end", false,
                    {{Down, 1}, {Frame, 4}, {Leave, 1}, {Frame, 12}}, 0, 0, 0, 0},
        GestureCase{"dragged off after the long press: its end", false,
                    {{Down, 1}, {Frame, 12}, {Leave, 1}, {Frame, 2}}, 4, 1, 0, 0}),
    testsupport::NameByLabel());

TEST_F(GestureTest, ClickFiresAtTheEndOfTheDoubleClickIntervalNotAtOnce) {
    Do(Act::Down);
    Do(Act::Release);
    Do(Act::Frame, 3);
    EXPECT_EQ(click, 0) << "three eighths of a second";
    // The fourth frame brings the wait to exactly 0.5 s, and that is enough. The long press
    // differs: at exactly 1.0 s it has not fired yet.
    Do(Act::Frame);
    EXPECT_EQ(click, 1) << "half a second";
    // Count and timer are both back at zero, so the next press starts a new sequence instead of
    // being paired with this click.
    EXPECT_EQ(gestures->clickTimes, 0);
    EXPECT_FLOAT_EQ(gestures->clickIntervalTime, 0.0f);
}

TEST_F(GestureTest, GesturesFollowTheScaledClock) {
    // Each frame now adds 0.0625 s of game time: sixteen reach exactly 1.0 s, still no long press,
    // and the seventeenth passes it.
    engine.GetTime().SetTimeScale(0.5f);
    Do(Act::Down);
    Do(Act::Frame, 16);
    EXPECT_EQ(press, 0) << "two wall seconds are one second of game time";
    Do(Act::Frame);
    EXPECT_EQ(press, 1);
}

TEST_F(GestureTest, LongPressAndItsEndAreLogged) {
    testsupport::LogCapture log;
    Do(Act::Down);
    // Nine frames are 1.125 s, the first frame past the threshold. A tenth would fire the press
    // again, as it repeats while held.
    Do(Act::Frame, 9);
    Do(Act::Release);
    Do(Act::Frame);
    EXPECT_EQ(log.Count("按下"), 1);
    EXPECT_EQ(log.Count("抬起"), 1);
}

TEST_F(GestureTest, FingerOnTheWidgetReachesItThroughThePointerPath) {
    engine.GetInput().SetScreenSize({1280, 720});
    // The event names its target, which has to match the widget made in the constructor. It is
    // only queued here and reaches the widget during the next frame.
    engine.GetInput().QueuePointer({engine::PointerEvent::Type::Down, 0, {}, "Btn"});
    Do(Act::Frame);
    EXPECT_TRUE(gestures->isDown);
    engine.GetInput().QueuePointer({engine::PointerEvent::Type::Up, 0, {}, "Btn"});
    // The first of these frames delivers the release; the rest let the half-second wait for a
    // second click run out.
    Do(Act::Frame, 5);
    EXPECT_EQ(click, 1);
}

}  // namespace
