// The earlier generation of level and world menus, the way back to the first scene, and the
// buttons that name advert moments to the host. Each test opens one scene (as shipped, or the
// shipped layout carrying an earlier menu class) and taps it; every scene loaded after that
// is an empty stand-in of the same name, so the loading screen is seen as the tap left it.
#include "PrefsSandbox.h"
#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelMenu.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/LoadingScreenC.h"
#include "game/menus/PerWorldLevelMenu.h"
#include "game/menus/UIManagerWorld6.h"
#include "game/publisher/ButtonOpenAD.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string ReadShippedScene(const std::string& name) {
    std::ifstream in(engine::ContentPaths::Root() + "/scenes/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A shipped menu scene whose "MenuManager" carries `type` instead, without the fields that
// class lacks, and with the buttons bound to the earlier handler names.
std::string WithEarlierMenu(const std::string& scene, const std::string& type, const std::vector<std::string>& drop) {
    nlohmann::json doc = nlohmann::json::parse(ReadShippedScene(scene));
    for (auto& object : doc["objects"])
        if (object["name"] == "MenuManager") {
            auto& menu = object["components"][0];
            menu["type"] = type;
            for (const std::string& field : drop) menu.erase(field);
        }
    std::string text = doc.dump();
    ReplaceAll(text, "\"MenuManager:BtnLevel:", "\"MenuManager:BtnSelectLevel:");
    ReplaceAll(text, "\"MenuManager:BtnWorld:", "\"MenuManager:BtnSelectWorld:");
    ReplaceAll(text, "\"MenuManager:BtnBack\"", "\"MenuManager:BtnBackPressed\"");
    return text;
}

std::string EarlierLevels() { return WithEarlierMenu("MenuLevels", "UIManagerLevels", {}); }
std::string World6() { return WithEarlierMenu("MenuLevels", "UIManagerWorld6", {"TxtWorldNumber", "TxtTotalTime"}); }
std::string EarlierWorlds() { return WithEarlierMenu("MenuWorlds", "UIManagerWorlds", {}); }

class EarlierMenus : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app::Bootstrap::Configure(engine, app::BootOptions{});
        auto recording = std::make_unique<engine::RecordingHost>();
        host = recording.get();
        engine::HostBridge::SetHost(std::move(recording));
        engine.SetSceneSource([this](const std::string& name, std::string& error) -> std::unique_ptr<engine::Scene> {
            if (name != opening) {
                shownWhenLoaded = LoadingShown();
                return std::make_unique<engine::Scene>(name);
            }
            engine::LoadReport report;
            auto scene = engine::SceneLoader::LoadSceneText(name, openingText, name + " (test)", report);
            for (const auto& issue : report.issues) issues.push_back(issue.ToString());
            if (!scene) {
                error = "not loadable";
                return nullptr;
            }
            if (extend) extend(*scene);
            return scene;
        });
    }
    void TearDown() override { engine::HostBridge::SetHost(nullptr); }

    // Opens `name` from `text` (the shipped file when empty); the load must be clean.
    ::testing::AssertionResult Open(const std::string& name, const std::string& text = "") {
        opening = name;
        openingText = text.empty() ? ReadShippedScene(name) : text;
        if (!engine.LoadSceneNow(name)) return ::testing::AssertionFailure() << name << " did not load";
        if (!issues.empty()) return ::testing::AssertionFailure() << issues.front();
        return ::testing::AssertionSuccess();
    }
    void Tap(const std::string& widget) {
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Down, 3, {}, widget});
        Run(2);
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Up, 3, {}, widget});
        Run(3);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    engine::GameObject* Find(const std::string& path) { return engine.ActiveScene().FindPath(path); }
    template <class T>
    T* Menu() {
        engine::GameObject* manager = engine.Find("MenuManager");
        return manager ? manager->GetComponent<T>() : nullptr;
    }
    // The image of the earlier loading screen, which survives the loads.
    bool LoadingShown() {
        return game::LoadingScreen::InstanceExists() && game::LoadingScreen::Instance()->LoadingScreenImage &&
               game::LoadingScreen::Instance()->LoadingScreenImage->ActiveSelf();
    }

    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    engine::RecordingHost* host = nullptr;
    std::string opening, openingText;
    std::function<void(engine::Scene&)> extend;
    std::vector<std::string> issues;
    /// The earlier loading screen was up when the last other scene was built.
    bool shownWhenLoaded = false;
};

// --- Which levels are open ------------------------------------------------------------------

