/*
 * Lays out a level menu from the stored records, then keeps its verified marks current. BuildMenu
 * reads world and progress, trims the buttons, caches the best times, dims what is locked and
 * writes the labels. It also asks for pending runs to be verified, and its answer decides whether
 * Update has anything to do. ShowBestTimes serves both, so it can be repeated with newer verdicts.
 */
#include "game/menus/LevelMenu.h"

#include "engine/core/Time.h"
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
    // Adds the raw seconds and formats once, so fractions too small for a single level's text
    // still count in the sum.
    for (float t : ListOfLevelBestTimes) total += t;
    return LevelTime::ToTimeString(total);
}

void LevelMenu::BuildMenu(const std::string& totalCaption) {
    WorldNumber = LevelRecords::StoredWorldNumber();
    HighestLevelPassed = LevelRecords::HighestLevelPassed(WorldNumber);
    if (TxtWorldNumber) TxtWorldNumber->SetText(UiText::Format("模式 {0}", {std::to_string(WorldNumber)}));
    // Must come before the loops below: they work per remaining button, so an untrimmed list would
    // put a twelfth time into the total.
    LevelButtons::TrimForWorld(ListOfLevelBtns, WorldNumber, true);

    // Emptied first, so that entries already in the field are not added to the total again.
    ListOfLevelBestTimes.clear();
    for (size_t i = 0; i < ListOfLevelBtns.size(); ++i)
        ListOfLevelBestTimes.push_back(LevelRecords::BestTime(WorldNumber, static_cast<int>(i) + 1));

    for (size_t i = 0; i < ListOfLevelBtns.size(); ++i) {
        engine::Button* button = ListOfLevelBtns[i];
        // With HighestLevelPassed 2, index 2 (level 3) is open and index 3 (level 4) is the first
        // one locked.
        if (button && LevelButtons::IsLocked(static_cast<int>(i), HighestLevelPassed)) {
            LevelButtons::Dim(*button);
            LevelButtons::HideMarks(*button);
        }
    }
    // Records whose run replays to them carry a mark; the replays run in the background.
    const std::string runs = RunFiles::Folder();
    // Verdicts already on file are shown at once below; the flag only says whether more are to
    // come.
    awaitingVerdicts_ = RunVerdicts::VerifyPending(runs);
    ShowBestTimes(RunVerdicts::Read(runs));
    if (TxtTotalTime) TxtTotalTime->SetText(totalCaption + GetTotalTimeDigitsString());
}

void LevelMenu::ShowBestTimes(const RunVerdicts::Verdicts& verdicts) {
    for (size_t i = 0; i < ListOfLevelBtns.size(); ++i) {
        engine::Button* button = ListOfLevelBtns[i];
        const int index = static_cast<int>(i);
        if (!button || LevelButtons::IsLocked(index, HighestLevelPassed)) continue;
        if (engine::Text* time = LevelButtons::TimeText(*button)) {
            const std::string best = GetBestTimeString(WorldNumber, index + 1);
            const bool verified = LevelRecords::HasVerifiedRun(WorldNumber, index + 1, verdicts);
            // The whole text is set anew each time, so repeated calls never pile up marks.
            time->SetText(verified ? UiText::Format("{0} √", {best}) : best);
        }
    }
}

void LevelMenu::Update() {
    // Twice a second: the verdicts file is a few lines.
    constexpr int64_t kLookEvery = 30;
    const int64_t frame = engine::Time::frameCount();
    // The next look starts at 0, so the first one is not held back. After a look at frame 200 the
    // next comes at frame 230 or later.
    if (!awaitingVerdicts_ || frame < nextVerdictLook_) return;
    nextVerdictLook_ = frame + kLookEvery;
    const std::string runs = RunFiles::Folder();
    const RunVerdicts::Verdicts verdicts = RunVerdicts::Read(runs);
    ShowBestTimes(verdicts);
    // Judged by the same verdicts that were just shown, so polling cannot stop before the last
    // ones are on screen.
    awaitingVerdicts_ = RunVerdicts::AnyPending(runs, verdicts);
}

}  // namespace game
