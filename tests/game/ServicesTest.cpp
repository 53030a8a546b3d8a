// Menu music, the text table, rewards and advert notices, the consent forms and host panels.
#include "app/Bootstrap.h"
#include "engine/audio/MusicSource.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/io/SceneLoader.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/JukeboxC.h"
#include "game/audio/MusicSwitch.h"
#include "game/framework/AssetsManager.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/JsonDataManager.h"
#include "game/framework/LocalText.h"
#include "game/framework/LocalText2.h"
#include "game/publisher/ADVideoLock.h"
#include "game/publisher/Add30AD.h"
#include "game/publisher/AddADManager.h"
#include "game/publisher/Consent.h"
#include "game/publisher/Consent2.h"
#include "game/publisher/EmailManager.h"
#include "engine/core/ComponentRegistry.h"
#include "game/publisher/PressPanel.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/JumpSceneOpenAD.h"
#include "game/publisher/PublisherSettings.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/ManualAudioClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

using HostCallList = std::vector<RecordingHost::Call>;

// An engine whose scenes are built by a function per name, with a recording host and stored
// preferences of the test's own.
class ServicesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Panels made by kind name and prefabs both rely
    // on the registered components.
    static void SetUpTestSuite() { app::Bootstrap::RegisterComponents(); }
    void SetUp() override {
        auto recording = std::make_unique<RecordingHost>();
        // The bridge takes ownership of the host, so this plain pointer is kept to script answers
        // and read calls. It must not be used after TearDown has replaced the host.
        host = recording.get();
        HostBridge::SetHost(std::move(recording));
        // Builders are looked up at load time, so a test may fill the map after SetUp. A name
        // without a builder gives an empty scene, not an error.
        engine.SetSceneSource([this](const std::string& name, std::string&) {
            auto scene = std::make_unique<Scene>(name);
            if (auto it = builders.find(name); it != builders.end()) it->second(*scene);
            return scene;
        });
    }
    void TearDown() override { HostBridge::SetHost(nullptr); }
    // At the default step 60 frames make one second of game time.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }
    // Calls pile up until host->Clear(), so a test that checks a single step clears the record
    // first.
    HostCallList Calls() const { return host->Calls(); }

    // Members are destroyed in reverse order: the engine and its scenes go before the sandbox that
    // holds their preferences.
    leveltest::PrefsSandbox prefs;
    Engine engine;
    RecordingHost* host = nullptr;
    std::map<std::string, std::function<void(Scene&)>> builders;
};

// --- Music -------------------------------------------------------------------------------

void AddJukebox(Scene& scene) {
    GameObject& box = scene.CreateObject("Jukebox");
    MusicSource* music = box.AddComponent<MusicSource>();
    music->clip = "MenuLoop";
    box.AddComponent<JukeboxC>();
}

TEST_F(ServicesTest, OneJukeboxPlaysOnAcrossMenusAndPauseKeepsThePosition) {
    testsupport::ManualAudioClock clock;
    // Both calls must cope with there being no instance yet.
    JukeboxC::PlayMenuBackgroundMusic();  // before any jukebox: nothing, no crash
    JukeboxC::PauseMenuBackgroundMusic();
    builders["MenuMain"] = AddJukebox;
    builders["MenuWorlds"] = [](Scene& scene) { scene.CreateObject("Menu"); };
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    // Kept to compare addresses later: after each scene change the instance has to be this very
    // object, not an equal copy.
    JukeboxC* first = JukeboxC::Instance();
    ASSERT_NE(first, nullptr);
    MusicSource* music = first->gameObject().GetComponent<MusicSource>();

    JukeboxC::PlayMenuBackgroundMusic();
    EXPECT_TRUE(music->IsPlaying());
    clock.Advance(0.03);
    const double before = music->Position();
    JukeboxC::PlayMenuBackgroundMusic();
    EXPECT_GE(music->Position(), before) << "a second play does not restart the piece";

    // The first stop has no jukebox of its own, so the music must outlive its scene. The next two
    // bring a fresh copy each, which must give way to the first one.
    for (const char* scene : {"MenuWorlds", "MenuMain", "MenuMain"}) {
        // LoadScene only requests the change, unlike LoadSceneNow, so frames have to run before
        // the result can be checked.
        engine.LoadScene(scene);
        Frames(2);
        EXPECT_EQ(JukeboxC::Instance(), first) << scene;
        EXPECT_TRUE(music->IsPlaying()) << "the music runs on through " << scene;
    }
    // Both scenes are searched, because the kept object and a new copy need not share one. Objects
    // already marked destroyed may still be listed and are not counted.
    int jukeboxes = 0;
    for (Scene* s : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& o : s->Objects())
            if (o->Name() == "Jukebox" && !o->IsDestroyed()) ++jukeboxes;
    EXPECT_EQ(jukeboxes, 1) << "the copy the main menu brought again is gone";

    // The switch still drives the kept source after the copy was destroyed.
    JukeboxC::PauseMenuBackgroundMusic();
    EXPECT_FALSE(music->IsPlaying());
    const double paused = music->Position();
    clock.Advance(0.03);
    // Audio time has moved on, yet the position must be exactly the same, as the source is paused.
    EXPECT_DOUBLE_EQ(music->Position(), paused);
    JukeboxC::PlayMenuBackgroundMusic();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GE(music->Position(), paused) << "resumed, not rewound";
}

