// The shipped HUD, loaded in a real level: every button it shows takes a finger at its centre,
// on the screen shapes players have. A label or picture drawn over a button would swallow it.
#include "PrefsSandbox.h"
#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct ScreenCase {
    std::string name;
    int width;
    int height;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class HudReachTest : public ::testing::TestWithParam<ScreenCase> {};

void CollectShownButtons(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (object.GetComponent<engine::Selectable>()) out.push_back(&object);
    for (engine::GameObject* child : object.Children()) CollectShownButtons(*child, out);
}

}  // namespace

TEST_P(HudReachTest, EveryShownButtonTakesAFingerAtItsCentre) {
    leveltest::PrefsSandbox prefs;
    const ScreenCase screen = GetParam();
    engine::Engine engine;
    app::BootOptions options;
    options.width = screen.width;
    options.height = screen.height;
    app::Bootstrap::Configure(engine, options);
    ASSERT_TRUE(engine.LoadSceneNow("1-1"));
    engine.Frame(1.0f / 60.0f);

    engine::GameObject* hud = engine.ActiveScene().FindPath("TouchManager");
    ASSERT_NE(hud, nullptr);
    // The task dialog opens over the middle of the screen at the start; the player closes it.
    for (const char* rows : {"OneRow", "TwoRow", "ThreeRow", "FourRow"})
        if (engine::GameObject* dialog = hud->FindChild(std::string("DlgLevelInfo") + rows)) dialog->SetActive(false);

    std::vector<engine::GameObject*> buttons;
    CollectShownButtons(*hud, buttons);
    ASSERT_GE(buttons.size(), 10u) << "the level HUD shows its top bar, the controls and the car buttons";
    const auto* ui = engine.GetSystem<engine::UiSystem>();
    const engine::Vec2 size = engine.GetInput().ScreenSize();
    for (engine::GameObject* button : buttons) {
        const engine::GameObject* hit = ui->PickAt(engine::RectTransform::ScreenRectOf(*button, size).Centre());
        EXPECT_EQ(hit, button) << button->Path() << " is covered by " << (hit ? hit->Path() : "a plain graphic");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudReachTest,
                         ::testing::Values(ScreenCase{"Wide16x9", 1280, 720}, ScreenCase{"Phone19x9", 1520, 720},
                                           ScreenCase{"Tablet4x3", 960, 720}, ScreenCase{"Small4x3", 800, 600},
                                           ScreenCase{"Full16x9", 1920, 1080}, ScreenCase{"Phone19_5x9", 2340, 1080},
                                           ScreenCase{"Ultra21x9", 2560, 1080}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });
