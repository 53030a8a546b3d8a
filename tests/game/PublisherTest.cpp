// The publisher facade and the advert pacing with its rating prompt.
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/publisher/AddressOpener.h"
#include "game/publisher/Ads.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/OpenAD.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace game;
using testsupport::LogCapture;

namespace {

// Puts a recording host behind the bridge, so each test can compare what the facade sent with what
// it was asked to do.
class OpenADTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto recording = std::make_unique<RecordingHost>();
        // The plain pointer is taken before the move hands ownership to the bridge. It may be used
        // only while that host is still installed.
        host = recording.get();
        HostBridge::SetHost(std::move(recording));
        // The facade is one instance for the whole process, so flags left by an earlier test would
        // otherwise show up in the next.
        ad.ADLock.fill(false);
    }
    void TearDown() override { HostBridge::SetHost(nullptr); }

    OpenAD& ad = Singleton<OpenAD>::Instance();
    RecordingHost* host = nullptr;
};

using HostCallList = std::vector<RecordingHost::Call>;

}  // namespace

// Runs each overload once and compares the recorded call. Banner, mask and index arguments are
// dropped, and only the object name travels with the action, as in WatchADLockWorld with World3.
TEST_F(OpenADTest, EveryFormSendsOnlyTheActionAndObjectName) {
    bool rewarded = false;
    const std::function<void()> reward = [&] { rewarded = true; };
    const struct {
        const char* form;
        std::function<void()> call;
        RecordingHost::Call expected;
    } cases[] = {
        {"name", [&] { ad.YSAD("OpenWin"); }, {"OpenWin", {}}},
        {"name, banner", [&] { ad.YSAD("Show30s", true); }, {"Show30s", {}}},
        {"name, mask, banner", [&] { ad.YSAD("Chosen", true, false); }, {"Chosen", {}}},
        {"video", [&] { ad.ADVideo("WatchVideoNextLevel", reward); }, {"WatchVideoNextLevel", {}}},
        {"video, index", [&] { ad.ADVideo("WatchVideoNextLevel", reward, 4); }, {"WatchVideoNextLevel", {}}},
        {"video, object", [&] { ad.ADVideo("WatchADLockWorld", reward, "World3"); }, {"WatchADLockWorld", {"World3"}}},
        {"video, object, index", [&] { ad.ADVideo("WatchADLockWorld", reward, "World4", 2); },
         {"WatchADLockWorld", {"World4"}}},
    };
    for (const auto& c : cases) {
        // Cleared before each form, so comparing the whole list catches a second, unwanted call as
        // well as a wrong one.
        host->Clear();
        c.call();
        EXPECT_EQ(host->Calls(), HostCallList{c.expected}) << c.form;
    }
    // Checked after every video form has run: the recording host never answers, so the reward must
    // not have been given by the facade itself.
    EXPECT_FALSE(rewarded) << "the reward comes only from the host's callback";
}

TEST_F(OpenADTest, OnlyTheNameFormLogsAndFailingOrMissingHostsAreDropped) {
    LogCapture log;
    // The host still records a call before it throws, which is how the count below can prove that
    // both calls arrived.
    host->SetThrowing(true);
    ad.YSAD("OpenWin");
    // The form with a banner argument writes no message, so the log keeps the single line from the
    // call above.
    ad.YSAD("OpenLose", false);
    EXPECT_EQ(log.lines, std::vector<std::string>{"OpenWin 播放广告"});
    EXPECT_EQ(host->Calls().size(), 2u) << "the host was asked and its failure swallowed";

    // From here on there is no host, and the recording one must not be touched through its pointer
    // any more. The name form still logs its message, while the video form adds nothing after it.
    HostBridge::SetHost(nullptr);
    ad.YSAD("OpenPaus");
    ad.ADVideo("WatchADLockWorld", [] {}, "World2");
    EXPECT_EQ(log.lines.back(), "OpenPaus 播放广告");
}

// Unlocking an index clears the one unlocked before: after 5 and then 3, only 3 is open. Reading
// an open flag writes a line too, which accounts for the third message.
TEST_F(OpenADTest, UnlockKeepsOneFlagAndLogsInDecimal) {
    LogCapture log;
    ad.UnLock(5);
    ad.UnLock(3);
    EXPECT_TRUE(ad.IsUnLock(3));
    EXPECT_FALSE(ad.IsUnLock(5));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"锁5解锁", "锁3解锁", "锁3已经解锁"}))
        << "a locked flag is read silently";

    // Starting from an empty list shows that reading flag 3 after it was locked again adds no
    // message.
    log.lines.clear();
    ad.Lock(3);
    EXPECT_FALSE(ad.IsUnLock(3));
    // The last valid index, since 15 is refused in the next test. Its two digits also check that
    // the number is written in decimal.
    ad.UnLock(14);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"锁3锁住", "锁14解锁"}));
    EXPECT_TRUE(host->Calls().empty()) << "the flags never reach the host";
}

