/*
 * Turns the activation of a panel into host notices, one for each set flag, sent through OpenAD in
 * a fixed order. isOpen is shared by all the flags, so a notice swallowed for one flag affects
 * those checked after it in the same activation. gameUI has its own counted skip, while the other
 * flags go through Notify.
 */
#include "game/publisher/JumpSceneOpenAD.h"

#include "game/publisher/OpenAD.h"

namespace game {

void JumpSceneOpenAD::Declare(engine::TypeBuilder<JumpSceneOpenAD>& t) {
    using J = JumpSceneOpenAD;
    t.Field("isOpen", &J::isOpen)
        .Field("scene", &J::scene)
        .Field("paus", &J::paus)
        .Field("homePage", &J::homePage)
        .Field("gameUI", &J::gameUI)
        .Field("set", &J::set)
        .Field("playerDeath", &J::playerDeath)
        .Field("quit", &J::quit)
        .Field("chapter", &J::chapter)
        .Field("win", &J::win)
        .Field("lose", &J::lose)
        .Field("difficultySelect", &J::difficultySelect)
        .Field("index", &J::index)
        .Field("indexMax", &J::indexMax)
        .Method("OpenPlayScene", &J::OpenPlayScene)
        .Method("PlayerDeath", &J::PlayerDeath)
        .Method("OpenPaus", &J::OpenPaus)
        .Method("HomePage", &J::HomePage)
        .Method("OpenGameUI", &J::OpenGameUI)
        .Method("OpenSet", &J::OpenSet)
        .Method("OpenQuit", &J::OpenQuit)
        .Method("OpenChapter", &J::OpenChapter)
        .Method("OpenWin", &J::OpenWin)
        .Method("OpenLose", &J::OpenLose)
        .Method("OpenDifficultySelect", &J::OpenDifficultySelect);
}

void JumpSceneOpenAD::OnEnable() {
    Notify(scene, "OpenPlayScene");
    Notify(paus, "OpenPaus");
    Notify(homePage, "HomePage");
    if (gameUI) {
        if (isOpen) {
            // The activation that ends the skip is itself still swallowed. With indexMax 1 and
            // only gameUI set, index becomes 1 and then 2, which clears isOpen; the third
            // activation sends. While the count is still running, a later set flag such as
            // playerDeath meets isOpen in Notify and clears it, ending the skip early.
            if (++index > indexMax) isOpen = false;
        } else {
            Singleton<OpenAD>::Instance().YSAD("OpenGameUI", false);
        }
    }
    // The order is part of the host's contract: playerDeath goes before set.
    Notify(playerDeath, "PlayerDeath");
    Notify(set, "OpenSet");
    Notify(quit, "OpenQuit");
    Notify(chapter, "OpenChapter");
    Notify(win, "OpenWin");
    Notify(lose, "OpenLose");
    Notify(difficultySelect, "OpenDifficultySelect");
}

// Clearing isOpen here lets the next set flag through: with isOpen, scene and paus set,
// "OpenPlayScene" is swallowed and "OpenPaus" is sent in the same activation.
void JumpSceneOpenAD::Notify(bool flag, const char* action) {
    if (!flag) return;
    if (isOpen) {
        isOpen = false;
        return;
    }
    Singleton<OpenAD>::Instance().YSAD(action, false);
}

}  // namespace game
