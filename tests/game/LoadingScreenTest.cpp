// The loading screens kept across scene loads, one per generation.
#include "engine/core/Engine.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/LoadingScreenC.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;
using namespace game;

namespace {

// Every scene carries both loading screens, each with its image below it, as menu scenes do;
// the loader builds the whole scene before any Awake runs.
template <class Screen>
void AddScreen(Scene& scene, const std::string& name) {
    GameObject& root = scene.CreateObject(name);
    GameObject& image = scene.CreateObject("ImgLoadingScreen", &root);
    image.SetActive(true);
    root.AddComponent<Screen>();
}

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetSceneSource([](const std::string& name, std::string&) {
            auto scene = std::make_unique<Scene>(name);
            AddScreen<LoadingScreen>(*scene, "Loading");
            AddScreen<LoadingScreenC>(*scene, "LoadingC");
            scene->CreateObject("Menu");
            return scene;
        });
    }
    template <class Screen>
    GameObject* Image() const {
        return Screen::InstanceExists() ? Screen::Instance()->LoadingScreenImage : nullptr;
    }

    Engine engine;
};

}  // namespace

TEST_F(LoadingScreenTest, OneInstanceSurvivesLoadsWithItsImageHidden) {
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    LoadingScreen* first = LoadingScreen::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(Image<LoadingScreen>(), nullptr);
    EXPECT_FALSE(Image<LoadingScreen>()->ActiveSelf()) << "hidden at creation";

    LoadingScreen::Show();
    EXPECT_TRUE(Image<LoadingScreen>()->ActiveSelf());
    engine.LoadScene("MenuWorlds");
    engine.Frame(0.02f);
    engine.Frame(0.02f);  // the copy's destroy is carried out at the end of its first frame
    EXPECT_EQ(engine.ActiveScene().Name(), "MenuWorlds");
    EXPECT_EQ(LoadingScreen::Instance(), first);
    EXPECT_FALSE(Image<LoadingScreen>()->ActiveSelf()) << "the copy's creation hid the kept image";
    EXPECT_EQ(engine.ActiveScene().Find("Loading", true), nullptr) << "the copy is gone";
    EXPECT_EQ(&first->gameObject().GetScene(), &engine.PersistentScene());
}

TEST_F(LoadingScreenTest, GenerationsNeverTouchEachOther) {
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    LoadingScreen::Show();
    EXPECT_TRUE(Image<LoadingScreen>()->ActiveSelf());
    EXPECT_FALSE(Image<LoadingScreenC>()->ActiveSelf());
    LoadingScreenC::Show();
    LoadingScreen::Hide();
    EXPECT_FALSE(Image<LoadingScreen>()->ActiveSelf());
    EXPECT_TRUE(Image<LoadingScreenC>()->ActiveSelf());
}

TEST_F(LoadingScreenTest, CallsWithoutInstanceAreIgnored) {
    EXPECT_FALSE(LoadingScreen::InstanceExists());
    LoadingScreen::Show();
    LoadingScreenC::Hide();

    // A screen whose image lies outside its kept tree keeps none and still answers calls.
    engine.ActiveScene().CreateObject("ImgLoadingScreen");
    engine.ActiveScene().CreateObject("Loading").AddComponent<LoadingScreen>();
    ASSERT_TRUE(LoadingScreen::InstanceExists());
    EXPECT_EQ(Image<LoadingScreen>(), nullptr);
    LoadingScreen::Show();
}