enum class Twelfth { Shown, Hidden, Absent };

struct LockCase {
    const char* label;
    const char* scene;
    std::function<std::string()> text;  // null: the scene as shipped
    int world;
    int highestPassed;  // -1: nothing stored
    size_t buttons;     // buttons the menu keeps
    int open;           // levels open
    Twelfth twelfth;
    const char* total;  // null: a menu without times, which leaves the buttons' marks alone
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.label; }

class EarlierLockTest : public EarlierMenus, public ::testing::WithParamInterface<LockCase> {};

const std::vector<engine::Button*>* LevelButtonsOf(engine::GameObject& manager) {
    if (auto* m = manager.GetComponent<game::PerWorldLevelMenu>()) return &m->ListOfLevelBtns;
    if (auto* m = manager.GetComponent<game::LevelMenu>()) return &m->ListOfLevelBtns;
    if (auto* m = manager.GetComponent<game::UIManagerWorld6>()) return &m->ListOfLevelBtns;
    return nullptr;
}

}  // namespace

// Progress of world 9 and a "WorldNumber" of 9 (or the world shown) are stored besides, so a
// menu reading the wrong world's key shows it. Best times: level 1 83.4 s, level 2 20.1 s,
// level 12 600 s (not a level of world 5).
TEST_P(EarlierLockTest, OpensExactlyTheLevelsUpToOnePastTheHighestPassed) {
    const LockCase& c = GetParam();
    const bool perWorld = std::string(c.scene) != "MenuLevels";
    engine::PlayerPrefs::SetInt("WorldNumber", perWorld ? 9 : c.world);
    engine::PlayerPrefs::SetInt("HighestLevelPassedWorld9", 12);
    if (c.highestPassed >= 0)
        engine::PlayerPrefs::SetInt("HighestLevelPassedWorld" + std::to_string(c.world), c.highestPassed);
    const std::string times = "BestTimeWorld" + std::to_string(c.world) + "Level";
    engine::PlayerPrefs::SetFloat(times + "1", 83.4f);
    engine::PlayerPrefs::SetFloat(times + "2", 20.1f);
    engine::PlayerPrefs::SetFloat(times + "12", 600.0f);
    ASSERT_TRUE(Open(c.scene, c.text ? c.text() : ""));

    const auto* buttons = LevelButtonsOf(*engine.Find("MenuManager"));
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->size(), c.buttons);
    engine::GameObject* twelfth = Find("Canvas/Levels/BtnLevel12");
    EXPECT_EQ(twelfth == nullptr, c.twelfth == Twelfth::Absent);
    if (twelfth) EXPECT_EQ(twelfth->ActiveSelf(), c.twelfth == Twelfth::Shown);
    const std::string untouchedTime = perWorld ? "" : "0:00:0";  // the scene's own text
    for (size_t i = 0; i < c.buttons; ++i) {
        engine::Button& b = *(*buttons)[i];
        EXPECT_EQ(&b.gameObject(), Find("Canvas/Levels/BtnLevel" + std::to_string(i + 1))) << "list order";
        const bool open = static_cast<int>(i) < c.open;
        EXPECT_EQ(b.interactable, open) << "level " << i + 1;
        EXPECT_FLOAT_EQ(b.gameObject().GetComponent<engine::Image>()->color.a, open ? 1.0f : 0.5f) << "level " << i + 1;
        const auto& kids = b.gameObject().Children();
        engine::Text* time = kids[1]->GetComponent<engine::Text>();
        const bool marks = c.total == nullptr || open;
        EXPECT_EQ(kids[0]->GetComponent<engine::Image>()->Enabled(), marks) << "level " << i + 1;
        EXPECT_EQ(time->Enabled(), marks) << "level " << i + 1;
        if (c.total == nullptr || !open) {
            EXPECT_EQ(time->text, untouchedTime) << "level " << i + 1;
        } else {
            const char* shown = i == 0 ? "1:23:4" : i == 1 ? "0:20:1" : "0:00:0";
            EXPECT_EQ(time->text, shown) << "level " << i + 1;
        }
    }
    if (c.total) {
        EXPECT_EQ(Find("Canvas/TxtWorldNumber")->GetComponent<engine::Text>()->text, "模式 " + std::to_string(c.world));
        EXPECT_EQ(Find("Canvas/TotalPlate/TxtTotalTime")->GetComponent<engine::Text>()->text,
                  std::string("Total time: ") + c.total);
    }
    EXPECT_FALSE(LoadingShown());
}

