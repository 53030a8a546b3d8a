// Every menu and the level HUD with its dialogs, at the landscape shapes players have (4:3 to
// 21:9, 800 x 600 to 2560 x 1080) and in both languages: every button lies on the screen, no two
// buttons overlap, and every text fits its box.
#include "GameSession.h"
#include "PrefsSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/CommonConst.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/ScreenNotice.h"
#include "game/controls/TouchManagerScript.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelVehicle.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using gametest::Session;

struct Shape {
    std::string label;
    int width, height;
};
// GoogleTest finds this function by argument lookup, so it has to stay in the same namespace as
// Shape. Without it a failed case would print the struct as raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.label; }

const Shape kShapes[] = {
    {"Small4x3", 800, 600},     {"Tablet4x3", 1024, 768},   {"Wide16x9", 1280, 720},   {"Full16x9", 1920, 1080},
    {"Phone19_5x9", 1560, 720}, {"Phone19_5x9Hd", 2340, 1080}, {"Ultra21x9", 2560, 1080},
};

struct ScreenState {
    const char* label;
    const char* scene;
    // Called after the scene has loaded and run for a moment. The default does nothing, so an
    // entry without a function checks the scene just as it opens.
    std::function<void(Session&)> reach = [](Session&) {};
};

// Neither lookup is checked, so call this only in a level scene, where the LapTimeManager object
// exists.
game::LapTimeManagerScript& Level(Session& game) {
    return *game.engine.Find("LapTimeManager")->GetComponent<game::LapTimeManagerScript>();
}

// Switches to the vehicle at this position of the level's list, as its car button does.
void DriveVehicle(Session& game, size_t position) {
    // Positions count from 0, so 1 means the second vehicle. The press goes by the vehicle's Id,
    // not by its position. A position past the end of the list, or an empty slot, keeps the
    // current vehicle.
    auto& cars = Level(game).ListOfActiveCarScripts;
    if (position < cars.size() && cars[position]) {
        game.engine.Find("TouchManager")->GetComponent<game::TouchManagerScript>()->BtnVehiclePressed(cars[position]->Id);
    }
    game.Run(2);
}

void ShowNote(Session& game, const char* text) {
    game::ScreenNotice::Show(text);
    game.Run(1);
}

// Each entry gets a session of its own for each language, so entries don't depend on their order
// and may leave the game in whatever state they reach.
const ScreenState kStates[] = {
    {"MainMenu", "MenuMain"},
    {"MainMenuOptions", "MenuMain", [](Session& g) { g.Tap("BtnOptions"); }},
    {"MainMenuCredits", "MenuMain", [](Session& g) { g.Tap("BtnCredits"); }},
    {"AdSettings", "MenuMain", [](Session& g) { g.Tap("BtnOptions"); g.Tap("BtnAdsSettings"); }},
    {"Modes", "MenuWorlds"},
    {"Levels", "MenuLevels"},
    {"EarlierModes", "MenuWorldSelect"},
    {"EarlierLevels", "MenuWorld1"},
    {"EarlierLevelsOfModeFive", "MenuWorld5"},
    {"LevelTask", "1-1"},
    {"LevelPaused", "1-1", [](Session& g) { g.Tap("BtnPause"); }},
    {"LevelGoal", "1-1", [](Session& g) { Level(g).CompleteLevel(); g.Run(2); }},
    {"LevelFail", "1-1", [](Session& g) { Level(g).FailLevel(); g.Run(2); }},
    // Each vehicle's own controls, in the levels that bring other vehicles.
    {"Level1_2SecondVehicle", "1-2", [](Session& g) { DriveVehicle(g, 1); }},
    {"Level1_3SecondVehicle", "1-3", [](Session& g) { DriveVehicle(g, 1); }},
    {"Level1_9SecondVehicle", "1-9", [](Session& g) { DriveVehicle(g, 1); }},
    {"Level1_9ThirdVehicle", "1-9", [](Session& g) { DriveVehicle(g, 2); }},
    {"Level1_12SecondVehicle", "1-12", [](Session& g) { DriveVehicle(g, 1); }},
    // The notes over any screen, the longest ones.
    {"NoteLevelNotAvailable", "MenuLevels", [](Session& g) { ShowNote(g, "该关卡暂时无法进入。"); }},
    {"NoteNoRewardVideos", "1-1", [](Session& g) { ShowNote(g, "桌面版没有奖励视频：请在 host.json 中打开 answerRewards。"); }},
};

// The walk starts at the parent of b, so an object does not count as its own ancestor.
bool IsAncestor(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* p = b->Parent(); p; p = p->Parent())
        if (p == a) return true;
    return false;
}

class ScreenShapeTest : public ::testing::TestWithParam<Shape> {
protected:
    // The language index sits in a process-wide singleton. Resetting it here also covers a Check
    // that ended early, so later tests start in Chinese again.
    void TearDown() override { game::Singleton<game::CommonConst>::Instance().SetLanguageIndex(0); }

