#pragma once

#include <string>
#include <vector>

namespace game {

/// Which of the HUD's one-shot prompt latches a prompt uses.
enum class PromptPhase { Phase1, Phase2 };

/// One row of a vehicle's task-prompt table: for these levels of this world, the text shown
/// once all items lie in the vehicle's load area.
struct TaskPrompt {
    int World = 0;
    std::vector<int> Levels{};
    std::string Text{};
    PromptPhase Phase = PromptPhase::Phase1;
    /// Also start the arrow animation that points at the destroy button.
    bool ShowDestroyBtnArrow = false;
};

}  // namespace game
