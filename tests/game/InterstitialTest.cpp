// The single-purpose interstitial pacer and rating prompt that scenes may carry.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/publisher/RegisterPublisherComponents.h"
#include "game/publisher/AddressOpener.h"
#include "game/publisher/Interstitial.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/RatingScreen.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace game;

namespace {

// Drives the pacer and the prompt by hand, one Show call per simulated loop, and reads the outcome
// from static counters, flags and the prompt image's active state. The pacing state is static and
// outlives a test, so SetUp restores known values before a test body runs. Addresses go to a
// recorder instead of a browser, and stored choices are reached through PlayerPrefs. Where both
// components take part in a loop, the interstitial's Show has to come first, because the prompt
// goes by the flag it leaves behind.
class InterstitialTest : public ::testing::Test {
protected:
    // The two interstitial counters start at different values, 0 and 1, and the expected loops in
    // the tests depend on that. With 0, kind 1 is due at once; with 1, the kind 2 counter equals
    // the loop number when it is tested.
    void SetUp() override {
        Interstitial::InterstitialCounter1 = 0;
        Interstitial::InterstitialCounter2 = 1;
        Interstitial::InterstitialPoppingFrequency1 = 1;
        Interstitial::InterstitialPoppingFrequency2 = 4;
        Interstitial::InterstitialShownInThisLoop1 = false;
        Interstitial::InterstitialShownInThisLoop2 = false;
        RatingScreen::PlayerHasPressedRateButton = 0;
        RatingScreen::RateCounter1 = 1;
        RatingScreen::RateCounter2 = 1;
        RatingScreen::RateAddress = "https://store.example/sitecrew";
        AddressOpener::SetOpener([this](const std::string& address) { opened.push_back(address); });
    }
    // The opener installed in SetUp captures this fixture, so it must be removed before the
    // fixture and its list are destroyed.
    void TearDown() override { AddressOpener::SetOpener(nullptr); }

    Interstitial& AddInterstitial(const std::string& name = "Interstitial") {
        return *engine->ActiveScene().CreateObject(name).AddComponent<Interstitial>();
    }
    // A menu's prompt object with its image below it, shown until the component hides it.
    RatingScreen& AddRatingScreen(const std::string& name = "Rating") {
        // The image child is created before the component is added, because tests expect
        // RatingScreenImage to be set as soon as this helper returns, without running a frame.
        GameObject& root = engine->ActiveScene().CreateObject(name);
        engine->ActiveScene().CreateObject("ImgRatingScreen", &root).SetActive(true);
        return *root.AddComponent<RatingScreen>();
    }
    // A screen without an image counts as not shown, so a false result alone does not prove that
    // an image was found and hidden.
    static bool Shown(const RatingScreen& screen) {
        return screen.RatingScreenImage && screen.RatingScreenImage->ActiveSelf();
    }

    // Declared before the engine, so it is constructed first and destroyed last; the engine lives
    // entirely inside the sandbox's lifetime.
    leveltest::PrefsSandbox sandbox;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<std::string> opened;
};

}  // namespace

// Counter 2 is tested before it is raised: loop 4 sees 4, which 4 divides. Once past 12 the
// divisor is 6, so loop 16 is passed over and 18 is the next one due. After 36 calls the counter
// stands at 1 + 36 = 37, while counter 1, starting from 0, stands at 36.
TEST_F(InterstitialTest, LoopsAreDueOnMultiplesAndKindTwoEasesOffAfterTwelve) {
    Interstitial& ads = AddInterstitial();
    std::vector<int> due1, due2;
    for (int loop = 1; loop <= 36; ++loop) {
        ads.Show(1);
        ads.Show(2);
        ads.Show(7);  // unknown kinds count nothing
        if (Interstitial::InterstitialShownInThisLoop1) due1.push_back(loop);
        if (Interstitial::InterstitialShownInThisLoop2) due2.push_back(loop);
    }
    EXPECT_EQ(due1.size(), 36u) << "frequency 1 makes every loop due, from counter 0";
    EXPECT_EQ(due2, (std::vector<int>{4, 8, 12, 18, 24, 30, 36})) << "every 4th, every 6th once past 12";
    EXPECT_EQ(Interstitial::InterstitialPoppingFrequency2, 6);
    EXPECT_EQ(Interstitial::InterstitialCounter1, 36);
    EXPECT_EQ(Interstitial::InterstitialCounter2, 37);
}

TEST_F(InterstitialTest, PromptFollowsItsCountersAndStaysQuietInInterstitialLoops) {
    Interstitial& ads = AddInterstitial();
    RatingScreen& screen = AddRatingScreen();
    EXPECT_FALSE(Shown(screen)) << "creation hides the prompt";
    const struct {
        const char* what;
        int kind;
        bool withInterstitial;
        // Loop numbers, counted from 1, in which the prompt is expected to be visible.
        std::vector<int> prompts;
    } cases[] = {
        {"kind 1, every 2nd loop", 1, false, {2, 4, 6, 8, 10, 12, 14, 16}},
        {"kind 2 alone, every 4th loop", 2, false, {4, 8, 12, 16}},
        // Interstitials come on loops 4, 8, 12 (counter 1 to 16 here), so those stay quiet.
        {"kind 2 behind interstitials", 2, true, {16}},
    };
    // The cases share one screen and the static state, so each starts from the same values. The
    // frequency needs resetting because it rises during a run, and the shown flag because a true
    // left over would silence a case that never calls the interstitial.
    for (const auto& c : cases) {
        RatingScreen::RateCounter1 = 1;
        RatingScreen::RateCounter2 = 1;
        Interstitial::InterstitialCounter2 = 1;
        Interstitial::InterstitialPoppingFrequency2 = 4;
        Interstitial::InterstitialShownInThisLoop2 = false;
        std::vector<int> prompts;
        for (int loop = 1; loop <= 16; ++loop) {
            // Runs before the prompt so that the flag belongs to the current loop. Quiet loops
            // still count for the prompt: its counter goes on through 4, 8 and 12 and reaches 16,
            // where the interstitial, by then on multiples of 6, is not due.
            if (c.withInterstitial) ads.Show(2);
            screen.Show(c.kind);
            if (Shown(screen)) prompts.push_back(loop);
            // Closes the prompt, so that a visible one in the next loop can only come from that
            // loop's Show.
            screen.BtnNotnowPressed();
            EXPECT_FALSE(Shown(screen)) << c.what;
        }
        EXPECT_EQ(prompts, c.prompts) << c.what;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(InterstitialTest, RatingIsRememberedByBothPromptsAndEndsPrompting) {
    RatingScreen& screen = AddRatingScreen();
    // RateCounter1 starts at 1 and kind 1 is due on every second loop, so the first call only
    // counts and the second one shows the prompt.
    screen.Show(1);
    screen.Show(1);
    ASSERT_TRUE(Shown(screen));
    screen.BtnRatePressed();
    EXPECT_FALSE(Shown(screen));
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/sitecrew"});
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerHasRated"), 1);
    const int counter1 = RatingScreen::RateCounter1, counter2 = RatingScreen::RateCounter2;
    // Eight rounds would pass several due loops of both kinds if counting went on, so unchanged
    // counters and a hidden prompt show that the rating stops both.
    for (int i = 0; i < 8; ++i) {
        screen.Show(1);
        screen.Show(2);
    }
    EXPECT_FALSE(Shown(screen));
    EXPECT_EQ(RatingScreen::RateCounter1, counter1) << "a rated player is not counted";
    EXPECT_EQ(RatingScreen::RateCounter2, counter2);

    // The game's own pacing object reads the same stored choice in a later run.
    engine.reset();
    // The old engine is released first, since a plain assignment would build the new one while the
    // old one still existed. The screen reference is dead from here on.
    engine = std::make_unique<Engine>();
    // Cleared so that the 1 expected below has to come from the stored choice and not from static
    // state.
    InterstitialAndRating::PlayerHasPressedRateButton = 0;
    GameObject& pacing = engine->ActiveScene().CreateObject("Ads");
    engine->ActiveScene().CreateObject("ImgRatingScreen", &pacing);
    pacing.AddComponent<InterstitialAndRating>();
    EXPECT_EQ(InterstitialAndRating::PlayerHasPressedRateButton, 1);
}

TEST_F(InterstitialTest, RateButtonWithoutAddressRemembersTheChoiceAndLogs) {
    RatingScreen::RateAddress.clear();
    // Installed before the screen is created, and the whole list is compared, so creating the
    // screen must not log anything either.
    testsupport::LogCapture log;
    AddRatingScreen().BtnRatePressed();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.lines, std::vector<std::string>{"AddressOpener: no address set; nothing opened"});
    EXPECT_EQ(RatingScreen::PlayerHasPressedRateButton, 1);
}

TEST_F(InterstitialTest, LaterCopiesDestroyThemselvesAndTheFirstSurvivesSceneLoads) {
    Interstitial& ads = AddInterstitial();
    RatingScreen& screen = AddRatingScreen();
    ads.Show(2);
    AddInterstitial("Interstitial2");
    RatingScreen& copy = AddRatingScreen("Rating2");
    // Taken before the frame runs, while the copy still exists; the copy must not be used after
    // that.
    GameObject* copyImage = copy.RatingScreenImage;
    ASSERT_NE(copyImage, nullptr);
    EXPECT_FALSE(copyImage->ActiveSelf()) << "the copy hid its own prompt before going";
    engine->Frame(0.02f);

    EXPECT_EQ(Interstitial::Instance(), &ads);
    EXPECT_EQ(RatingScreen::Instance(), &screen);
    for (const char* gone : {"Interstitial2", "Rating2"}) EXPECT_EQ(engine->Find(gone, true), nullptr) << gone;
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (const Component* kept : {static_cast<const Component*>(&ads), static_cast<const Component*>(&screen)})
        EXPECT_EQ(&kept->gameObject().GetScene(), &engine->PersistentScene()) << kept->gameObject().Name();
    ads.Show(2);
    // Started at 1 and raised once before and once after the copy appeared; a copy that reset the
    // counters would break this.
    EXPECT_EQ(Interstitial::InterstitialCounter2, 3) << "the counters continue";
}

TEST_F(InterstitialTest, ScenesReachTheHandlersByName) {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterPublisherComponents();
    Interstitial& ads = AddInterstitial();
    RatingScreen& screen = AddRatingScreen();
    // Looks up the type, then the method, checks the argument kind and invokes it on the target. A
    // failed ASSERT leaves only this lambda, so the test body carries on after it.
    const auto call = [&](Component& target, const char* type, const char* method, MethodArg arg) {
        const ComponentType* found = registry.Find(type);
        ASSERT_NE(found, nullptr) << type;
        const MethodInfo* info = found->FindMethod(method);
        ASSERT_NE(info, nullptr) << type << "." << method;
        EXPECT_EQ(info->argKind, arg.kind) << type << "." << method;
        info->invoke(target, arg);
    };
    const MethodArg kind1{MethodArg::Kind::Int, 1, {}};
    const MethodArg none{};
    call(ads, "Interstitial", "Show", kind1);
    EXPECT_EQ(Interstitial::InterstitialCounter1, 1);
    call(screen, "RatingScreen", "Show", kind1);
    call(screen, "RatingScreen", "Show", kind1);
    EXPECT_TRUE(Shown(screen));
    call(screen, "RatingScreen", "Hide", none);
    EXPECT_FALSE(Shown(screen));
    call(screen, "RatingScreen", "BtnNotnowPressed", none);
    // The prompt is already hidden here, yet the handler still opens the address: it does not
    // depend on the prompt being visible.
    call(screen, "RatingScreen", "BtnRatePressed", none);
    EXPECT_EQ(opened.size(), 1u);
}
