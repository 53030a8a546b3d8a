#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// Tells the host the moments its flags name each time its object becomes active (a panel or
/// screen is shown). `isOpen` swallows one notice: the first set flag that meets it clears it
/// and sends nothing; for gameUI only after indexMax + 1 such activations, counted across
/// activations (index is never reset).
class JumpSceneOpenAD : public engine::Component {
public:
    bool isOpen = false;
    bool scene = false;             // "OpenPlayScene"
    bool paus = false;              // "OpenPaus"
    bool homePage = false;          // "HomePage"
    bool gameUI = false;            // "OpenGameUI", counted skip
    bool set = false;               // "OpenSet"
    bool playerDeath = false;       // "PlayerDeath"
    bool quit = false;              // "OpenQuit"
    bool chapter = false;           // "OpenChapter"
    bool win = false;               // "OpenWin"
    bool lose = false;              // "OpenLose"
    bool difficultySelect = false;  // "OpenDifficultySelect"
    /// Swallowed "OpenGameUI" notices so far.
    int index = 0;
    /// How many "OpenGameUI" notices are swallowed while isOpen holds, minus one.
    int indexMax = 0;

    void OnEnable() override;

    /// The actions' own names, addressable by the host; nothing to do.
    void OpenPlayScene() {}
    void PlayerDeath() {}
    void OpenPaus() {}
    void HomePage() {}
    void OpenGameUI() {}
    void OpenSet() {}
    void OpenQuit() {}
    void OpenChapter() {}
    void OpenWin() {}
    void OpenLose() {}
    void OpenDifficultySelect() {}

    static void Declare(engine::TypeBuilder<JumpSceneOpenAD>& t);

private:
    /// Sends `action` for a set flag unless isOpen swallows it.
    void Notify(bool flag, const char* action);
};

}  // namespace game
