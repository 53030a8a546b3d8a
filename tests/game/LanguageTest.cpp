// Both languages: every caption of the shipped screens and every task text has its English
// entry, and the options dialog's switch changes the screen at once and for the next start.
#include "GameSession.h"
#include "PrefsSandbox.h"
#include "app/Bootstrap.h"
#include "engine/core/GameObject.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"
#include "game/controls/LevelSetupTable.h"
#include "game/framework/CommonConst.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/JsonDataManager.h"
#include "game/framework/LocalText2.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/vehicles/VehicleTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using gametest::Session;

// The caption itself is the key into the text table. A null result means there is no entry, and
// the tests for null and size come first so that index 1, the English text, is read only when it
// exists. The text at index 0 is not checked.
bool HasBothLanguages(const std::string& key) {
    const std::vector<std::string>* texts = game::Singleton<game::JsonDataManager>::Instance().FindLocalizationText(key, 0);
    return texts && texts->size() >= 2 && !(*texts)[1].empty();
}

// Puts the language back for the tests that follow in this process.
class LanguageTest : public ::testing::Test {
protected:
    // The language index lives in a process-wide singleton, so it would outlast the test. TearDown
    // runs before the prefs member is destroyed, so the reset still happens inside the sandbox.
    void TearDown() override { game::Singleton<game::CommonConst>::Instance().SetLanguageIndex(0); }
    leveltest::PrefsSandbox prefs;
};

}  // namespace

TEST(LanguageTableTest, EveryLocalizedCaptionOfTheShippedScreensHasAnEnglishText) {
    // Scenes are loaded here without a Session or an Engine, so the component types are registered
    // first.
    app::Bootstrap::RegisterComponents();
    for (const std::string& name : app::Bootstrap::SceneNames()) {
        // rfind with position 0 is a prefix test: "MenuMain" passes, while a level such as "2-3"
        // is skipped.
        if (name.rfind("Menu", 0) != 0 && name != "1-1") continue;  // the levels share the HUD of 1-1
        engine::LoadReport report;
        const std::unique_ptr<engine::Scene> scene = engine::SceneLoader::LoadScene(name, report);
        ASSERT_NE(scene, nullptr) << name;
        int localized = 0;
        // A std::function, because the lambda has to call itself by name to walk down the
        // children.
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
            // Counts only objects that carry both components; a LocalText2 without an engine::Text
            // beside it is passed over.
            if (o.GetComponent<game::LocalText2>())
                if (const auto* text = o.GetComponent<engine::Text>()) {
                    ++localized;
                    EXPECT_TRUE(HasBothLanguages(text->text)) << name << ": " << o.Path() << " \"" << text->text << "\"";
                }
            for (engine::GameObject* child : o.Children()) visit(*child);
        };
        for (engine::GameObject* root : scene->Roots()) visit(*root);
        // Guards against an empty pass: a scene in which the walk finds no localized caption would
        // otherwise succeed without checking anything.
        EXPECT_GT(localized, 0) << name << " shows no caption through the text table";
    }
}

TEST(LanguageTableTest, EveryTaskTextAndPromptHasAnEnglishText) {
    // Asks for twelve levels in every world, although world 5 has eleven. An empty task text is
    // skipped, not counted as a missing translation.
    for (int world = 1; world <= 9; ++world)
        for (int level = 1; level <= 12; ++level) {
            const std::string text = game::LevelSetupTable::TaskText(world, level);
            if (!text.empty()) EXPECT_TRUE(HasBothLanguages(text)) << world << "-" << level << ": " << text;
        }
    for (const char* prompt : {game::VehicleTexts::kDriveTruckToTarget, game::VehicleTexts::kDriveTruckPastWreckingBall,
                               game::VehicleTexts::kDriveTruckPastOthers, game::VehicleTexts::kLoadStonesOntoOtherTruck,
                               game::VehicleTexts::kDriveTruckUnderCrane, game::VehicleTexts::kDriveVanToTarget})
        EXPECT_TRUE(HasBothLanguages(prompt)) << prompt;
}