// Valid indices run from 0 to 14. The list tries both neighbours of that range and a far value.
TEST_F(OpenADTest, LockIndexOutsideTheFlagsIsRefused) {
    ad.UnLock(2);
    for (int bad : {-1, 15, 1000}) {
        // A fresh capture for each index, so the three lines counted below belong to the three
        // calls made with it.
        LogCapture log;
        ad.UnLock(bad);
        ad.Lock(bad);
        EXPECT_FALSE(ad.IsUnLock(bad));
        EXPECT_EQ(log.lines.size(), 3u) << bad;
    }
    // A valid UnLock would have cleared flag 2, so its survival shows that a refused index stops
    // before any flag is changed.
    EXPECT_TRUE(ad.IsUnLock(2)) << "bad calls change nothing";
}

// --- Advert pacing and the rating prompt ---

class InterstitialAndRatingTest : public ::testing::Test {
protected:
    // The counters, frequencies and flags are static and outlive each test, so every one used here
    // is put back to its starting value. Loops of the first kind are due each time, those of the
    // second on every third count.
    void SetUp() override {
        InterstitialAndRating::InterstitialCounter1 = 1;
        InterstitialAndRating::InterstitialCounter2 = 1;
        InterstitialAndRating::InterstitialPoppingFrequency1 = 1;
        InterstitialAndRating::InterstitialPoppingFrequency2 = 3;
        InterstitialAndRating::InterstitialShownInThisLoop1 = false;
        InterstitialAndRating::InterstitialShownInThisLoop2 = false;
        InterstitialAndRating::RatingScreenIsVisible = false;
        InterstitialAndRating::RateCounter1 = 1;
        InterstitialAndRating::RateCounter2 = 1;
        InterstitialAndRating::RateAddress = "https://store.example/sitecrew";
        // Collects addresses instead of opening them. The lambda holds this fixture's pointer,
        // which is why TearDown has to remove it.
        AddressOpener::SetOpener([this](const std::string& address) { opened.push_back(address); });
    }
    void TearDown() override { AddressOpener::SetOpener(nullptr); }

    // A menu's pacing object with its prompt image below it, as the scenes carry it.
    InterstitialAndRating& AddPacing(const std::string& name = "Ads") {
        // The image goes below the root so that it moves along when the root is taken to the
        // persistent scene.
        GameObject& root = engine->ActiveScene().CreateObject(name);
        GameObject& image = engine->ActiveScene().CreateObject("ImgRatingScreen", &root);
        // Made visible explicitly, so that a hidden prompt after creation is the component's
        // doing.
        image.SetActive(true);
        // Added last, because the component looks for its image and reads the stored rating as it
        // is created.
        return *root.AddComponent<InterstitialAndRating>();
    }
    // No image at all counts as not shown, so callers need no separate check.
    bool PromptShown() const {
        GameObject* image = engine->Find("ImgRatingScreen", true);
        return image && image->ActiveSelf();
    }

    // Declared before the engine so that it is destroyed after it and the preferences outlast
    // whatever the engine still does while closing.
    leveltest::PrefsSandbox sandbox;
    // Held by pointer so that a test can end one engine and start another on the same preferences.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<std::string> opened;
};

TEST_F(InterstitialAndRatingTest, CreationHidesThePromptAndKeepsTheObject) {
    // Stored before the object exists, since the value is read once at creation. No frame is run,
    // so hiding the image and moving to the persistent scene must happen there as well.
    PlayerPrefs::SetInt("PlayerHasRated", 1);
    InterstitialAndRating& pacing = AddPacing();
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(InterstitialAndRating::PlayerHasPressedRateButton, 1);
    EXPECT_EQ(&pacing.gameObject().GetScene(), &engine->PersistentScene());
}