TEST_F(ServicesTest, MusicSwitchIsStoredAndSurvivesARestart) {
    EXPECT_EQ(MusicSwitch::MusicOn(), 1) << "absent reads as on";
    EXPECT_TRUE(MusicSwitch::PauseAffectsSound());
    MusicSwitch::SetMusicOn(false);
    PlayerPrefs::Shutdown();  // a new process reads the file again
    // Read with a default of 1, so a 0 can only come from the stored value.
    EXPECT_EQ(GamePrefs::GetInt("MusicOn", 1), 0);
    // Music is off at this point, so this also shows that PauseAffectsSound does not follow the
    // music switch.
    EXPECT_TRUE(MusicSwitch::PauseAffectsSound()) << "\"SFX\" is never written, so its default 1 decides";
    GamePrefs::SetInt("SFX", 0);
    EXPECT_FALSE(MusicSwitch::PauseAffectsSound());
}

// --- Text table --------------------------------------------------------------------------

constexpr const char* kTable = R"({"AllData": [
  {"ScenceName": "Menus", "Data": [
    {"TextName": "BtnPlay", "TextLanguage": ["开始", "Play"]},
    {"TextName": "BtnPlay", "TextLanguage": ["第二个", "Second"]},
    {"TextName": "模式", "TextLanguage": ["模式", "Mode"]},
    {"TextName": "OnlyChinese", "TextLanguage": ["只有中文"]},
    {"TextName": "Broken", "TextLanguage": "not a list"},
    {"TextName": "Empty", "TextLanguage": []}]},
  {"ScenceName": "Levels", "Data": [{"TextName": "LevelOnly", "TextLanguage": ["关卡", "Level"]}]}]})";

TEST_F(ServicesTest, TextTableLookupRules) {
    JsonDataManager& data = Singleton<JsonDataManager>::Instance();
    // The table lives in a singleton and outlasts the test, so every test that depends on its
    // contents builds it first.
    data.Build(kTable, "test table");
    const struct {
        const char* name;
        int block;
        std::vector<std::string> expected;  // empty: not found
    } cases[] = {
        {"BtnPlay", 0, {"开始", "Play"}},  // the first of two entries wins
        {"LevelOnly", 1, {"关卡", "Level"}},
        {"LevelOnly", 0, {}},  // names are per block
        {"BtnPlay", 2, {}},    // no such block
        {"Broken", 0, {}},     // a malformed entry is skipped
        {"Missing", 0, {}},
    };
    for (const auto& c : cases) {
        // The result is a pointer into the table, or null when the block, the name or a
        // well-formed entry is lacking. It is tested for null before it is compared.
        const std::vector<std::string>* found = data.FindLocalizationText(c.name, c.block);
        if (c.expected.empty())
            EXPECT_EQ(found, nullptr) << c.name << " in block " << c.block;
        else
            EXPECT_TRUE(found && *found == c.expected) << c.name << " in block " << c.block;
    }
    // A failed build also drops the table loaded before: BtnPlay was found in block 0 above and is
    // null now.
    data.Build("{not json", "broken table");
    EXPECT_EQ(data.FindLocalizationText("BtnPlay", 0), nullptr) << "a broken table replaces nothing";
}

