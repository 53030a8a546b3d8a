#include "game/menus/EarlierMainMenu.h"

#include "engine/core/Engine.h"
#include "game/audio/Jukebox.h"
#include "game/audio/MusicSwitch.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainMenuMusic.h"
#include "game/publisher/InterstitialAndRating.h"

namespace game {

void EarlierMainMenu::Awake() {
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
