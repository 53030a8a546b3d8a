#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace game {

class TouchManagerScript;

/// The HUD's goal and fail dialogs with their buttons (again, back, next, exit). The goal
/// dialog stops the timer, stores the records and shows the time; both take every control away.
class ResultDialogs : public engine::Component {
public:
    engine::GameObject* DlgGoalBGImg = nullptr;
    engine::GameObject* DlgGoalLblText = nullptr;
    engine::GameObject* DlgGoalLblTimeText = nullptr;
    engine::GameObject* DlgGoalLblTimeDigitsText = nullptr;
    engine::GameObject* DlgGoalLblTimeNewRecordText = nullptr;
    engine::GameObject* DlgGoalBtnBack = nullptr;
    engine::GameObject* DlgGoalBtnAgain = nullptr;
    engine::GameObject* DlgGoalBtnNext = nullptr;
    engine::GameObject* DlgFailBGImg = nullptr;
    engine::GameObject* DlgFailLblText = nullptr;
    engine::GameObject* DlgFailBtnAgain = nullptr;
    engine::GameObject* DlgFailBtnExit = nullptr;
    /// The fail dialog has been opened.
    bool LoadThisOnlyOnce1 = false;

    /// At the HUD's creation: both dialogs start hidden.
    void Bind(TouchManagerScript& hud);
    /// Opens the goal dialog: stops the timer, shows the time and stores the records.
    void OpenGoalDlg();
    /// Opens the fail dialog once; later calls do nothing.
    void OpenFailDlg();
    /// While the goal dialog shows a new record, its label blinks.
    void BlinkNewRecordText();

    void BtnDlgGoalAgainPressed();
    void BtnDlgGoalBackPressed();
    void BtnDlgGoalNextPressed();
    void BtnDlgFailAgainPressed();
    void BtnDlgFailExitPressed();

    static void Declare(engine::TypeBuilder<ResultDialogs>& t);

private:
    enum class Dialog { Goal, Fail };
    void ShowGoalDlg(bool shown);
    void ShowFailDlg(bool shown);
    /// What every button of the two dialogs does: close the dialog and load `scene`.
    void CloseAndLoad(Dialog dialog, const std::string& scene, bool throughAd);

    TouchManagerScript* hud_ = nullptr;
};

}  // namespace game