TEST_F(ServicesTest, LocalTextReplacesWidgetTextsByNameOrCaption) {
    Singleton<JsonDataManager>::Instance().Build(kTable, "test table");
    // LocalText looks up the object's name and gives that text to both widgets. LocalText2 looks
    // up each widget's own text instead, so one object can end up with two different captions.
    const struct {
        const char* object;
        bool byCaption;  // LocalText2
        const char* plain;
        const char* rich;  // null: no rich label on the object
        const char* expectedPlain;
        const char* expectedRich;
    } cases[] = {
        {"BtnPlay", false, "authored", "rich authored", "开始", "开始"},  // Chinese by default
        {"Nameless", false, "authored", nullptr, "authored", nullptr},  // no entry: as authored
        {"Caption", true, "模式", "BtnPlay", "模式", "开始"},           // each widget by its own text
        {"LevelOnly", false, "authored", nullptr, "authored", nullptr},  // only block 0 counts
        // An entry without a text for the language stops the component's remaining widgets.
        {"Caption", true, "Empty", "BtnPlay", "Empty", "BtnPlay"},
    };
    // In the last case "Empty" is found but its list has no text for index 0. The component stops
    // there, so the rich label keeps "BtnPlay" although the table has a text for it.
    for (const auto& c : cases) {
        Scene scene("Menu");
        GameObject& object = scene.CreateObject(c.object);
        Text* plain = object.AddComponent<Text>();
        plain->text = c.plain;
        RichTextLabel* rich = nullptr;
        if (c.rich) {
            rich = object.AddComponent<RichTextLabel>();
            rich->text = c.rich;
        }
        if (c.byCaption)
            object.AddComponent<LocalText2>();
        else
            object.AddComponent<LocalText>();
        // The replacement happens as the scene goes live, so names and texts have to be in place
        // before this call. No frame is needed afterwards.
        scene.GoLive();
        EXPECT_EQ(plain->text, c.expectedPlain) << c.object << " / " << c.plain;
        if (rich) {
            EXPECT_EQ(rich->text, c.expectedRich) << c.object << " / " << c.rich;
        }
    }
}

