/*
 * Ends a level on screen: shows the goal or the fail dialog, takes the other input away and turns
 * each dialog button into a scene load. The button handlers all leave through CloseAndLoad, giving
 * it a scene name and whether to pass the advert scene. The goal path works on the HUD's
 * LevelTimer, which holds the stopped time and the record flag that the blinking label reads on
 * later frames. Bind comes first, because opening and leaving both reach the HUD through its
 * pointer.
 */
#include "game/controls/ResultDialogs.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/controls/HudWidgets.h"
#include "game/controls/LevelTimer.h"
#include "game/controls/TaskDialog.h"
#include "game/controls/TouchManagerScript.h"
#include "game/framework/Singleton.h"
#include "game/framework/UiText.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "game/publisher/OpenAD.h"

namespace game {

using HudWidgets::IsShown;
using HudWidgets::SetLabelText;
using HudWidgets::SetShown;

namespace {

// Frames between two flips of the new-record label, so a full blink takes 40 frames and its speed
// follows the frame rate.
constexpr int kBlinkFrames = 20;

}  // namespace

void ResultDialogs::Bind(TouchManagerScript& hud) {
    hud_ = &hud;
    ShowFailDlg(false);
    ShowGoalDlg(false);
}

void ResultDialogs::OpenGoalDlg() {
    Singleton<OpenAD>::Instance().YSAD("OpenWin");
    LevelTimer& timer = hud_->Timer();
    timer.levelEnded = true;
    // Stopped before anything is read from it: the time text and the record check below both need
    // the final time.
    timer.StopTimer();
    hud_->Task().DeactivateLevelInfoDialogs();
    SetShown(DlgGoalBGImg, true);
    SetLabelText(DlgGoalLblText, UiText::Get("关卡完成！"));
    SetShown(DlgGoalLblText, true);
    SetLabelText(DlgGoalLblTimeText, UiText::Get("时间"));
    SetShown(DlgGoalLblTimeText, true);
    SetLabelText(DlgGoalLblTimeDigitsText, timer.GetTimeString());
    SetShown(DlgGoalLblTimeDigitsText, true);
    // Asked before UpdateStoredProgress writes this very time.
    if (timer.CheckIfNewRecord()) timer.newRecord = true;
    // The new-record label is not among the objects shown here. With newRecord set,
    // BlinkNewRecordText switches it on at the next frame number divisible by 20.
    SetShown({DlgGoalBtnBack, DlgGoalBtnAgain, DlgGoalBtnNext}, true);
    hud_->TakeAllInputAway();
    timer.UpdateStoredProgress();
}

void ResultDialogs::OpenFailDlg() {
    // Tested before the publisher call, so a repeated failure does not send "OpenLose" again
    // either.
    if (LoadThisOnlyOnce1) return;
    Singleton<OpenAD>::Instance().YSAD("OpenLose");
    LoadThisOnlyOnce1 = true;
    hud_->Task().DeactivateLevelInfoDialogs();
    SetShown(DlgFailBGImg, true);
    SetLabelText(DlgFailLblText, UiText::Get("关卡失败！"));
    SetShown({DlgFailLblText, DlgFailBtnAgain, DlgFailBtnExit}, true);
    hud_->TakeAllInputAway();
}

void ResultDialogs::BlinkNewRecordText() {
    if (!IsShown(DlgGoalBGImg) || !hud_->Timer().newRecord) return;
    // Frame 100 flips the label, frames 101 to 119 return here, and frame 120 flips it back.
    if (engine::Time::frameCount() % kBlinkFrames != 0 || !DlgGoalLblTimeNewRecordText) return;
    if (DlgGoalLblTimeNewRecordText->ActiveSelf()) {
        DlgGoalLblTimeNewRecordText->SetActive(false);
    } else {
        SetLabelText(DlgGoalLblTimeNewRecordText, UiText::Get("重新开始"));
        DlgGoalLblTimeNewRecordText->SetActive(true);
    }
}

void ResultDialogs::ShowGoalDlg(bool shown) {
    SetShown({DlgGoalBGImg, DlgGoalLblText, DlgGoalBtnBack, DlgGoalBtnAgain, DlgGoalBtnNext, DlgGoalLblTimeText,
              DlgGoalLblTimeDigitsText, DlgGoalLblTimeNewRecordText},
             shown);
}

void ResultDialogs::ShowFailDlg(bool shown) { SetShown({DlgFailBGImg, DlgFailLblText, DlgFailBtnAgain, DlgFailBtnExit}, shown); }

void ResultDialogs::CloseAndLoad(Dialog dialog, const std::string& scene, bool throughAd) {
    // Playing again and going on pass the advert scene first; leaving for the menu does not.
    if (throughAd) engine::Engine::Current().LoadScene("MenuForAd");
    // This also hides the arrow at the destroy button, which is not part of either result dialog.
    hud_->Task().DeactivateLevelInfoDialogs();
    if (dialog == Dialog::Goal) ShowGoalDlg(false);
    else ShowFailDlg(false);
    hud_->ShowLoadingScreenAndLoad(scene);
}

void ResultDialogs::BtnDlgGoalAgainPressed() {
    CloseAndLoad(Dialog::Goal, hud_->LevelSceneName(hud_->LevelNumber()), true);
}

void ResultDialogs::BtnDlgGoalBackPressed() { CloseAndLoad(Dialog::Goal, "MenuWorlds", false); }

void ResultDialogs::BtnDlgGoalNextPressed() {
    // Without a level manager both numbers are 0 and hasNext stays false, so the button leads to
    // "MenuWorlds".
    const int world = hud_->WorldNumber();
    const int level = hud_->LevelNumber();
    const LapTimeManagerScript* manager = hud_->LapTimeManager;
    // A next level missing from this build is the scene flow's to handle: it says so and
    // leads back to the menu.
    const bool hasNext = manager && LevelTable::HasNextLevel(manager->arrOfMaxNumberOfLevelsInWorld, world, level);
    // Stored before the scene is requested, and only when there is a next level. If the table
    // reports one after world 2, level 5, the choice (2, 6) is stored and that level's scene is
    // loaded; otherwise the stored choice stays as it was.
    if (hasNext) LevelRecords::StoreLevelChoice(world, level + 1);
    CloseAndLoad(Dialog::Goal, hasNext ? hud_->LevelSceneName(level + 1) : std::string("MenuWorlds"), true);
}

void ResultDialogs::BtnDlgFailAgainPressed() {
    CloseAndLoad(Dialog::Fail, hud_->LevelSceneName(hud_->LevelNumber()), true);
}

void ResultDialogs::BtnDlgFailExitPressed() { CloseAndLoad(Dialog::Fail, "MenuWorlds", false); }

void ResultDialogs::Declare(engine::TypeBuilder<ResultDialogs>& t) {
    using T = ResultDialogs;
    // The strings tie scene data to the members, so renaming a member must leave its string alone.
    t.Field("DlgGoalBGImg", &T::DlgGoalBGImg)
        .Field("DlgGoalLblText", &T::DlgGoalLblText)
        .Field("DlgGoalLblTimeText", &T::DlgGoalLblTimeText)
        .Field("DlgGoalLblTimeDigitsText", &T::DlgGoalLblTimeDigitsText)
        .Field("DlgGoalLblTimeNewRecordText", &T::DlgGoalLblTimeNewRecordText)
        .Field("DlgGoalBtnBack", &T::DlgGoalBtnBack)
        .Field("DlgGoalBtnAgain", &T::DlgGoalBtnAgain)
        .Field("DlgGoalBtnNext", &T::DlgGoalBtnNext)
        .Field("DlgFailBGImg", &T::DlgFailBGImg)
        .Field("DlgFailLblText", &T::DlgFailLblText)
        .Field("DlgFailBtnAgain", &T::DlgFailBtnAgain)
        .Field("DlgFailBtnExit", &T::DlgFailBtnExit);
}

}  // namespace game
