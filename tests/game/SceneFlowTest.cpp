// A level that cannot be loaded never strands the player: from every way into a level, the
// loading screen goes, a note says so and the player is back on the menu they came from.
#include "GameSession.h"
#include "PrefsSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/io/SceneLoader.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/ScreenNotice.h"
#include "game/level/LapTimeManagerScript.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using gametest::Session;

// 1-5 cannot be read in these tests, whichever level files ship; the way there is through 1-4.
constexpr const char* kMissingLevel = "1-5";
constexpr const char* kMissingAfter = "1-4";

// Every scene loads as shipped except `missing`, which reads like an absent file.
void MakeUnreadable(engine::Engine& engine, const std::string& missing) {
    engine.SetSceneSource([shipped = engine::SceneLoader::MakeSource(), missing](const std::string& name,
                                                                               std::string& error) {
        if (name != missing) return shipped(name, error);
        error = "no scene file " + name;
        return std::unique_ptr<engine::Scene>();
    });
}

struct LoadPathCase {
    const char* label;
    /// The menu the player starts from.
    const char* menu;
    /// Gets from that menu to a load of a missing level.
    std::function<void(Session&)> tryMissingLevel;
};
void PrintTo(const LoadPathCase& c, std::ostream* os) { *os << c.label; }

void ThroughLevelOneFour(Session& game, const std::string& levelButton) {
    game.Tap(levelButton);
    ASSERT_EQ(game.Scene(), kMissingAfter);
}

const LoadPathCase kLoadPaths[] = {
    {"LevelButtonOfTheCurrentMenu", "MenuLevels", [](Session& game) { game.Tap("BtnLevel5"); }},
    {"LevelButtonOfAnEarlierMenu", "MenuWorld1", [](Session& game) { game.Tap("BtnLevel5"); }},
    {"GoalDialogNext", "MenuLevels",
     [](Session& game) {
         ThroughLevelOneFour(game, "BtnLevel4");
         game.engine.Find("LapTimeManager")->GetComponent<game::LapTimeManagerScript>()->CompleteLevel();
         game.Run(2);
         game.Tap("DlgGoalBtnNext");
     }},
    {"LevelSkipReward", "MenuLevels",
     [](Session& game) {
         ThroughLevelOneFour(game, "BtnLevel4");
         // The reward of a video the game asked for: the desktop host answers it at once.
         auto* host = dynamic_cast<engine::DesktopHost*>(engine::HostBridge::GetHost());
         ASSERT_NE(host, nullptr);
         host->SetAnswerRewards(true);
         game.Tap("btnRate");
         host->SetAnswerRewards(false);
         game.Run(3);
     }},
};

class SceneFlowTest : public ::testing::TestWithParam<LoadPathCase> {};

TEST_P(SceneFlowTest, AMissingLevelLeavesThePlayerOnTheirMenuWithANote) {
    leveltest::PrefsSandbox prefs;
    game::GamePrefs::SetInt("HighestLevelPassedWorld1", 11);
    game::GamePrefs::SetInt("WorldNumber", 1);
    Session game;
    MakeUnreadable(game.engine, kMissingLevel);
    ASSERT_TRUE(game.engine.LoadSceneNow(GetParam().menu));
    game.Run(2);
    GetParam().tryMissingLevel(game);
    game.Run(3);
    EXPECT_EQ(game.Scene(), GetParam().menu);
    EXPECT_FALSE(game.LoadingScreenShown());
    EXPECT_TRUE(game.log.Contains("Notice: 该关卡暂时无法进入。"));
    ASSERT_TRUE(game::ScreenNotice::InstanceExists());
    EXPECT_TRUE(game::ScreenNotice::Instance()->Panel->ActiveSelf()) << "the note is on the screen";
    game.Tap("BtnBack");
    EXPECT_NE(game.Scene(), GetParam().menu) << "the menu still works";
}

INSTANTIATE_TEST_SUITE_P(LoadPaths, SceneFlowTest, ::testing::ValuesIn(kLoadPaths), testsupport::NameByLabel());

TEST(SceneFlowOnItsOwnTest, AFailedWayBackStaysWhereItIs) {
    leveltest::PrefsSandbox prefs;
    Session game;
    ASSERT_TRUE(game.engine.LoadSceneNow("MenuMain"));
    game.engine.LoadScene("NoSuchMenu");
    game.Run(2);
    EXPECT_EQ(game.Scene(), "MenuMain");
    EXPECT_FALSE(game.LoadingScreenShown());
}

}  // namespace
