/*
 * Passes a pressed button's choice to CommonConst and shows the mark that matches it.
 */
#include "game/framework/LanguageSwitch.h"

#include "engine/core/GameObject.h"
#include "game/framework/CommonConst.h"

namespace game {

void LanguageSwitch::Choose(int languageIndex) {
    Singleton<CommonConst>::Instance().SetLanguageIndex(languageIndex);
    // Must follow the language change, because the marks are set from the flag in CommonConst and
    // not from languageIndex. Either mark may be left unassigned.
    ShowMarks();
}

void LanguageSwitch::ShowMarks() {
    const bool chinese = Singleton<CommonConst>::Instance().isChinesization;
    if (ChineseMark) ChineseMark->SetActive(chinese);
    if (EnglishMark) EnglishMark->SetActive(!chinese);
}

void LanguageSwitch::Declare(engine::TypeBuilder<LanguageSwitch>& t) {
    using T = LanguageSwitch;
    t.Field("ChineseMark", &T::ChineseMark)
        .Field("EnglishMark", &T::EnglishMark)
        .Method("BtnChinese", &T::BtnChinese)
        .Method("BtnEnglish", &T::BtnEnglish);
}

}  // namespace game
