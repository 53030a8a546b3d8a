#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace game {

/// What the two earlier main menus (UIManagerMain, UIManager_002DMain) share: the music
/// toggle over Jukebox, the way on to the world menu past the interstitial, and quit.
class EarlierMainMenu : public engine::Component {
public:
    /// On means music off.
    engine::Toggle* TglMusic = nullptr;
    /// Shown while the music is on.
    engine::Image* TglMusicDefaultImage = nullptr;

    /// Any stored "MusicOn" but 0 counts as on.
    void Start() override;

    void TglMusicPressed();
    void QuitGame();

protected:
    /// Shows the earlier loading screen, counts an interstitial loop and loads "MenuWorlds".
    static void GoToWorldMenu();

    template <class C>
    static void DeclareEarlierMainMenu(engine::TypeBuilder<C>& t) {
        t.Field("TglMusic", static_cast<engine::Toggle* C::*>(&EarlierMainMenu::TglMusic))
            .Field("TglMusicDefaultImage", static_cast<engine::Image* C::*>(&EarlierMainMenu::TglMusicDefaultImage))
            .Method("TglMusicPressed", static_cast<void (C::*)()>(&EarlierMainMenu::TglMusicPressed))
            .Method("QuitGame", static_cast<void (C::*)()>(&EarlierMainMenu::QuitGame));
    }
};

}  // namespace game
