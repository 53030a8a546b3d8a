#include "game/menus/SceneFlow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/ScreenNotice.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/LoadingScreenC.h"

namespace game {

namespace {

// The menus a player can stand on; "MenuForAd" is only passed through on the way to a level.
bool IsMenu(const std::string& name) { return name.rfind("Menu", 0) == 0 && name != "MenuForAd"; }

}  // namespace

void SceneFlow::SceneLoaded(engine::Scene& scene) {
    // The screen covers a load, not the scene it brought: level scenes carry no loading screen
    // to hide it, and the earlier menus' one would otherwise cover the level for good.
    LoadingScreen::Hide();
    LoadingScreenC::Hide();
    returning_ = false;
    if (IsMenu(scene.Name())) lastMenu_ = scene.Name();
}

void SceneFlow::SceneLoadFailed(const std::string& name) {
    LoadingScreen::Hide();
    LoadingScreenC::Hide();
    ScreenNotice::Show("该关卡暂时无法进入。");
    if (returning_) {
        engine::Log::Write("SceneFlow: the way back, \"" + name + "\", cannot be loaded either; staying here");
        returning_ = false;
        return;
    }
    std::string back = lastMenu_;
    if (back.empty() && !engine_.BuildList().empty()) back = engine_.BuildList().front();
    // A level button failed on its own menu: the player is where they were.
    if (back.empty() || back == engine_.ActiveScene().Name()) return;
    returning_ = true;
    engine_.LoadScene(back);
}

}  // namespace game
