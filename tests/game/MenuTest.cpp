// The menus as the player meets them: the real menu scenes loaded with prepared progress.
#include "PrefsSandbox.h"
#include "app/Bootstrap.h"
#include "app/LevelRunner.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelMenu.h"
#include "engine/ui/Toggle.h"
#include "game/menus/UIManagerLevelsC.h"
#include "game/menus/UIManagerMainC.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::LevelMenu;

namespace {

// A headless engine with the game's content, in a preferences sandbox of its own.
class MenuScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment, so the dummy one
        // applies only where none was chosen.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app::Bootstrap::Configure(engine, app::BootOptions{});
    }
    template <class T>
    T* Menu() {
        // The manager is looked up by name in whatever scene is loaded, so this works only after
        // LoadSceneNow. With no MenuManager the result is null, which callers assert on before
        // they use the menu's fields.
        engine::GameObject* manager = engine.Find("MenuManager");
        return manager ? manager->GetComponent<T>() : nullptr;
    }
    // Takes the full path from the scene's root. A wrong path throws with its name in the message,
    // so the test fails there instead of going on with a null object.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine.ActiveScene().FindPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    // Declared before the engine on purpose: members are built in order and destroyed in reverse,
    // so the engine starts on the emptied preferences and is gone before the sandbox deletes its
    // file.
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
};

// The expected number of open levels is the highest passed plus one, capped by the buttons there
// are: 4 passed gives 5 open, but 12 passed of 12 gives 12. With nothing stored, level 1 alone is
// open.
struct LockCase {
    const char* label;
    int world;
    int highestPassed;  // -1: nothing stored
    size_t buttons;     // buttons the menu keeps
    int open;           // levels open
};
// Googletest finds this overload by argument lookup and prints the label in failure messages
// instead of the struct's raw bytes.
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.label; }

// WithParamInterface adds the parameter to the shared fixture, so the same MenuScene serves both
// the table tests and the plain TEST_F cases.
class LevelMenuLockTest : public MenuScene, public ::testing::WithParamInterface<LockCase> {};

}  // namespace

TEST_P(LevelMenuLockTest, OpensExactlyTheLevelsUpToOnePastTheHighestPassed) {
    const LockCase& c = GetParam();
    engine::PlayerPrefs::SetInt("WorldNumber", c.world);
    // For -1 the key stays absent, so the case exercises the menu's own default and not a stored
    // number.
    if (c.highestPassed >= 0) engine::PlayerPrefs::SetInt("HighestLevelPassedWorld" + std::to_string(c.world), c.highestPassed);
    // The preferences must be written before this call. No frame runs between the load and the
    // checks below, so loading alone has to fill in the menu.
    ASSERT_TRUE(engine.LoadSceneNow("MenuLevels"));
    auto* menu = Menu<game::UIManagerLevelsC>();
    ASSERT_NE(menu, nullptr);

    EXPECT_EQ(menu->WorldNumber, c.world);
    EXPECT_EQ(Object("Canvas/TxtWorldNumber").GetComponent<engine::Text>()->text, "模式 " + std::to_string(c.world));
    // A fatal check, because the loop below indexes the list up to this size.
    ASSERT_EQ(menu->ListOfLevelBtns.size(), c.buttons);
    EXPECT_EQ(menu->ListOfLevelBestTimes.size(), c.buttons);
    EXPECT_EQ(Object("Canvas/Levels/BtnLevel12").ActiveSelf(), c.buttons == 12) << "world 5 hides its twelfth button";
    for (size_t i = 0; i < c.buttons; ++i) {
        engine::Button& b = *menu->ListOfLevelBtns[i];
        // The index counts from 0 and levels from 1: with 5 open, indices 0 to 4 pass, which are
        // levels 1 to 5.
        const bool open = static_cast<int>(i) < c.open;
        // The checks depend on the order of a button's children in the scene: the first carries an
        // image and the second the time text. Both are disabled on a locked level, while the
        // button itself stays visible at half opacity.
        const auto& kids = b.gameObject().Children();
        EXPECT_EQ(b.interactable, open) << "level " << i + 1;
        EXPECT_FLOAT_EQ(b.gameObject().GetComponent<engine::Image>()->color.a, open ? 1.0f : 0.5f) << "level " << i + 1;
        EXPECT_EQ(kids[0]->GetComponent<engine::Image>()->Enabled(), open) << "level " << i + 1;
        engine::Text* time = kids[1]->GetComponent<engine::Text>();
        EXPECT_EQ(time->Enabled(), open) << "level " << i + 1;
        // Only an open level's text is compared. No best time is stored in these cases, so it must
        // read as zero.
        if (open) {
            EXPECT_EQ(time->text, "0:00:0");
        }
    }
    EXPECT_EQ(Object("Canvas/TotalPlate/TxtTotalTime").GetComponent<engine::Text>()->text, "总时间: 0:00:0");
}

