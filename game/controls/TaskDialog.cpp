/*
 * Shows a task text in whichever of four dialogs matches the number of rows it wraps to. The
 * opening text and later prompts both pass through LoadProperDlgWithText, which hides the open
 * dialog, looks up the player's language, measures the result and shows the match. The three-row
 * dialog doubles as the measuring field, so measuring changes its label and leaves it hidden.
 */
#include "game/controls/TaskDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/controls/CarButtonBar.h"
#include "game/controls/HudWidgets.h"
#include "game/controls/LevelSetupTable.h"
#include "game/controls/TouchManagerScript.h"
#include "game/framework/UiText.h"
#include "game/level/LevelTable.h"

namespace game {

using HudWidgets::SetLabelText;
using HudWidgets::SetShown;
using HudWidgets::TextOf;

void TaskDialog::Bind(TouchManagerScript& hud) {
    hud_ = &hud;
    SetShown({DlgLevelInfoOneRow, DlgLevelInfoTwoRow, DlgLevelInfoThreeRow, DlgLevelInfoFourRow}, false);
}

void TaskDialog::ShowLevelsOpeningText() {
    const int world = hud_->WorldNumber();
    const int level = hud_->LevelNumber();
    const std::string text = LevelSetupTable::TaskText(world, level);
    if (text.empty())
        engine::Log::Write("TouchManagerScript: no task text for level " + LevelTable::SceneName(world, level));
    else
        LoadProperDlgWithText(text);
    // Set even when the level has no task text. World 2, level 7 puts 2 and 7 in place of {0} and
    // {1}.
    SetLabelText(txtWorldLevel, UiText::Format("模式 {0} 关卡 {1}", {std::to_string(world), std::to_string(level)}));
}

void TaskDialog::LoadProperDlgWithText(const std::string& text) {
    DeactivateLevelInfoDialogs();
    // The text is kept as passed in, before the language lookup, because the info button sends it
    // through this method again.
    DlgCurrentText = text;
    // The rows are those the text takes in the player's language.
    const std::string shown = UiText::Get(text);
    const int rows = CalculateNumberOfLines(shown);
    engine::GameObject* dialogs[] = {DlgLevelInfoOneRow, DlgLevelInfoTwoRow, DlgLevelInfoThreeRow, DlgLevelInfoFourRow};
    engine::GameObject* labels[] = {LblLevelInfoOneRow, LblLevelInfoTwoRow, LblLevelInfoThreeRow, LblLevelInfoFourRow};
    // Keeps the index within 0 to 3: three rows pick entry 2 of both arrays, which must stay in
    // the same row order. With 0 rows (no field to measure in) or more than 4, no dialog is shown,
    // though the text is still remembered.
    if (rows < 1 || rows > 4) return;
    SetShown(dialogs[rows - 1], true);
    SetLabelText(labels[rows - 1], shown);
}

int TaskDialog::CalculateNumberOfLines(const std::string& text) {
    // The three-row field's width and font decide the wrapping for all four dialogs.
    engine::Text* field = TextOf(LblLevelInfoThreeRow);
    if (!field) return 0;
    SetShown(DlgLevelInfoThreeRow, true);
    field->SetText(text);
    // Forces the layout now, so that the line count read below belongs to the new text.
    field->ForceLayout();
    SetShown(DlgLevelInfoThreeRow, false);
    return field->LineCount();
}

void TaskDialog::DeactivateLevelInfoDialogs() {
    for (engine::GameObject* dialog : {DlgLevelInfoOneRow, DlgLevelInfoTwoRow, DlgLevelInfoThreeRow, DlgLevelInfoFourRow})
        if (dialog && dialog->ActiveSelf()) dialog->SetActive(false);
    // Before Bind there is no HUD to reach the arrow through, so only the dialogs are hidden.
    if (hud_) hud_->CarButtons().ShowDestroyBtnArrowAnim(false);
}

void TaskDialog::Declare(engine::TypeBuilder<TaskDialog>& t) {
    using T = TaskDialog;
    t.Field("DlgLevelInfoOneRow", &T::DlgLevelInfoOneRow)
        .Field("DlgLevelInfoTwoRow", &T::DlgLevelInfoTwoRow)
        .Field("DlgLevelInfoThreeRow", &T::DlgLevelInfoThreeRow)
        .Field("DlgLevelInfoFourRow", &T::DlgLevelInfoFourRow)
        .Field("LblLevelInfoOneRow", &T::LblLevelInfoOneRow)
        .Field("LblLevelInfoTwoRow", &T::LblLevelInfoTwoRow)
        .Field("LblLevelInfoThreeRow", &T::LblLevelInfoThreeRow)
        .Field("LblLevelInfoFourRow", &T::LblLevelInfoFourRow)
        .Field("txtWorldLevel", &T::txtWorldLevel);
}

}  // namespace game
