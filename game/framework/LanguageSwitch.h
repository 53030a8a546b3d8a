#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// The language buttons of the options dialog (中文 / English): a press switches every text on
/// the screen at once and is stored for the next start. The chosen language's button carries
/// its mark.
class LanguageSwitch : public engine::Component {
public:
    /// Shown on the button of the language in use.
    engine::GameObject* ChineseMark = nullptr;
    engine::GameObject* EnglishMark = nullptr;

    void BtnChinese() { Choose(0); }
    void BtnEnglish() { Choose(1); }

    void Awake() override { ShowMarks(); }

    static void Declare(engine::TypeBuilder<LanguageSwitch>& t);

private:
    void Choose(int languageIndex);
    void ShowMarks();
};

}  // namespace game