INSTANTIATE_TEST_SUITE_P(
    Table, EarlierLockTest,
    ::testing::Values(
        LockCase{"World1Fresh", "MenuWorld1", nullptr, 1, -1, 12, 1, Twelfth::Shown, nullptr},
        LockCase{"World2AllPassed", "MenuWorld2", nullptr, 2, 12, 12, 12, Twelfth::Shown, nullptr},
        LockCase{"World3PassedFour", "MenuWorld3", nullptr, 3, 4, 12, 5, Twelfth::Shown, nullptr},
        LockCase{"World4PassedNone", "MenuWorld4", nullptr, 4, 0, 12, 1, Twelfth::Shown, nullptr},
        LockCase{"World5HasEleven", "MenuWorld5", nullptr, 5, 10, 11, 11, Twelfth::Absent, nullptr},
        // Locked levels' times count in the total.
        LockCase{"LevelsFresh", "MenuLevels", EarlierLevels, 1, -1, 12, 1, Twelfth::Shown, "11:43:5"},
        LockCase{"LevelsWorld3PassedFour", "MenuLevels", EarlierLevels, 3, 4, 12, 5, Twelfth::Shown, "11:43:5"},
        LockCase{"LevelsWorld5HidesTheTwelfth", "MenuLevels", EarlierLevels, 5, 3, 11, 4, Twelfth::Hidden, "1:43:5"},
        LockCase{"World6World3PassedFour", "MenuLevels", World6, 3, 4, 12, 5, Twelfth::Shown, nullptr},
        LockCase{"World6World5KeepsTheTwelfthShown", "MenuLevels", World6, 5, 10, 11, 11, Twelfth::Shown, nullptr}),
    testsupport::NameByLabel());

// --- What each button loads and stores ------------------------------------------------------

namespace {

struct ButtonCase {
    const char* label;
    const char* scene;
    std::function<std::string()> text;  // null: the scene as shipped
    const char* widget;
    std::string loads;
    int worldStored;  // "WorldNumber" afterwards; -1: absent
    int levelStored;  // "LevelNumber" afterwards; -1: absent
    bool loadingShown;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.label; }

class EarlierButtonTest : public EarlierMenus, public ::testing::WithParamInterface<ButtonCase> {};

}  // namespace

// Every level of world 3 and 5 is passed, and "WorldNumber" holds 3 before the tap.
TEST_P(EarlierButtonTest, LoadsItsSceneAndStoresItsKeys) {
    const ButtonCase& c = GetParam();
    engine::PlayerPrefs::SetInt("WorldNumber", 3);
    engine::PlayerPrefs::SetInt("HighestLevelPassedWorld3", 12);
    engine::PlayerPrefs::SetInt("HighestLevelPassedWorld5", 12);
    ASSERT_TRUE(Open(c.scene, c.text ? c.text() : ""));
    ASSERT_FALSE(LoadingShown());
    Tap(c.widget);
    EXPECT_EQ(engine.ActiveScene().Name(), c.loads);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WorldNumber", -1), c.worldStored);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelNumber", -1), c.levelStored);
    EXPECT_EQ(shownWhenLoaded, c.loadingShown) << "the screen covers the load";
    EXPECT_FALSE(LoadingShown()) << "the scene that arrived is not covered";
    EXPECT_FALSE(game::LoadingScreenC::InstanceExists() && game::LoadingScreenC::Instance()->LoadingScreenImage &&
                 game::LoadingScreenC::Instance()->LoadingScreenImage->ActiveSelf())
        << "the earlier menus leave the current loading screen alone";
}

