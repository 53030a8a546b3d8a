// Presses every button of every screen, in every state a player can reach it in, and checks
// that each press leaves the player on a screen with a way on within a few seconds: a button
// that takes a finger, and no loading screen left over it. Menus, the level HUD with its pause,
// task and result dialogs, and a level whose file is missing (most level buttons of world 1).
#include "GameSession.h"
#include "PrefsSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/GamePrefs.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/publisher/AddressOpener.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using gametest::Session;

// Seconds of frames a press may take to arrive somewhere.
constexpr int kPatienceFrames = 4 * 60;

struct Start {
    const char* label;
    const char* scene;
    /// Brings the fresh scene into the state the crawl starts from.
    std::function<void(Session&)> reach = [](Session&) {};
    /// Stored progress before the scene loads.
    bool consentGiven = true;
};
void PrintTo(const Start& s, std::ostream* os) { *os << s.label; }

game::LapTimeManagerScript& Level(Session& game) {
    return *game.engine.Find("LapTimeManager")->GetComponent<game::LapTimeManagerScript>();
}

void CloseTaskDialog(Session& game) {
    for (const char* rows : {"OneRow", "TwoRow", "ThreeRow", "FourRow"})
        if (engine::GameObject* d = game.Find(std::string("TouchManager/DlgLevelInfo") + rows)) d->SetActive(false);
}

const Start kStarts[] = {
    {"FirstStartConsent", "MenuMain", [](Session& game) { game.Run(30); }, false},
    {"MainMenu", "MenuMain"},
    {"Modes", "MenuWorlds"},
    {"LevelsOfModeOne", "MenuLevels"},
    {"LevelsOfModeFive", "MenuLevels", [](Session&) {}, true},
    {"EarlierModeChooser", "MenuWorldSelect"},
    {"EarlierLevelsOfModeOne", "MenuWorld1"},
    {"EarlierLevelsOfModeThree", "MenuWorld3"},
    {"LevelWithTaskText", "1-1"},
    {"Level", "1-1", CloseTaskDialog},
    {"LevelPaused", "1-1", [](Session& game) { game.Tap("BtnPause"); }},
    {"LevelGoalDialog", "1-3", [](Session& game) { Level(game).CompleteLevel(); game.Run(2); }},
    {"LevelFailDialog", "1-1", [](Session& game) { Level(game).FailLevel(); game.Run(2); }},
    {"LastLevelOfItsModeGoalDialog", "1-12", [](Session& game) { Level(game).CompleteLevel(); game.Run(2); }},
};

class CrawlerTest : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override {
        game::AddressOpener::SetOpener([](const std::string&) {});
    }
    void TearDown() override { game::AddressOpener::SetOpener({}); }

    /// A fresh game in the start state, with progress that opens most of world 1.
    void Begin(Session& game) const {
        game::GamePrefs::DeleteAll();
        if (GetParam().consentGiven) game::GamePrefs::SetInt("ConsentIsSet", 1);
        game::GamePrefs::SetInt("HighestLevelPassedWorld1", 11);
        game::GamePrefs::SetInt("WorldNumber", std::string(GetParam().label) == "LevelsOfModeFive" ? 5 : 1);
        ASSERT_TRUE(game.engine.LoadSceneNow(GetParam().scene)) << GetParam().scene;
        game.Run(2);
        GetParam().reach(game);
    }

    /// The buttons a finger can press now: shown, interactable and the topmost at their centre.
    static std::vector<std::string> PressableButtons(Session& game) {
        std::vector<std::string> paths;
        const auto* ui = game.engine.GetSystem<engine::UiSystem>();
        const engine::Vec2 screen = game.engine.GetInput().ScreenSize();
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            const auto* selectable = o.GetComponent<engine::Selectable>();
            if (selectable && selectable->interactable &&
                ui->PickAt(engine::RectTransform::ScreenRectOf(o, screen).Centre()) == &o)
                paths.push_back(o.Path());
            for (engine::GameObject* child : o.Children()) visit(*child);
        };
        for (engine::GameObject* root : game.engine.ActiveScene().Roots()) visit(*root);
        return paths;
    }

    static bool HasWayOn(Session& game) { return !game.LoadingScreenShown() && !PressableButtons(game).empty(); }

    static void Press(Session& game, const std::string& path) {
        engine::GameObject* button = game.engine.ActiveScene().FindPath(path);
        ASSERT_NE(button, nullptr) << path;
        const engine::Vec2 at = engine::RectTransform::ScreenRectOf(*button, game.engine.GetInput().ScreenSize()).Centre();
        game.engine.GetInput().QueuePointer({engine::PointerEvent::Type::Down, 5, at, ""});
        game.Run(1);
        game.engine.GetInput().QueuePointer({engine::PointerEvent::Type::Up, 5, at, ""});
        game.Run(1);
    }

    /// Presses `path` after `before` and waits for a way on; returns the state's new buttons.
    std::vector<std::string> PressAndCheck(const std::vector<std::string>& before, const std::string& path) const {
        leveltest::PrefsSandbox prefs;
        Session game;
        Begin(game);
        for (const std::string& step : before) Press(game, step);
        Press(game, path);
        int frames = 0;
        while (!game.engine.QuitRequested() && !HasWayOn(game) && frames++ < kPatienceFrames) game.Run(1);
        std::string trail;
        for (const std::string& step : before) trail += step + " -> ";
        if (game.engine.QuitRequested()) return {};  // the quit buttons end the game, as asked
        EXPECT_TRUE(HasWayOn(game)) << "after " << trail << path << " the player is stuck on \"" << game.Scene()
                                    << "\"" << (game.LoadingScreenShown() ? " under a loading screen" : "");
        return game.Scene() == GetParam().scene ? PressableButtons(game) : std::vector<std::string>{};
    }
};

}  // namespace

TEST_P(CrawlerTest, EveryPressLeavesAWayOn) {
    std::vector<std::string> first;
    {
        leveltest::PrefsSandbox prefs;
        Session game;
        Begin(game);
        ASSERT_TRUE(HasWayOn(game)) << "the start state itself";
        first = PressableButtons(game);
    }
    const std::set<std::string> known(first.begin(), first.end());
    for (const std::string& button : first) {
        // A press that opens something on the same screen (a dialog, the pause screen) is
        // followed by a press of each button it brought.
        const std::vector<std::string> after = PressAndCheck({}, button);
        for (const std::string& next : after)
            if (!known.count(next)) PressAndCheck({button}, next);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CrawlerTest, ::testing::ValuesIn(kStarts), testsupport::NameByLabel());