    // A failed ASSERT returns from this function only; the caller goes on with the next language
    // or state.
    void Check(const ScreenState& state, int language) {
        // Declared before the session, so it is destroyed after it. The language and the stored
        // values are also set before the session starts, so that everything read while the scene
        // loads already sees them.
        leveltest::PrefsSandbox prefs;
        game::Singleton<game::CommonConst>::Instance().SetLanguageIndex(language);
        // With this key at 1 the first-run consent form stays away and cannot cover the main
        // menu's buttons.
        game::GamePrefs::SetInt("ConsentIsSet", 1);
        game::GamePrefs::SetInt("HighestLevelPassedWorld1", 11);
        const Shape& shape = GetParam();
        Session game(shape.width, shape.height);
        ASSERT_TRUE(game.engine.LoadSceneNow(state.scene));
        game.Run(2);
        state.reach(game);
        const std::string where = std::string(state.label) + (language ? " (English)" : " (Chinese)") + ": ";
        const engine::Vec2 screen{static_cast<float>(shape.width), static_cast<float>(shape.height)};
        const auto* ui = game.engine.GetSystem<engine::UiSystem>();
        std::vector<engine::GameObject*> buttons;
        std::vector<engine::GameObject*> texts;
        // A std::function rather than auto, because the lambda calls itself for the children.
        // Returning on an inactive object skips its whole subtree.
        std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            // A button under a dialog's backdrop is out of play while the dialog is up.
            if (o.GetComponent<engine::Selectable>() &&
                ui->PickAt(engine::RectTransform::ScreenRectOf(o, screen).Centre()) == &o)
                buttons.push_back(&o);
            // Unlike buttons, texts are collected even when a dialog covers them; only disabled or
            // empty ones are left out.
            if (auto* t = o.GetComponent<engine::Text>(); t && t->Enabled() && !t->text.empty()) texts.push_back(&o);
            for (engine::GameObject* child : o.Children()) visit(*child);
        };
        for (engine::GameObject* root : game.engine.ActiveScene().Roots()) visit(*root);
        // Objects that outlive a scene change hang in the persistent scene, so its tree is walked
        // as well.
        for (engine::GameObject* root : game.engine.PersistentScene().Roots()) visit(*root);
        // With no buttons found, the loops over them would pass without having checked anything.
        ASSERT_FALSE(buttons.empty()) << where << "no buttons";
        constexpr float kSlack = 0.5f;  // pixels of rounding
        for (engine::GameObject* b : buttons) {
            const engine::UiRect r = engine::RectTransform::ScreenRectOf(*b, screen);
            // On a screen 800 wide, a button at x 700 with width 100.4 ends at 800.4 and passes;
            // with width 100.6 it ends beyond 800.5 and fails.
            EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= screen.x + kSlack && r.y + r.h <= screen.y + kSlack)
                << where << b->Path() << " is cut off by the screen's edge";
        }
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                // A button nested in another one shares its area by design.
                if (IsAncestor(buttons[i], buttons[j]) || IsAncestor(buttons[j], buttons[i])) continue;
                const engine::UiRect a = engine::RectTransform::ScreenRectOf(*buttons[i], screen);
                const engine::UiRect b = engine::RectTransform::ScreenRectOf(*buttons[j], screen);
                // The nearer right edge minus the farther left edge gives the shared width,
                // negative when the two lie apart. Spans 10 to 110 and 109.5 to 200 share 0.5,
                // which is tolerated; an overlap needs more than one pixel in both directions.
                const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                EXPECT_FALSE(w > 1.0f && h > 1.0f) << where << buttons[i]->Path() << " overlaps " << buttons[j]->Path();
            }
        for (engine::GameObject* o : texts) {
            auto* t = o->GetComponent<engine::Text>();
            const engine::UiRect box = engine::RectTransform::ReferenceRectOf(*o, screen);
            // Lines are read only after a forced layout, so that they belong to the present text
            // and box.
            t->ForceLayout();
            float widest = 0.0f;
            for (const engine::TextLine& line : t->Lines()) widest = std::max(widest, line.width);
            EXPECT_LE(t->PreferredHeight(), box.h + 1.0f) << where << o->Path() << " \"" << t->text << "\" takes "
                                                          << t->LineCount() << " lines";
            EXPECT_LE(widest, box.w + 1.0f) << where << o->Path() << " \"" << t->text << "\" is wider than its box";
            // A word cut in two by the box's edge does not fit either.
            const auto& lines = t->Lines();
            // Only Latin letters count. The bytes of Chinese characters fall outside both ranges,
            // so a Chinese line may break between any two characters.
            auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                // Equal indices mean nothing was dropped at the break. "Play again" split with end
                // 4 and next 5 lost its space and passes; "Play" split at 2 and 2 parts "l" from
                // "a" and fails.
                const size_t end = lines[i].end, next = lines[i + 1].begin;
                if (end > 0 && end == next && next < t->text.size())
                    EXPECT_FALSE(isLetter(t->text[end - 1]) && isLetter(t->text[next]))
                        << where << o->Path() << " \"" << t->text << "\" breaks inside a word";
            }
            const engine::UiRect r = engine::RectTransform::ScreenRectOf(*o, screen);
            // Texts are held to the left and right edges only; buttons are held to all four.
            EXPECT_TRUE(r.x >= -kSlack && r.x + r.w <= screen.x + kSlack) << where << o->Path() << " is cut off";
        }
    }
};

}  // namespace

// One test per shape runs all 20 states in both languages, 40 checks, and the label in each
// message tells which one failed.
TEST_P(ScreenShapeTest, ButtonsAreOnTheScreenApartAndTextsFitTheirBoxes) {
    for (const ScreenState& state : kStates)
        for (int language : {0, 1}) Check(state, language);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest, ::testing::ValuesIn(kShapes), testsupport::NameByLabel());
