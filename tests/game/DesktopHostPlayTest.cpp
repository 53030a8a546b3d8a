// The desktop stand-in for the phone's host, as a player meets it: the options dialog's panels
// get their answers from the settings file, and a reward video says what it is doing.
#include "GameSession.h"
#include "PrefsSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/ScreenNotice.h"

#include <gtest/gtest.h>

namespace {

using gametest::Session;

// Runs a whole game session against the desktop host and checks what the player sees after a tap.
// The preferences sandbox is declared before the session, so it is built first and outlives it:
// whatever the session stores lands inside the sandbox.
class DesktopHostPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Consent is stored before the scene loads, so the menu does not start in its first-start
        // consent state.
        game::GamePrefs::SetInt("ConsentIsSet", 1);
        game.engine.LoadSceneNow("MenuMain");
        game.Run(2);
    }
    bool NoteShown() {
        // The existence check comes first, so the instance is asked for its panel only once there
        // is one.
        return game::ScreenNotice::InstanceExists() && game::ScreenNotice::Instance()->Panel->ActiveSelf();
    }

    leveltest::PrefsSandbox prefs;
    Session game;
};

}  // namespace

TEST_F(DesktopHostPlayTest, TheOptionsDialogShowsTheMailAndNoDeadPanels) {
    game.Tap("BtnOptions");
    game.Run(3);
    ASSERT_TRUE(game.Active("Canvas/DlgOptions"));
    EXPECT_EQ(game.TextOf("Canvas/DlgOptions/Panel/EmailPanel/EmailNum"), "客服邮箱：support@sitecrew-games.com");
    for (const char* panel : {"MoreGamePanel", "PolicyPanel", "ZhuxiaoPanel"})
        EXPECT_FALSE(game.Active(std::string("Canvas/DlgOptions/Panel/") + panel))
            << panel << " has no page on the desktop and would be a dead button";
}

TEST_F(DesktopHostPlayTest, ARewardVideoWithRewardsOffSaysSoOnTheScreen) {
    auto* host = dynamic_cast<engine::DesktopHost*>(engine::HostBridge::GetHost());
    ASSERT_NE(host, nullptr);
    // Rewards are switched off before the tap, so the video cannot earn the unlock; the lock must
    // still be active at the end.
    host->SetAnswerRewards(false);
    game.Tap("BtnPlay");
    ASSERT_EQ(game.Scene(), "MenuWorlds");
    game.Tap("LockWorld6");
    EXPECT_TRUE(NoteShown()) << "the press gave no feedback";
    EXPECT_TRUE(game.log.Contains("answerRewards"));
    EXPECT_TRUE(game.Active("Canvas/Worlds/BtnWorld6/LockWorld6"));
}