TEST_F(ServicesTest, AssetCacheLoadsEachPathOnceEvenWhenMissing) {
    AssetsManager& assets = Singleton<AssetsManager>::Instance();
    int loads = 0;
    // The loader captures a local counter by reference, so it must be replaced before the test
    // returns.
    assets.SetLoader([&](const std::string& path) -> std::optional<std::string> {
        ++loads;
        if (path == "Present") return std::string("{}");
        return std::nullopt;
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(assets.GetAsset("Missing").has_value());
        EXPECT_EQ(assets.GetAsset("Present").value_or(""), "{}");
    }
    // Three rounds over two paths make six requests but two loads: the failed lookup is remembered
    // just like the successful one.
    EXPECT_EQ(loads, 2);
    // An empty loader brings back reading from the game's content. Only EXPECT checks come before
    // it, and those do not end the test, so this line is always reached.
    assets.SetLoader({});
    EXPECT_TRUE(assets.GetAsset("UILanguageTextConfig").has_value()) << "the game's table is in the content";
    EXPECT_TRUE(assets.GetAsset("ADManager").has_value()) << "the advert manager's template is in the content";
    EXPECT_FALSE(assets.GetAsset("../settings/game").has_value()) << "paths never leave the content folders";
}

TEST_F(ServicesTest, ShippedTextTableIsWellFormedAndBilingual) {
    const auto& text = Singleton<AssetsManager>::Instance().GetAsset("UILanguageTextConfig");
    ASSERT_TRUE(text.has_value());
    // Malformed JSON makes parse throw, which GoogleTest reports as a failure of this test.
    const auto doc = nlohmann::json::parse(*text);
    ASSERT_TRUE(doc["AllData"].is_array());
    int entries = 0;
    // Only block 0 is walked, the one from which LocalText takes its texts.
    for (const auto& entry : doc["AllData"][0]["Data"]) {
        ++entries;
        // An ASSERT, because the next line reads index 1 and needs both languages to be there.
        ASSERT_EQ(entry["TextLanguage"].size(), 2u) << entry.dump();
        EXPECT_FALSE(entry["TextLanguage"][1].get<std::string>().empty()) << entry.dump();
    }
    // Keeps a table with an empty or nearly empty list from passing the loop unchecked.
    EXPECT_GT(entries, 10);
}

// --- Rewards and advert notices ----------------------------------------------------------

void AddWorldLock(Scene& scene, const std::string& overlay, const std::string& world) {
    // The first call creates the canvas and later calls reuse it, so that all locks of a scene
    // share one.
    GameObject& canvas = scene.Find("Canvas") ? *scene.Find("Canvas") : scene.CreateObject("Canvas");
    if (!canvas.GetComponent<Canvas>()) canvas.AddComponent<Canvas>();
    GameObject& worldButton = scene.CreateObject(world, &canvas);
    GameObject& lock = scene.CreateObject(overlay, &canvas);
    auto* lockComponent = lock.AddComponent<ADVideoLock>();
    lockComponent->ADVedioLockBtn = lock.AddComponent<Button>();
    // The name of this object, not of the overlay, goes into the stored key: "LockWorld" followed
    // by "BtnWorld4" gives "LockWorldBtnWorld4".
    lockComponent->WorldObj = &worldButton;
}

TEST_F(ServicesTest, WorldUnlockedByARewardStaysUnlockedAfterARestart) {
    builders["MenuWorlds"] = [](Scene& scene) {
        AddWorldLock(scene, "LockWorld2", "BtnWorld2");
        AddWorldLock(scene, "LockWorld3", "BtnWorld3");
        AddWorldLock(scene, "LockWorld3Twin", "BtnWorld3");  // same world object name: one key
        AddWorldLock(scene, "LockWorld4", "BtnWorld4");
    };
    GamePrefs::SetInt("LockWorldBtnWorld4", 2);  // only 1 unlocks
    // The scripted answer is a message made of target, method and argument. "$arg0" is replaced by
    // the first argument of the call, so the reward goes back to the overlay that asked, here
    // LockWorld3.
    host->Answer("WatchADLockWorld", {"$arg0", "LockWorldReward", ""});
    ASSERT_TRUE(engine.LoadSceneNow("MenuWorlds"));
    // The second argument includes inactive objects; an unlocked overlay is hidden and must still
    // be found.
    auto lock = [&](const char* name) { return engine.ActiveScene().Find(name, true); };

    lock("LockWorld3")->GetComponent<ADVideoLock>()->WatchAD();
    EXPECT_EQ(Calls(), (HostCallList{{"WatchADLockWorld", {"LockWorld3"}}}));
    EXPECT_TRUE(lock("LockWorld3")->ActiveSelf()) << "nothing changes before the host answers";
    Frames(1);  // the answer arrives between frames
    EXPECT_FALSE(lock("LockWorld3")->ActiveSelf());
    EXPECT_TRUE(lock("LockWorld2")->ActiveSelf());

    // LockWorld3Twin was never asked about, but it shares the key of LockWorld3 and so comes up
    // hidden too. LockWorld4 stays, since its stored 2 is not 1.
    PlayerPrefs::Shutdown();  // the unlock was written at once; a new process reads it back
    ASSERT_TRUE(engine.LoadSceneNow("MenuWorlds"));
    const struct {
        const char* overlay;
        bool shown;
    } expected[] = {{"LockWorld2", true}, {"LockWorld3", false}, {"LockWorld3Twin", false}, {"LockWorld4", true}};
    for (const auto& e : expected) EXPECT_EQ(lock(e.overlay)->ActiveSelf(), e.shown) << e.overlay;
}

TEST_F(ServicesTest, PeriodicNoticeEveryThirtyScaledSecondsCountingFromZero) {
    builders["Menu"] = [](Scene& scene) { scene.CreateObject("Timer").AddComponent<Add30AD>(); };
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    std::vector<int> noticeFrames;
    // The length allows for two notices and no third: they fall near frames 1801 and 3602, the
    // next would come near 5403.
    for (int frame = 1; frame <= 3700; ++frame) {
        // Cleared before every frame, so that a recorded call belongs to exactly this frame.
        host->Clear();
        engine.Frame(1.0f / 60.0f);
        if (!Calls().empty()) {
            EXPECT_EQ(Calls(), (HostCallList{{"Show30s", {}}}));
            noticeFrames.push_back(frame);
        }
    }
    ASSERT_EQ(noticeFrames.size(), 2u);
    // 30 s at 60 frames a second are 1800 frames, and the time has to be exceeded, not just
    // reached. The tolerance of one frame absorbs the rounding of the summed steps.
    EXPECT_NEAR(noticeFrames[0], 1801, 1) << "the first frame past 30 s";
    EXPECT_NEAR(noticeFrames[1] - noticeFrames[0], 1801, 1) << "restarts from 0, not from the excess";
    Time::setTimeScale(0.0f);
    host->Clear();
    // 4000 frames would be over 66 s at normal speed, enough for two more notices.
    Frames(4000);
    EXPECT_TRUE(Calls().empty()) << "holds while paused";
}

TEST_F(ServicesTest, JumpSceneNoticesHonourTheSkipRequest) {
    const struct {
        const char* name;
        std::function<void(JumpSceneOpenAD&)> set;
        // One list of expected calls per activation, in order; an empty list means that this
        // activation must stay silent.
        std::vector<HostCallList> perActivation;
    } cases[] = {
        {"isOpen swallows the first set flag",
         [](JumpSceneOpenAD& j) { j.isOpen = j.scene = j.win = true; },
         {{{"OpenWin", {}}}, {{"OpenPlayScene", {}}, {"OpenWin", {}}}}},
        {"gameUI swallows indexMax + 1 activations",
         [](JumpSceneOpenAD& j) { j.isOpen = j.gameUI = true; j.indexMax = 1; },
         {{}, {}, {{"OpenGameUI", {}}}}},
        {"playerDeath before set, every flag in order",
         [](JumpSceneOpenAD& j) {
             j.scene = j.paus = j.homePage = j.gameUI = j.set = j.playerDeath = j.quit = j.chapter = j.win = j.lose =
                 j.difficultySelect = true;
         },
         {{{"OpenPlayScene", {}}, {"OpenPaus", {}}, {"HomePage", {}}, {"OpenGameUI", {}}, {"PlayerDeath", {}},
           {"OpenSet", {}}, {"OpenQuit", {}}, {"OpenChapter", {}}, {"OpenWin", {}}, {"OpenLose", {}},
           {"OpenDifficultySelect", {}}}}},
    };
    // In the first case the skip request uses up the scene flag, so activation 1 reports only
    // OpenWin and activation 2 reports both. In the second, indexMax 1 swallows activations 1 and
    // 2, and the third is the first to report.
    for (const auto& c : cases) {
        Scene scene("Panels");
        GameObject& panel = scene.CreateObject("Panel");
        // Hidden before the scene goes live, so that going live does not count as an activation
        // and the first SetActive(true) in the loop is number 1.
        panel.SetActive(false);
        c.set(*panel.AddComponent<JumpSceneOpenAD>());
        scene.GoLive();
        for (size_t i = 0; i < c.perActivation.size(); ++i) {
            host->Clear();
            panel.SetActive(true);
            // No frame runs in between: the notices are sent while the panel is being activated.
            EXPECT_EQ(Calls(), c.perActivation[i]) << c.name << ", activation " << i + 1;
            panel.SetActive(false);
        }
    }
}

TEST_F(ServicesTest, AdvertManagerIsCreatedOncePerProcessFromItsTemplate) {
    builders["MenuMain"] = [](Scene& scene) { scene.CreateObject("Menu").AddComponent<AddADManager>(); };
    // The identifier is static and may hold a value from earlier; emptied here, it can only be
    // filled by the manager created below.
    InterstitialAndRating::IdBanner.clear();
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    Frames(1);
    GameObject* manager = engine.Find("ADManager");
    ASSERT_NE(manager, nullptr);
    // It has to be in the persistent scene, or the next load of the menu would destroy it.
    EXPECT_EQ(&manager->GetScene(), &engine.PersistentScene());
    EXPECT_EQ(Calls(), (HostCallList{{"HomePage", {}}}));
    EXPECT_EQ(InterstitialAndRating::IdBanner, Singleton<PublisherSettings>::Instance().bannerUnitId);
    EXPECT_FALSE(InterstitialAndRating::IdBanner.empty()) << "identifiers come from the settings file";
    // On later visits the menu must find the existing manager: the pointer stays the same, and the
    // host hears ReturnHomePage instead of HomePage.
    for (int visit = 0; visit < 2; ++visit) {
        host->Clear();
        ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
        Frames(1);
        EXPECT_EQ(Calls(), (HostCallList{{"ReturnHomePage", {}}}));
        EXPECT_EQ(engine.Find("ADManager"), manager);
    }
}

// --- Consent forms -----------------------------------------------------------------------

struct Form {
    GameObject* canvas;
    Toggle* personal;
    Toggle* nonPersonal;
};

template <class C>
Form AddForm(Scene& scene, const std::string& name, Canvas* C::*canvasField) {
    GameObject& root = scene.CreateObject(name);
    GameObject& canvas = scene.CreateObject("Canv" + name, &root);
    Form form{&canvas, scene.CreateObject("TglPersonal", &canvas).AddComponent<Toggle>(),
              scene.CreateObject("TglNonPersonal", &canvas).AddComponent<Toggle>()};
    // The personal choice is the authored state, which the tests below expect whenever no known
    // choice is stored.
    form.personal->isOn = true;
    C* c = root.AddComponent<C>();
    c->*canvasField = canvas.AddComponent<Canvas>();
    c->tglPersonalAds = form.personal;
    c->tglNonPersonalAds = form.nonPersonal;
    return form;
}

TEST_F(ServicesTest, FirstRunFormShowsAfterTheDelayUntilConfirmed) {
    Form form;
    builders["MenuMain"] = [&](Scene& scene) { form = AddForm<Consent>(scene, "Consent", &Consent::canvConsent); };
    // Only an absent key or 0 brings the form up; 2 keeps it away just as 1 does.
    const struct {
        const char* stored;  // "ConsentIsSet"; null: absent
        bool shows;
    } cases[] = {{nullptr, true}, {"0", true}, {"1", false}, {"2", false}};
    for (const auto& c : cases) {
        GamePrefs::DeleteAll();
        if (c.stored) GamePrefs::SetInt("ConsentIsSet", std::stoi(c.stored));
        ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
        Consent* consent = engine.ActiveScene().Find("Consent")->GetComponent<Consent>();
        // The delay is bracketed: the form must still be hidden after 15 frames and have appeared
        // after 21, which is 0.35 s.
        Frames(15);  // 0.25 s
        EXPECT_FALSE(form.canvas->ActiveSelf()) << "not at once; stored " << (c.stored ? c.stored : "none");
        Frames(6);
        EXPECT_EQ(form.canvas->ActiveSelf(), c.shows) << "stored " << (c.stored ? c.stored : "none");
        EXPECT_EQ(consent->isVisible, c.shows);
    }

    // Leaving by a toggle alone still records the choice; confirming records all three keys.
    Consent* consent = engine.ActiveScene().Find("Consent")->GetComponent<Consent>();
    form.nonPersonal->SetIsOn(true, false);
    // The handler is called directly, so the check covers what it stores and how it switches the
    // other toggle off, not how the tap reaches it.
    consent->TglNonPersonalAds();
    EXPECT_EQ(GamePrefs::GetString("ConsentAdType"), "NonPersonal");
    EXPECT_FALSE(form.personal->isOn) << "the two toggles are one choice";
    consent->PlayGame();
    // Drops the loaded preferences, so the checks below read what actually reached the file.
    PlayerPrefs::Shutdown();
    EXPECT_EQ(GamePrefs::GetInt("ConsentIsSet"), 1);
    EXPECT_EQ(GamePrefs::GetString("ConsentAdType"), "NonPersonal");
    // The time of the run varies, so only the form of the stored text is checked: four-digit year,
    // month, day, then hours, minutes and seconds.
    EXPECT_TRUE(std::regex_match(GamePrefs::GetString("ConsentIsSetDate"),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_FALSE(consent->isVisible);
}

TEST_F(ServicesTest, SettingsFormShowsTheStoredChoiceAndNeverSetsFirstRunKey) {
    Form form;
    builders["MenuMain"] = [&](Scene& scene) { form = AddForm<Consent2>(scene, "Consent2", &Consent2::canvConsent2); };
    const struct {
        const char* stored;  // null: absent
        bool personalOn, nonPersonalOn;
    } cases[] = {{nullptr, true, false}, {"Personal", true, false}, {"NonPersonal", false, true},
                 {"Other", true, false}};  // an unknown value leaves the toggles as authored
    // Everything stored is wiped for each case, so a null entry really means an absent key and no
    // choice carries over from the case before.
    for (const auto& c : cases) {
        GamePrefs::DeleteAll();
        if (c.stored) GamePrefs::SetString("ConsentAdType", c.stored);
        ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
        Consent2* settings = engine.ActiveScene().Find("Consent2")->GetComponent<Consent2>();
        EXPECT_FALSE(form.canvas->ActiveSelf());
        // Unlike the first-run form, this one opens on request and at once, with its toggles
        // already set from the stored choice.
        settings->ShowConsentForm();
        EXPECT_TRUE(settings->isVisible);
        EXPECT_EQ(form.personal->isOn, c.personalOn) << (c.stored ? c.stored : "none");
        EXPECT_EQ(form.nonPersonal->isOn, c.nonPersonalOn) << (c.stored ? c.stored : "none");
    }
    Consent2* settings = engine.ActiveScene().Find("Consent2")->GetComponent<Consent2>();
    settings->TglPersonalAds();
    settings->BtnOk();
    EXPECT_EQ(GamePrefs::GetString("ConsentAdType"), "Personal");
    EXPECT_TRUE(GamePrefs::HasKey("ConsentIsSetDate"));
    // The last case of the loop wiped this key, so finding it absent shows that confirming here
    // did not write it.
    EXPECT_FALSE(GamePrefs::HasKey("ConsentIsSet")) << "the first-run form shows again at the next start";
    EXPECT_FALSE(form.canvas->ActiveSelf());
}

// --- Host panels -------------------------------------------------------------------------

template <class Panel>
GameObject& AddPanel(Scene& scene, const std::string& name) {
    GameObject& panel = scene.CreateObject(name);
    panel.AddComponent<Button>();
    panel.AddComponent<Panel>();
    return panel;
}

/// A press panel made as a scene file makes it: through the registry, under its kind's name.
GameObject& AddPressPanel(Scene& scene, const std::string& name, const std::string& kind) {
    GameObject& panel = scene.CreateObject(name);
    panel.AddComponent<Button>();
    // The result of Find is used unchecked, so the kind must be registered, and its name spelled
    // as in the registry.
    panel.AddComponent(ComponentRegistry::Instance().Find(kind)->Create());
    return panel;
}

TEST_F(ServicesTest, PanelsAskTheHostOnEveryShowingAndHideOnMinusOne) {
    builders["MenuMain"] = [](Scene& scene) {
        AddPanel<EmailManager>(scene, "EmailPanel");
        AddPressPanel(scene, "MoreGamePanel", "MoreGameManager");
        AddPressPanel(scene, "PolicyPanel", "PolicyManager");
        AddPressPanel(scene, "ZhuxiaoPanel", "ZhuxiaoManager");
    };
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    // One query per panel, in the order of creation. Each passes the panel's name, the method that
    // takes the answer, and "-1", the value which hides the panel when sent back.
    EXPECT_EQ(Calls(), (HostCallList{{"SetEmail", {"EmailPanel", "setEmail", "-1"}},
                                     {"SetMoreGame", {"MoreGamePanel", "setMoreGame", "-1"}},
                                     {"SetPolicy", {"PolicyPanel", "setPolicy", "-1"}},
                                     {"SetZhuxiao", {"ZhuxiaoPanel", "setZhuxiao", "-1"}}}));
    const struct {
        const char* panel;
        const char* receiver;
        const char* query;
        const char* press;  // null: not pressable
    } panels[] = {{"EmailPanel", "setEmail", "SetEmail", nullptr},
                  {"MoreGamePanel", "setMoreGame", "SetMoreGame", "MoreGame"},
                  {"PolicyPanel", "setPolicy", "SetPolicy", "Policy"},
                  {"ZhuxiaoPanel", "setZhuxiao", "SetZhuxiao", "Zhuxiao"}};
    for (const auto& p : panels) {
        GameObject* panel = engine.ActiveScene().Find(p.panel, true);
        Button* button = panel->GetComponent<Button>();
        // Every panel gets a Button from its helper; the mail panel has to switch its own off, as
        // it has nothing to press.
        EXPECT_EQ(button->Enabled(), p.press != nullptr) << p.panel << ": the mail line is not a button";
        // Shown twice more: the query repeats, the press stays bound once.
        for (int i = 0; i < 2; ++i) {
            panel->SetActive(false);
            host->Clear();
            panel->SetActive(true);
            EXPECT_EQ(Calls(), (HostCallList{{p.query, {p.panel, p.receiver, "-1"}}})) << p.panel;
        }
        if (p.press) {
            // By now the panel has been shown three times. If each showing bound the press again,
            // one tap would reach the host three times.
            host->Clear();
            PointerEventData finger;
            finger.inside = true;
            button->OnPointerDown(finger);
            button->OnPointerUp(finger);
            button->OnPointerClick(finger);
            EXPECT_EQ(Calls(), (HostCallList{{p.press, {}}})) << p.panel;
        }
        // Posted messages are delivered between frames, so a frame has to run before their effect
        // can be seen.
        engine.PostMessage(p.panel, p.receiver, "0");
        Frames(1);
        EXPECT_TRUE(panel->ActiveSelf()) << p.panel << ": any other answer changes nothing";
        engine.PostMessage(p.panel, p.receiver, "-1");
        Frames(1);
        EXPECT_FALSE(panel->ActiveSelf()) << p.panel;
    }
}

TEST_F(ServicesTest, MailLineTakesOnlyAPlainLocalPartFromTheHost) {
    // Read from the settings, not written out here, so the expected lines follow whatever domain
    // is configured.
    const std::string domain = Singleton<PublisherSettings>::Instance().mailDomain;
    ASSERT_FALSE(domain.empty()) << "the mail domain comes from the settings file";
    // Letters, digits and the marks . _ + in the middle pass. An "@", a space, markup, a line
    // break, other scripts, a leading dot and a doubled dot are refused as a whole; nothing is
    // trimmed or repaired.
    const struct {
        const char* value;
        std::string shown;  // empty: the authored text stays
    } cases[] = {
        {"12345678", "客服邮箱：12345678@" + domain},
        {"service.desk_1+cn", "客服邮箱：service.desk_1+cn@" + domain},
        {"", ""},
        {"a@evil.example", ""},
        {"x y", ""},
        {"<color=#ff0000>12</color>", ""},
        {".lead", ""},
        {"double..dot", ""},
        {"line\nbreak", ""},
        {"客服", ""},
    };
    for (const auto& c : cases) {
        Scene scene("Menu");
        GameObject& panel = AddPanel<EmailManager>(scene, "EmailPanel");
        Text* line = scene.CreateObject("EmailNum", &panel).AddComponent<Text>();
        line->text = "客服邮箱：";
        // The reference has to be set before the answer comes, for setEmail writes into this text.
        panel.GetComponent<EmailManager>()->EmailNum = line;
        scene.GoLive();
        // Called directly, so the outcome shows at once and no posted message or frame is
        // involved.
        panel.GetComponent<EmailManager>()->setEmail(c.value);
        EXPECT_EQ(line->text, c.shown.empty() ? "客服邮箱：" : c.shown) << "value \"" << c.value << "\"";
        // A refused value leaves the panel up with its authored caption; it is not treated like
        // "-1".
        EXPECT_TRUE(panel.ActiveSelf());
    }
}

TEST_F(ServicesTest, SettingsRefuseMalformedAddressesAndDomains) {
    PublisherSettings& settings = Singleton<PublisherSettings>::Instance();
    // The settings are a process-wide singleton that other tests read as well, so a full copy is
    // kept and put back at the end.
    const PublisherSettings saved = settings;
    // Each field is judged by itself: a bad one becomes empty while good ones beside it are still
    // taken.
    settings.ReadFrom(R"json({"adAppId": "app", "bannerUnitId": 3, "storeDetailsPage": "javascript:alert(1)",
                          "partnersPage": "https://ads.example.com/partners", "mailDomain": "bad domain"})json",
                      "test settings");
    EXPECT_EQ(settings.adAppId, "app");
    EXPECT_EQ(settings.bannerUnitId, "") << "wrong type";
    // The key is not in the text at all, so the field must end up empty whatever it held before.
    EXPECT_EQ(settings.interstitialUnitId, "") << "missing";
    EXPECT_EQ(settings.storeDetailsPage, "") << "not an address the system may open";
    EXPECT_EQ(settings.partnersPage, "https://ads.example.com/partners");
    EXPECT_EQ(settings.mailDomain, "");
    // Reached even when a check above fails, because EXPECT does not leave the test. An ASSERT in
    // between could skip it.
    settings = saved;
}

}  // namespace

