// The whole front end played headless through the real scenes with injected taps: first
// start, consent, a world unlocked by a reward video, level 1-1 solved by its replay, the next
// level, back to the level menu, then a restart on the same preference file.
#include "GameSession.h"
#include "PrefsSandbox.h"
#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/input/InputScript.h"
#include "engine/io/ContentPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTime.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using gametest::Session;

TEST(MenuLoopTest, FirstStartToSecondLevelAndBackThenRestartKeepsEverything) {
    leveltest::PrefsSandbox prefs;
    std::string levelOneTime;
    {
        Session game;
        ASSERT_TRUE(game.started);
        ASSERT_EQ(game.Scene(), "MenuMain");
        auto* host = dynamic_cast<engine::DesktopHost*>(engine::HostBridge::GetHost());
        ASSERT_NE(host, nullptr);

        // First start: the consent form waits 0.3 s, then holds the menu until confirmed.
        game.Run(12);
        EXPECT_FALSE(game.Active("ConsentForm/CanvConsent")) << "not before 0.3 s";
        game.Run(12);
        ASSERT_TRUE(game.Active("ConsentForm/CanvConsent"));
        game.Tap("BtnPlay");
        EXPECT_EQ(game.Scene(), "MenuMain") << "play waits for the consent";
        game.Tap("BtnPlayGame");
        EXPECT_FALSE(game.Active("ConsentForm/CanvConsent"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentIsSet", 0), 1);

        // Music off: the toggle goes on and the switch is stored.
        EXPECT_FALSE(game.Find("Canvas/TglMusic")->GetComponent<engine::Toggle>()->isOn);
        game.Tap("TglMusic");
        EXPECT_TRUE(game.Find("Canvas/TglMusic")->GetComponent<engine::Toggle>()->isOn);
        EXPECT_FALSE(game.Active("Canvas/TglMusic/MusicImage"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicOn", 1), 0);

        game.Tap("BtnPlay");
        ASSERT_EQ(game.Scene(), "MenuWorlds");

        // Mode 6 is behind a reward video; a refused video leaves it locked.
        game.Tap("LockWorld6");
        EXPECT_TRUE(game.Active("Canvas/Worlds/BtnWorld6/LockWorld6"));
        host->SetAnswerRewards(true);
        game.Tap("LockWorld6");
        EXPECT_FALSE(game.Active("Canvas/Worlds/BtnWorld6/LockWorld6")) << "the reward opened mode 6";
        EXPECT_TRUE(game.Active("Canvas/Worlds/BtnWorld7/LockWorld7"));
        host->SetAnswerRewards(false);

        game.Tap("BtnWorld1");
        ASSERT_EQ(game.Scene(), "MenuLevels");
        EXPECT_TRUE(game.Open(1));
        EXPECT_FALSE(game.Open(2));
        game.Tap("BtnLevel2");
        EXPECT_EQ(game.Scene(), "MenuLevels") << "a locked level does not open";
        game.Tap("BtnLevel1");
        ASSERT_EQ(game.Scene(), "1-1");

        engine::InputScript replay;
        std::string error;
        ASSERT_TRUE(replay.LoadFile(engine::ContentPaths::Root() + "/replays/1-1.txt", error)) << error;
        ASSERT_TRUE(game.PlayUntilWon(replay, 2 * 60 * 60)) << "the replay did not reach the goal";
        game.Run(10);
        EXPECT_TRUE(game.Active("TouchManager/DlgGoalBGImg"));
        const float best = game::LevelRecords::BestTime(1, 1);
        ASSERT_GT(best, 0.0f);
        levelOneTime = game::LevelTime::ToTimeString(best);

        game.Tap("DlgGoalBtnNext");
        ASSERT_EQ(game.Scene(), "1-2");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelNumber", 0), 2);
        game.Tap("BtnBack");
        ASSERT_EQ(game.Scene(), "MenuWorlds");
        game.Tap("BtnWorld1");
        ASSERT_EQ(game.Scene(), "MenuLevels");
        EXPECT_EQ(game.TextOf("Canvas/Levels/BtnLevel1/TxtTime"), levelOneTime);
        EXPECT_TRUE(game.Open(2));
        EXPECT_FALSE(game.Open(3));
        EXPECT_EQ(game.TextOf("Canvas/TotalPlate/TxtTotalTime"), "总时间: " + levelOneTime);

        game.Tap("BtnBack");
        ASSERT_EQ(game.Scene(), "MenuWorlds");
        game.Tap("BtnBack");
        ASSERT_EQ(game.Scene(), "MenuMain");
        game.Tap("BtnQuit");
        EXPECT_TRUE(game.engine.QuitRequested());
    }
    // The process ends: the store goes to disk and is read again by the next start.
    engine::PlayerPrefs::Shutdown();
    {
        Session game;
        ASSERT_TRUE(game.started);
        game.Run(40);
        EXPECT_FALSE(game.Active("ConsentForm/CanvConsent")) << "the consent was kept";
        EXPECT_TRUE(game.Find("Canvas/TglMusic")->GetComponent<engine::Toggle>()->isOn) << "music stays off";
        EXPECT_FALSE(game.Active("Canvas/TglMusic/MusicImage"));
        game.Tap("BtnPlay");
        ASSERT_EQ(game.Scene(), "MenuWorlds");
        EXPECT_FALSE(game.Active("Canvas/Worlds/BtnWorld6/LockWorld6")) << "mode 6 stays unlocked";
        EXPECT_TRUE(game.Active("Canvas/Worlds/BtnWorld7/LockWorld7"));
        game.Tap("BtnWorld1");
        ASSERT_EQ(game.Scene(), "MenuLevels");
        EXPECT_EQ(game.TextOf("Canvas/Levels/BtnLevel1/TxtTime"), levelOneTime);
        EXPECT_TRUE(game.Open(2));
        EXPECT_FALSE(game.Open(3));
    }
}