// With a frequency of 1 every count is due. Ten loops take the counter from 1 to 11, and none of
// them may bring up the prompt.
TEST_F(InterstitialAndRatingTest, FirstKindOfLoopIsAlwaysDueAndNeverPrompts) {
    AddPacing();
    for (int i = 0; i < 10; ++i) {
        InterstitialAndRating::ShowInterstitialOrRatingScreen(1);
        EXPECT_TRUE(InterstitialAndRating::InterstitialShownInThisLoop1);
        EXPECT_FALSE(PromptShown());
    }
    EXPECT_EQ(InterstitialAndRating::InterstitialCounter1, 11);
}

// Interstitials fall on multiples of 3 and prompts on multiples of 8. Where both meet, at 24 and
// 48, the interstitial wins and the prompt is skipped rather than postponed to the next loop.
TEST_F(InterstitialAndRatingTest, SecondKindPromptsOnEighthLoopsWithoutInterstitial) {
    AddPacing();
    std::vector<int> dueLoops, promptLoops;
    // 48 loops cover the common cycle of 24 twice. The due loops stay three apart to the end, so
    // this path does not slow down the way counted ShowInterstitial calls do.
    for (int loop = 1; loop <= 48; ++loop) {
        InterstitialAndRating::ShowInterstitialOrRatingScreen(2);
        if (InterstitialAndRating::InterstitialShownInThisLoop2) dueLoops.push_back(loop);
        if (PromptShown()) {
            EXPECT_TRUE(InterstitialAndRating::RatingScreenIsVisible);
            promptLoops.push_back(loop);
            // The prompt is closed at once, otherwise it would still be visible in the next loop
            // and be recorded again.
            InterstitialAndRating::Instance()->BtnNotnowPressed();
        }
    }
    EXPECT_EQ(dueLoops, (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48}));
    EXPECT_EQ(promptLoops, (std::vector<int>{8, 16, 32, 40})) << "loops 24 and 48 had an interstitial";
    EXPECT_FALSE(InterstitialAndRating::RatingScreenIsVisible);
}

TEST_F(InterstitialAndRatingTest, RatingStoresTheChoiceOpensTheStoreAndEndsPrompts) {
    InterstitialAndRating& pacing = AddPacing();
    InterstitialAndRating::ShowRatingScreen(1);
    EXPECT_FALSE(PromptShown()) << "rate counter 1 starts at 1, frequency 2";
    // This call finds the counter at 2, a multiple of the frequency, and shows the prompt that the
    // first one did not.
    InterstitialAndRating::ShowRatingScreen(1);
    ASSERT_TRUE(PromptShown());

    pacing.BtnRatePressed();
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/sitecrew"});
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerHasRated"), 1);
    // Taken after the rating, as the reference for the check that later calls leave the counter
    // alone.
    const int counter = InterstitialAndRating::RateCounter1;
    // Sixteen rounds would pass several due counts of both kinds if the player were still being
    // asked.
    for (int i = 0; i < 16; ++i) {
        InterstitialAndRating::ShowRatingScreen(1);
        InterstitialAndRating::ShowRatingScreen(2);
        InterstitialAndRating::ShowInterstitialOrRatingScreen(2);
    }
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(InterstitialAndRating::RateCounter1, counter) << "a rated player is not counted";

    // A later run reads the stored choice.
    engine.reset();
    engine = std::make_unique<Engine>();
    // The static value survives the engine, so it is zeroed by hand. The 1 expected below can then
    // come only from the stored preference.
    InterstitialAndRating::PlayerHasPressedRateButton = 0;
    AddPacing();
    EXPECT_EQ(InterstitialAndRating::PlayerHasPressedRateButton, 1);
}

TEST_F(InterstitialAndRatingTest, SecondKindRatingWaitsForALoopWithoutInterstitial) {
    AddPacing();
    // A count of 8 is due for the second kind, so the interstitial flag is the only thing holding
    // the prompt back in the first call.
    InterstitialAndRating::RateCounter2 = 8;
    InterstitialAndRating::InterstitialShownInThisLoop2 = true;
    InterstitialAndRating::ShowRatingScreen(2);
    EXPECT_FALSE(PromptShown());
    // Puts the counter on a multiple of eight again, so the second call differs from the first
    // only in the interstitial flag.
    InterstitialAndRating::RateCounter2 = 16;
    InterstitialAndRating::InterstitialShownInThisLoop2 = false;
    InterstitialAndRating::ShowRatingScreen(2);
    EXPECT_TRUE(PromptShown());
    InterstitialAndRating::HideRatingScreen();
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(InterstitialAndRating::RatingScreenIsVisible);
}