INSTANTIATE_TEST_SUITE_P(
    Table, EarlierButtonTest,
    ::testing::Values(
        // The per-world menus store their own world, whatever "WorldNumber" held.
        ButtonCase{"PerWorld5Level11", "MenuWorld5", nullptr, "BtnLevel11", "5-11", 5, 11, true},
        ButtonCase{"PerWorld1Level12", "MenuWorld1", nullptr, "BtnLevel12", "MenuWorld1", 3, -1, false},  // locked
        ButtonCase{"PerWorldBack", "MenuWorld2", nullptr, "BtnBack", "MenuWorlds", 3, -1, false},
        // The chooser leaves "WorldNumber" alone: each per-world menu knows its world.
        ButtonCase{"ChooserWorld4", "MenuWorldSelect", nullptr, "BtnWorld4", "MenuWorld4", 3, -1, true},
        ButtonCase{"ChooserBack", "MenuWorldSelect", nullptr, "BtnBack", "MenuMain", 3, -1, false},
        ButtonCase{"WorldsWorld2", "MenuWorlds", EarlierWorlds, "BtnWorld2", "MenuLevels", 2, -1, true},
        ButtonCase{"WorldsBackShowsNoLoadingScreen", "MenuWorlds", EarlierWorlds, "BtnBack", "MenuMain", 3, -1, false},
        ButtonCase{"LevelsLevel7KeepsTheWorld", "MenuLevels", EarlierLevels, "BtnLevel7", "3-7", 3, 7, true},
        ButtonCase{"LevelsBack", "MenuLevels", EarlierLevels, "BtnBack", "MenuWorlds", 3, -1, false},
        ButtonCase{"World6Level12", "MenuLevels", World6, "BtnLevel12", "3-12", 3, 12, true},
        ButtonCase{"World6Back", "MenuLevels", World6, "BtnBack", "MenuWorlds", 3, -1, false}),
    testsupport::NameByLabel());

TEST_F(EarlierMenus, ReturnHomeLoadsTheFirstSceneOfTheBuildList) {
    const std::string scene = R"({"format": 1, "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "BtnHome", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 80]},
            {"type": "Image"}, {"type": "Button", "onClick": ["Canvas/BtnHome:LoadScence"]}, {"type": "ReturnHome"}]}]}]})";
    ASSERT_FALSE(engine.BuildList().empty());
    ASSERT_NE(engine.BuildList().front(), "Home");
    ASSERT_TRUE(Open("Home", scene));
    Tap("BtnHome");
    EXPECT_EQ(engine.ActiveScene().Name(), engine.BuildList().front());

    // Without a build list there is nothing to go to: a log line, and the scene stays.
    engine.SetBuildList({});
    ASSERT_TRUE(Open("Home", scene));
    testsupport::LogCapture log;
    Tap("BtnHome");
    EXPECT_EQ(engine.ActiveScene().Name(), "Home");
    EXPECT_FALSE(log.lines.empty());
}

// --- Buttons that name advert moments -------------------------------------------------------

// Scene pairs (name, button) plus one entry added from code with two buttons; BtnA is listed
// twice, BtnD not at all, and "OpenWin" has no button.
TEST_F(EarlierMenus, ButtonOpenADSendsEachEntrysNamePerPressOfItsButtons) {
    auto widget = [](const char* name, int x) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                 "anchoredPosition": [)" + std::to_string(x) + R"(, 0], "sizeDelta": [150, 80]}, {"type": "Image"},
                 {"type": "Button"}]})";
    };
    const std::string scene = R"({"format": 1, "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [)" + widget("BtnA", -300) + "," + widget("BtnB", -100) + "," + widget("BtnC", 100) + "," +
                              widget("BtnD", 300) + R"(]},
        {"name": "AdButtons", "components": [{"type": "ButtonOpenAD",
            "ysNames": ["OpenSet", "OpenQuit", "OpenChapter", "OpenWin"],
            "button": ["Canvas/BtnA", "Canvas/BtnB", "Canvas/BtnA"]}]}]})";
    extend = [](engine::Scene& s) {
        auto button = [&](const char* name) { return s.FindPath(std::string("Canvas/") + name)->GetComponent<engine::Button>(); };
        s.Find("AdButtons")->GetComponent<game::ButtonOpenAD>()->buttons.push_back(
            {"OpenPaus", false, false, {button("BtnB"), button("BtnC")}});
    };
    testsupport::LogCapture log;
    ASSERT_TRUE(Open("Panels", scene));
    EXPECT_TRUE(log.Contains("AdButtons")) << "the unpaired name is reported";

    using Calls = std::vector<engine::RecordingHost::Call>;
    const struct {
        const char* widget;
        Calls calls;
    } presses[] = {
        {"BtnA", {{"OpenSet", {}}, {"OpenChapter", {}}}},
        {"BtnB", {{"OpenPaus", {}}, {"OpenQuit", {}}}},
        {"BtnC", {{"OpenPaus", {}}}},
        {"BtnD", {}},
        {"BtnA", {{"OpenSet", {}}, {"OpenChapter", {}}}},  // every press sends again
    };
    for (const auto& p : presses) {
        host->Clear();
        Tap(p.widget);
        EXPECT_EQ(host->Calls(), p.calls) << p.widget;
    }
}
