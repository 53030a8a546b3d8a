#include "game/menus/EarlierMainMenu.h"

#include "engine/core/Engine.h"
#include "game/audio/Jukebox.h"
#include "game/audio/MusicSwitch.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainMenuMusic.h"
#include "game/publisher/InterstitialAndRating.h"

namespace game {

// At Start, not Awake: the jukebox may come later in the scene and must exist to be played.
void EarlierMainMenu::Start() {
    MainMenuMusic<Jukebox>::Apply(MusicSwitch::MusicOn() != 0, TglMusic, TglMusicDefaultImage);
}

void EarlierMainMenu::TglMusicPressed() { MainMenuMusic<Jukebox>::Toggled(TglMusic, TglMusicDefaultImage); }

void EarlierMainMenu::QuitGame() { engine::Engine::Current().Quit(); }

void EarlierMainMenu::GoToWorldMenu() {
    LoadingScreen::Show();
    InterstitialAndRating::ShowInterstitialOrRatingScreen(1);
    engine::Engine::Current().LoadScene("MenuWorlds");
}

}  // namespace game