INSTANTIATE_TEST_SUITE_P(Table, LevelMenuLockTest,
                         ::testing::Values(LockCase{"FreshInstall", 1, -1, 12, 1},
                                           LockCase{"World3PassedFour", 3, 4, 12, 5},
                                           LockCase{"World5HasEleven", 5, 10, 11, 11},
                                           LockCase{"AllPassed", 9, 12, 12, 12}),
                         testsupport::NameByLabel());

// Best times are in seconds, and index 0 belongs to level 1. A list shorter than twelve leaves the
// remaining levels without a stored time, and those add nothing to the total.
struct TimeCase {
    const char* label;
    std::vector<float> bestTimes;  // levels 1, 2, ... of world 2
    std::string firstTime;
    std::string total;
};
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.label; }

class LevelMenuTimeTest : public MenuScene, public ::testing::WithParamInterface<TimeCase> {};

// The minutes:seconds:tenths text carries a tenths remainder that rounds up to ten into the
// seconds: 59.97 s shows 1:00:0, never the impossible 0:59:10.
TEST_P(LevelMenuTimeTest, ShowsBestTimesAndTheirTotal) {
    const TimeCase& c = GetParam();
    engine::PlayerPrefs::SetInt("WorldNumber", 2);
    // Passing level 12 opens the whole world, so no time is held back by a lock.
    engine::PlayerPrefs::SetInt("HighestLevelPassedWorld2", 12);
    for (size_t i = 0; i < c.bestTimes.size(); ++i)
        engine::PlayerPrefs::SetFloat("BestTimeWorld2Level" + std::to_string(i + 1), c.bestTimes[i]);
    ASSERT_TRUE(engine.LoadSceneNow("MenuLevels"));
    auto* menu = Menu<game::UIManagerLevelsC>();
    ASSERT_NE(menu, nullptr);
    // The same time is read from the button and from the static helper, then the total from the
    // method and from the plate, so the text on screen cannot drift from the functions behind it.
    EXPECT_EQ(menu->ListOfLevelBtns[0]->gameObject().Children()[1]->GetComponent<engine::Text>()->text, c.firstTime);
    EXPECT_EQ(LevelMenu::GetBestTimeString(2, 1), c.firstTime);
    EXPECT_EQ(menu->GetTotalTimeDigitsString(), c.total);
    EXPECT_EQ(Object("Canvas/TotalPlate/TxtTotalTime").GetComponent<engine::Text>()->text, "总时间: " + c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelMenuTimeTest,
    ::testing::Values(TimeCase{"Tenths", {83.4f}, "1:23:4", "1:23:4"},
                      TimeCase{"RemainderRoundsIntoTheSeconds", {59.97f}, "1:00:0", "1:00:0"},
                      TimeCase{"WholeMinute", {60.0f}, "1:00:0", "1:00:0"},
                      TimeCase{"TwelveTimesFourHundred", std::vector<float>(12, 400.0f), "6:40:0", "80:00:0"},
                      TimeCase{"SumOfTenths", {12.3f, 20.1f, 7.7f}, "0:12:3", "0:40:1"}),
    testsupport::NameByLabel());

struct MusicCase {
    const char* label;
    int stored;  // -1: nothing stored
    bool musicOn;
};
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.label; }

class MainMenuMusicTest : public MenuScene, public ::testing::WithParamInterface<MusicCase> {};

