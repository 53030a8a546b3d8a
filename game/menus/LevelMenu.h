#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/RunVerdicts.h"

#include <cstdint>

#include <string>
#include <vector>

namespace game {

/// The level menu of the world stored under "WorldNumber": which levels are open, their best
/// times and the world's total. The two generations (UIManagerLevelsC, UIManagerLevels) share
/// all of it and differ only in the loading screen, the banner and the total's caption.
class LevelMenu : public engine::Component {
public:
    /// The level buttons, first entry = level 1; child 0 of each carries the open-level mark,
    /// child 1 the best-time text.
    std::vector<engine::Button*> ListOfLevelBtns;
    engine::Text* TxtWorldNumber = nullptr;
    engine::Text* TxtTotalTime = nullptr;
    int WorldNumber = 1;
    int HighestLevelPassed = 0;
    /// Best time in seconds of each listed level (locked ones too), filled at creation.
    std::vector<float> ListOfLevelBestTimes;

    /// The best time of a level as minutes:seconds:tenths ("0:00:0" when none is stored).
    static std::string GetBestTimeString(int worldInd, int levelInd);
    /// The sum of ListOfLevelBestTimes in the same form.
    std::string GetTotalTimeDigitsString() const;

    /// While the background verifier works, the marks follow its verdicts.
    void Update() override;

protected:
    template <class C>
    static void DeclareLevelMenu(engine::TypeBuilder<C>& t) {
        t.Field("ListOfLevelBtns", static_cast<std::vector<engine::Button*> C::*>(&LevelMenu::ListOfLevelBtns))
            .Field("TxtWorldNumber", static_cast<engine::Text* C::*>(&LevelMenu::TxtWorldNumber))
            .Field("TxtTotalTime", static_cast<engine::Text* C::*>(&LevelMenu::TxtTotalTime))
            .Field("WorldNumber", static_cast<int C::*>(&LevelMenu::WorldNumber), 1, 9)
            .Field("HighestLevelPassed", static_cast<int C::*>(&LevelMenu::HighestLevelPassed), 0, 12)
            .Field("ListOfLevelBestTimes", static_cast<std::vector<float> C::*>(&LevelMenu::ListOfLevelBestTimes));
    }

    /// Reads the stored progress and lays the menu out; the total reads totalCaption + total.
    void BuildMenu(const std::string& totalCaption);

private:
    /// The open levels' best times, marked where `verdicts` confirm their run.
    void ShowBestTimes(const RunVerdicts::Verdicts& verdicts);

    bool awaitingVerdicts_ = false;
    int64_t nextVerdictLook_ = 0;
};

}  // namespace game
