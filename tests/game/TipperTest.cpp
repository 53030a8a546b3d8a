// The big truck's bed tips its load out: stones carried in the bed stay in it while the bed is
// down, and slide off behind the truck once the bed is raised and the truck pulls away.
#include "app/LevelRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Level 1-3 loads two stones into the big truck; the script then drives it clear of the dock.
constexpr const char* kLoadAndDriveClear =
    "10 down 0 @BtnRight\n240 up 0\n300 down 1 @BtnBigTruck\n304 up 1\n310 down 0 @BtnRight\n400 up 0\n";

struct TipCase {
    std::string label;
    std::string then;  // what the player does next
    bool stonesStayInTheBed;
};
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.label; }

const TipCase kCases[] = {
    {"a bed left down keeps its load", "820 down 0 @BtnRight\n900 up 0\n", true},
    {"a raised bed tips its load off behind", "500 key t down\n800 key t up\n820 down 0 @BtnRight\n900 up 0\n", false},
};

class TipperTest : public ::testing::TestWithParam<TipCase> {};

}  // namespace

TEST_P(TipperTest, TheLoadLeavesTheBedOnlyWhenTipped) {
    leveltest::PrefsSandbox prefs;
    const TipCase& c = GetParam();
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(std::string(kLoadAndDriveClear) + c.then, error)) << error;
    app::LevelRunner::Options options;
    options.scene = "1-3";
    options.frames = 1000;
    options.script = &script;
    options.atEnd = [&](engine::Engine& engine) {
        engine::GameObject* body = engine.ActiveScene().FindPath("BigTruck/Body");
        ASSERT_NE(body, nullptr);
        const float bedBack = body->transform.Position().x - 2.5f;  // the chassis is 5 long
        for (const char* name : {"Stone1", "Stone2"}) {
            engine::GameObject* stone = engine.ActiveScene().Find(name);
            ASSERT_NE(stone, nullptr) << name;
            const engine::Vec2 at = stone->transform.Position();
            if (c.stonesStayInTheBed) {
                EXPECT_GT(at.x, bedBack) << name << " fell out of the bed";
                EXPECT_GT(at.y, 1.2f) << name << " is not up in the bed";
            } else {
                EXPECT_LT(at.x, bedBack) << name << " is still over the bed";
                EXPECT_LT(at.y, 0.8f) << name << " is not on the ground";
            }
        }
    };
    ASSERT_TRUE(app::LevelRunner::Run(options).loaded);
}

INSTANTIATE_TEST_SUITE_P(Table, TipperTest, ::testing::ValuesIn(kCases), testsupport::NameByLabel());