// The current menu takes only an exact 1 as on; the toggle on means music off.
TEST_P(MainMenuMusicTest, ShowsTheStoredSwitchAndStoresTheFlip) {
    const MusicCase& c = GetParam();
    // An absent key must count as music on, which the first-start case checks by leaving it out.
    if (c.stored >= 0) engine::PlayerPrefs::SetInt("MusicOn", c.stored);
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    engine.Frame(0.02f);  // the switch is applied before the menu's first frame
    auto* toggle = Object("Canvas/TglMusic").GetComponent<engine::Toggle>();
    EXPECT_EQ(toggle->isOn, !c.musicOn);
    EXPECT_EQ(Object("Canvas/TglMusic/MusicImage").ActiveSelf(), c.musicOn);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("MusicOn"), c.stored >= 0) << "reading writes nothing";

    // The toggle stands at the opposite of musicOn, so passing musicOn flips it. With music on it
    // goes from false to true, 0 is stored and the image disappears.
    Menu<game::UIManagerMainC>()->TglMusic->SetIsOn(c.musicOn);  // the player's flip
    // The default of -1 differs from both valid values, so a flip that stored nothing would fail
    // here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MusicOn", -1), c.musicOn ? 0 : 1);
    EXPECT_EQ(Object("Canvas/TglMusic/MusicImage").ActiveSelf(), !c.musicOn);
}

INSTANTIATE_TEST_SUITE_P(Table, MainMenuMusicTest,
                         ::testing::Values(MusicCase{"FirstStart", -1, true}, MusicCase{"On", 1, true},
                                           MusicCase{"Off", 0, false}, MusicCase{"OddValueIsOff", 2, false}),
                         testsupport::NameByLabel());

// The consent form is opened through the options dialog, then the other buttons are called
// directly while it is visible.
TEST_F(MenuScene, PlayOptionsAndCreditsWaitForAnOpenConsentFormQuitDoesNot) {
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    auto* menu = Menu<game::UIManagerMainC>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->consent2, nullptr) << "the advert settings form is placed";
    menu->BtnOptions();
    ASSERT_TRUE(menu->DlgOptions->ActiveSelf());
    menu->BtnOptionsAdsSettings();
    EXPECT_TRUE(menu->consent2->isVisible);
    menu->BtnOptionsClose();
    menu->BtnCredits();
    menu->BtnPlay();
    // A load requested by BtnPlay would be carried out during a frame, so one is run before the
    // scene name is compared.
    engine.Frame(0.02f);
    EXPECT_EQ(engine.ActiveScene().Name(), "MenuMain");
    EXPECT_FALSE(menu->DlgCredits->ActiveSelf());
    menu->BtnQuit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MenuScene, PickingALevelStoresItAndLoadsItsSceneKeepingTheWorld) {
    // With level 6 passed, level 7 is the last open one, so the pick is a permitted one.
    engine::PlayerPrefs::SetInt("WorldNumber", 3);
    engine::PlayerPrefs::SetInt("HighestLevelPassedWorld3", 6);
    ASSERT_TRUE(engine.LoadSceneNow("MenuLevels"));
    // Capture has to begin before the pick, since the scene name is looked for in the messages
    // that the load produces.
    testsupport::LogCapture log;
    Menu<game::UIManagerLevelsC>()->BtnLevel(7);
    engine.Frame(0.02f);  // scene 3-7 is not shipped: the engine logs the load and stays
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelNumber", 0), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WorldNumber", 0), 3);
    EXPECT_TRUE(log.Contains("3-7")) << "no load of 3-7 was asked for";
}

TEST(MenuMusicStartTest, PlaysOnFirstStartWhateverTheOrderOfTheMenuAndTheJukebox) {
    leveltest::PrefsSandbox prefs;  // a fresh install: music on
    bool playing = false;
    app::LevelRunner::Options options;
    options.scene = "MenuMain";
    options.frames = 5;
    // The jukebox is examined inside the callback, while the runner's engine is at hand. Only a
    // bool leaves it, so nothing here relies on the engine after Run returns.
    options.atEnd = [&](engine::Engine& e) {
        engine::GameObject* jukebox = e.Find("Jukebox");
        auto* music = jukebox ? jukebox->GetComponentInChildren<engine::MusicSource>() : nullptr;
        // A missing jukebox or music source also counts as silence, so the test fails rather than
        // dereferencing null.
        playing = music && music->IsPlaying();
    };
    ASSERT_TRUE(app::LevelRunner::Run(options).loaded);
    EXPECT_TRUE(playing) << "the toggle says music on, so the menu must not be silent";
}