TEST_F(LanguageTest, TheOptionsSwitchChangesTheScreenAtOnceAndIsKept) {
    game::GamePrefs::SetInt("ConsentIsSet", 1);
    {
        // The inner block destroys this session before the next one is built, so the English
        // caption seen later can't be left over from this screen. The prefs sandbox belongs to the
        // fixture and spans both sessions.
        Session game;
        ASSERT_TRUE(game.engine.LoadSceneNow("MenuMain"));
        game.Run(2);
        EXPECT_EQ(game.TextOf("Canvas/BtnPlay/Label"), "开始游戏");
        game.Tap("BtnOptions");
        EXPECT_TRUE(game.Active("Canvas/DlgOptions/Panel/BtnChinese/Mark"));
        game.Tap("BtnEnglish");
        // Read with no scene load after the tap, so the caption already on screen must have been
        // rewritten.
        EXPECT_EQ(game.TextOf("Canvas/BtnPlay/Label"), "Play") << "at once, without a restart";
        EXPECT_EQ(game.TextOf("Canvas/DlgOptions/Panel/TxtHeading"), "Options");
        EXPECT_TRUE(game.Active("Canvas/DlgOptions/Panel/BtnEnglish/Mark"));
        EXPECT_FALSE(game.Active("Canvas/DlgOptions/Panel/BtnChinese/Mark"));
        // The fallback of 0 differs from the expected 1, so a value that was never stored fails
        // the check. The read at the end of the test uses a fallback of 1 for the same reason.
        EXPECT_EQ(game::GamePrefs::GetInt("UILanguage", 0), 1);
    }
    Session game;
    ASSERT_TRUE(game.engine.LoadSceneNow("MenuMain"));
    game.Run(2);
    EXPECT_EQ(game.TextOf("Canvas/BtnPlay/Label"), "Play");
    game.Tap("BtnOptions");
    game.Tap("BtnChinese");
    EXPECT_EQ(game.TextOf("Canvas/BtnPlay/Label"), "开始游戏");
    EXPECT_EQ(game::GamePrefs::GetInt("UILanguage", 1), 0);
}

TEST_F(LanguageTest, ALevelSpeaksEnglishItsTitleTaskAndGoalDialog) {
    // Set before the session is built, so the level comes up in English, which is a different path
    // from switching a screen already shown.
    game::Singleton<game::CommonConst>::Instance().SetLanguageIndex(1);
    Session game;
    ASSERT_TRUE(game.engine.LoadSceneNow("1-1"));
    game.Run(2);
    EXPECT_EQ(game.TextOf("TouchManager/HUDPanel/txtWorldLevel"), "Mode 1 · Level 1");
    EXPECT_EQ(game.TextOf("TouchManager/DlgLevelInfoOneRow/LblLevelInfoOneRow"), "Load the pallet onto the truck.");
    EXPECT_EQ(game.TextOf("TouchManager/HUDPanel/btnRate/Label"), "Skip");
    // Ends the level directly instead of playing it, since only the captions of the goal dialog
    // matter here.
    game.engine.Find("LapTimeManager")->GetComponent<game::LapTimeManagerScript>()->CompleteLevel();
    game.Run(2);
    EXPECT_EQ(game.TextOf("TouchManager/DlgGoalBGImg/DlgGoalLblText"), "Level complete!");
    EXPECT_EQ(game.TextOf("TouchManager/DlgGoalBGImg/DlgGoalBtnNext/Label"), "Next");
}

TEST_F(LanguageTest, AWorldSpaceTextFollowsTheLanguageToo) {
    engine::Engine engine;
    app::Bootstrap::Configure(engine, app::BootOptions{});
    engine::GameObject& sign = engine.ActiveScene().CreateObject("Sign");
    auto* text = sign.AddComponent<engine::WorldText>();
    // The caption is set before LocalText2 is added, because it serves as the key for the lookup.
    text->text = "下一关";
    sign.AddComponent<game::LocalText2>();
    EXPECT_EQ(text->text, "下一关");
    game::Singleton<game::CommonConst>::Instance().SetLanguageIndex(1);
    // No frame runs after the switch, so the change must reach the text within the
    // SetLanguageIndex call.
    EXPECT_EQ(text->text, "Next");
    // The way back needs the original caption, though the text now reads "Next"; the component
    // can't rely on what is currently displayed.
    game::Singleton<game::CommonConst>::Instance().SetLanguageIndex(0);
    EXPECT_EQ(text->text, "下一关");
}
