#include "game/menus/LevelMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UiText.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTime.h"
#include "game/level/RunFiles.h"
#include "game/level/RunVerdicts.h"
#include "game/menus/LevelButtons.h"

namespace game {

std::string LevelMenu::GetBestTimeString(int worldInd, int levelInd) {
    return LevelTime::ToTimeString(LevelRecords::BestTime(worldInd, levelInd));
}

std::string LevelMenu::GetTotalTimeDigitsString() const {
    float total = 0.0f;
    for (float t : ListOfLevelBestTimes) total += t;
    return LevelTime::ToTimeString(total);
}

void LevelMenu::BuildMenu(const std::string& totalCaption) {
    WorldNumber = LevelRecords::StoredWorldNumber();
    HighestLevelPassed = LevelRecords::HighestLevelPassed(WorldNumber);
    if (TxtWorldNumber) TxtWorldNumber->SetText(UiText::Format("模式 {0}", {std::to_string(WorldNumber)}));
    LevelButtons::TrimForWorld(ListOfLevelBtns, WorldNumber, true);

    // Records whose run replays to them carry a mark; the replays run in the background.
    const std::string runs = RunFiles::Folder();
    RunVerdicts::VerifyPending(runs);
    const RunVerdicts::Verdicts verdicts = RunVerdicts::Read(runs);

    ListOfLevelBestTimes.clear();
    for (size_t i = 0; i < ListOfLevelBtns.size(); ++i)
        ListOfLevelBestTimes.push_back(LevelRecords::BestTime(WorldNumber, static_cast<int>(i) + 1));

    for (size_t i = 0; i < ListOfLevelBtns.size(); ++i) {
        engine::Button* button = ListOfLevelBtns[i];
        if (!button) continue;
        const int index = static_cast<int>(i);
        if (LevelButtons::IsLocked(index, HighestLevelPassed)) {
            LevelButtons::Dim(*button);
            LevelButtons::HideMarks(*button);
        } else if (engine::Text* time = LevelButtons::TimeText(*button)) {
            const std::string best = GetBestTimeString(WorldNumber, index + 1);
            const bool verified = LevelRecords::HasVerifiedRun(WorldNumber, index + 1, verdicts);
            time->SetText(verified ? UiText::Format("{0} √", {best}) : best);
        }
    }
    if (TxtTotalTime) TxtTotalTime->SetText(totalCaption + GetTotalTimeDigitsString());
}

}  // namespace game
