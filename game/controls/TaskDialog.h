#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace game {

class TouchManagerScript;

/// The HUD's task-text dialogs (one to four rows) and the world/level caption: the level's
/// opening text, mid-level prompts, and the info button that shows the last text again.
class TaskDialog : public engine::Component {
public:
    engine::GameObject* DlgLevelInfoOneRow = nullptr;
    engine::GameObject* DlgLevelInfoTwoRow = nullptr;
    engine::GameObject* DlgLevelInfoThreeRow = nullptr;
    engine::GameObject* DlgLevelInfoFourRow = nullptr;
    engine::GameObject* LblLevelInfoOneRow = nullptr;
    engine::GameObject* LblLevelInfoTwoRow = nullptr;
    engine::GameObject* LblLevelInfoThreeRow = nullptr;
    engine::GameObject* LblLevelInfoFourRow = nullptr;
    engine::GameObject* txtWorldLevel = nullptr;
    /// The task text shown last; the info button shows it again.
    std::string DlgCurrentText;

    /// At the HUD's creation: every dialog starts hidden.
    void Bind(TouchManagerScript& hud);
    /// Before the first frame: the level's opening text and the world/level caption.
    void ShowLevelsOpeningText();
    /// Shows the text in the dialog whose row count fits it; remembered for the info button.
    void LoadProperDlgWithText(const std::string& text);
    /// Rows the text takes when laid out in the three-row dialog's field.
    int CalculateNumberOfLines(const std::string& text);
    /// Hides the dialogs and the arrow at the destroy button.
    void DeactivateLevelInfoDialogs();

    static void Declare(engine::TypeBuilder<TaskDialog>& t);

private:
    TouchManagerScript* hud_ = nullptr;
};

}  // namespace game