// Eleven calls take the counter from 1 to 12 with the frequency still at 3. The twelfth passes 12
// and doubles it to 6. The first kind keeps a count of its own.
TEST_F(InterstitialAndRatingTest, CountedInterstitialsSlowDownAfterTwelve) {
    for (int i = 0; i < 11; ++i) InterstitialAndRating::ShowInterstitial(2);
    EXPECT_EQ(InterstitialAndRating::InterstitialCounter2, 12);
    EXPECT_EQ(InterstitialAndRating::InterstitialPoppingFrequency2, 3);
    InterstitialAndRating::ShowInterstitial(2);
    EXPECT_EQ(InterstitialAndRating::InterstitialPoppingFrequency2, 6);
    InterstitialAndRating::ShowInterstitial(1);
    EXPECT_EQ(InterstitialAndRating::InterstitialCounter1, 2);
}

// Unlike ShowInterstitial, which counts without a pacing object, these calls must return early and
// leave both counters at 1.
TEST_F(InterstitialAndRatingTest, WithoutInstanceLoopsAreNotCountedAndNothingBreaks) {
    InterstitialAndRating::ShowInterstitialOrRatingScreen(2);
    InterstitialAndRating::ShowRatingScreen(1);
    InterstitialAndRating::HideRatingScreen();
    InterstitialAndRating::HideBanner();
    EXPECT_EQ(InterstitialAndRating::InterstitialCounter2, 1);
    EXPECT_EQ(InterstitialAndRating::RateCounter1, 1);
}

TEST_F(InterstitialAndRatingTest, LaterCopyDestroysItselfAndCountersContinue) {
    InterstitialAndRating& first = AddPacing();
    InterstitialAndRating::ShowInterstitialOrRatingScreen(2);
    AddPacing("Ads2");
    // Gives the copy a frame in which its removal can take effect before it is looked up by name.
    engine->Frame(0.02f);
    EXPECT_EQ(InterstitialAndRating::Instance(), &first);
    EXPECT_EQ(engine->Find("Ads2", true), nullptr);
    InterstitialAndRating::ShowInterstitialOrRatingScreen(2);
    // Two loops, one before and one after the copy, take the shared counter from 1 to 3, so
    // creating a second object does not reset it.
    EXPECT_EQ(InterstitialAndRating::InterstitialCounter2, 3);
}

// Here the image stands at the top level of the scene, outside the tree that is kept. The
// component must hold no pointer to it and leave a message in the log.
TEST_F(InterstitialAndRatingTest, PromptOutsideTheKeptTreeIsNotKept) {
    engine->ActiveScene().CreateObject("ImgRatingScreen");
    LogCapture log;
    engine->ActiveScene().CreateObject("Ads").AddComponent<InterstitialAndRating>();
    EXPECT_EQ(InterstitialAndRating::Instance()->RatingScreenImage, nullptr);
    ASSERT_FALSE(log.lines.empty());
    // Makes the prompt due, so the next call gets as far as showing it without an image. Passing
    // means getting through that call.
    InterstitialAndRating::RateCounter1 = 2;
    InterstitialAndRating::ShowRatingScreen(1);  // must not touch an object of the unloading scene
}

TEST(AdsTest, InterstitialIsLetThroughAtMostOncePer75Seconds) {
    Engine engine;
    Ads& ads = *engine.ActiveScene().CreateObject("ADs").AddComponent<Ads>();
    // A static that an earlier test may have moved, so the first gap is measured from a known 0.
    Ads::LastInterstitialShownTime = 0.0f;
    ads.InitAds();
    EXPECT_EQ(ads.InitState, 1);
    // The gap counts from the last one shown, not the last request. At 90 s it is 90 and passes
    // although a request came 40 s earlier; at 160 s it is only 70 and is refused; at 170 s it is
    // 80 and passes.
    const struct {
        float at;
        float lastShown;
    } calls[] = {{10.0f, 0.0f}, {50.0f, 0.0f}, {90.0f, 90.0f}, {160.0f, 90.0f}, {170.0f, 170.0f}};
    for (const auto& c : calls) {
        while (engine.GetTime().Now() < c.at - 0.001) engine.Frame(0.25f);
        // The request time is updated on every call, let through or not, while the shown time
        // moves only when one passes.
        ads.BtnShowInterstitial();
        EXPECT_NEAR(Ads::LastInterstitialRequestTime, c.at, 0.01) << c.at;
        EXPECT_NEAR(Ads::LastInterstitialShownTime, c.lastShown, 0.01) << c.at;
    }
}