namespace {

TEST_F(ServicesTest, ServicePrefabsLoadCleanly) {
    for (const char* prefab : {"Jukebox", "ConsentForm", "AdSettingsForm", "EmailPanel", "MoreGamePanel",
                               "PolicyPanel", "ZhuxiaoPanel", "ADManager"}) {
        Scene scene("Menu");
        // A new report for each prefab, so that every issue is listed under the prefab it came
        // from. ADD_FAILURE does not stop the loop, so one run shows them all.
        LoadReport report;
        GameObject* root = SceneLoader::InstantiatePrefab(scene, prefab, nullptr, report);
        ASSERT_NE(root, nullptr) << prefab;
        for (const LoadIssue& issue : report.issues) ADD_FAILURE() << prefab << ": " << issue.ToString();
    }
    Scene scene("Menu");
    LoadReport report;
    // The loop has already asserted that this prefab yields an object, so the pointer is used here
    // without another check.
    GameObject* form = SceneLoader::InstantiatePrefab(scene, "ConsentForm", nullptr, report);
    Consent* consent = form->GetComponent<Consent>();
    ASSERT_NE(consent, nullptr);
    // The form's code depends on these four references; each must point to an object that the
    // prefab itself brings along.
    EXPECT_TRUE(consent->canvConsent && consent->txtInfo && consent->tglPersonalAds && consent->tglNonPersonalAds)
        << "every reference of the form resolves";
}

}  // namespace
