#pragma once

#include <vector>

namespace engine {
class Button;
class Text;
}

namespace game {

/// What every level menu does with its row of level buttons: world 5's missing twelfth level,
/// the look of a locked level, and opening the level picked.
class LevelButtons {
public:
    /// World 5 has eleven levels: drops the twelfth button from `buttons` (and, when
    /// `hideDropped`, deactivates its object). Other worlds and shorter lists are left alone.
    static void TrimForWorld(std::vector<engine::Button*>& buttons, int world, bool hideDropped);
    /// Level `index + 1` is open exactly when index <= highestPassed.
    static bool IsLocked(int index, int highestPassed) { return index > highestPassed; }
    /// The button's own image at half alpha (colour kept), no more clicks, and its child
    /// kLockCover shown when it has one.
    static void Dim(engine::Button& button);
    /// The child of a level button that shows it locked (hidden while the level is open).
    static constexpr const char* kLockCover = "Locked";
    /// Hides the open-level mark (image on child 0) and the best time (text on child 1).
    static void HideMarks(engine::Button& button);
    /// The text on child 1 (the best time), or null when the button has none.
    static engine::Text* TimeText(engine::Button& button);
    /// Dims every locked button of the list (the menus without times).
    static void DimLocked(const std::vector<engine::Button*>& buttons, int highestPassed);

    /// A level was picked: stores it under "LevelNumber" and asks for its scene ("3-7").
    /// "WorldNumber" is left as the world menu stored it.
    static void OpenLevel(int world, int level);
};

}  // namespace game
