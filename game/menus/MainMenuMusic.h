#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/audio/MusicSwitch.h"

namespace game {

/// The main menus' music toggle over the jukebox of their generation (Box: JukeboxC or
/// Jukebox). The toggle on means music off; the default image shows while the music is on.
template <class Box>
class MainMenuMusic {
public:
    /// At creation: plays or pauses as the stored switch says and shows it, without calling
    /// the toggle's handlers.
    static void Apply(bool musicOn, engine::Toggle* toggle, engine::Image* defaultImage) {
        if (toggle) toggle->SetIsOn(!musicOn, false);
        Play(musicOn);
        ShowDefaultImage(defaultImage, musicOn);
    }
    /// The toggle was flipped: follows it and stores the switch under "MusicOn".
    static void Toggled(const engine::Toggle* toggle, engine::Image* defaultImage) {
        const bool musicOn = !(toggle && toggle->isOn);
        Play(musicOn);
        ShowDefaultImage(defaultImage, musicOn);
        MusicSwitch::SetMusicOn(musicOn);
    }

private:
    static void Play(bool musicOn) {
        if (musicOn) Box::PlayMenuBackgroundMusic();
        else Box::PauseMenuBackgroundMusic();
    }
    static void ShowDefaultImage(engine::Image* image, bool shown) {
        if (image) image->gameObject().SetActive(shown);
    }
};

}  // namespace game
