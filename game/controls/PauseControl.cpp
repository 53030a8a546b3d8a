/*
 * Toggles the level between running and paused from one button: a single flag, flipped on each
 * accepted press, drives the clock's scale, the pause picture, both control gates and, with music
 * or effects on, the audio. Bind has to run first, since a press reads the HUD through the pointer
 * stored there.
 */
#include "game/controls/PauseControl.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/controls/CarButtonBar.h"
#include "game/controls/HudWidgets.h"
#include "game/controls/TouchManagerScript.h"
#include "game/controls/VehicleControlPanel.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/Singleton.h"
#include "game/publisher/OpenAD.h"

namespace game {

namespace {

// Any sound playing is paused with the game only when the player has sound on at all.
bool SoundIsOn() { return GamePrefs::GetInt("MusicOn", 1) != 0 || GamePrefs::GetInt("SFX", 1) != 0; }

}  // namespace

void PauseControl::Bind(TouchManagerScript& hud) {
    hud_ = &hud;
    DefaultTimeScale = 1.0f;
    HudWidgets::SetShown(ImgPaused, false);
}

void PauseControl::BtnPausePressed() {
    // After a result dialog has taken input away, a pause and resume would clear both disable
    // flags below and hand the controls back.
    if (hud_->GameLogicButtonsDisabled) return;
    Paused = !Paused;
    if (Paused) Singleton<OpenAD>::Instance().YSAD("OpenPaus");
    engine::Time::setTimeScale(Paused ? 0.0f : DefaultTimeScale);
    HudWidgets::SetShown(ImgPaused, Paused);
    hud_->CarButtons().CarButtonsDisabled = Paused;
    hud_->VehicleControls().VehicleControlButtonsDisabled = Paused;
    if (SoundIsOn()) engine::Audio::SetPaused(Paused);
}

void PauseControl::Declare(engine::TypeBuilder<PauseControl>& t) { t.Field("ImgPaused", &PauseControl::ImgPaused); }

}  // namespace game
