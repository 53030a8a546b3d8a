/*
 * Finds a text by its Chinese wording, picks the column of the current language and falls back to
 * the wording itself when the entry or column is missing.
 */
#include "game/framework/UiText.h"

#include "game/framework/CommonConst.h"
#include "game/framework/JsonDataManager.h"

namespace game {

std::string UiText::Get(const std::string& chinese) {
    const std::vector<std::string>* texts = Singleton<JsonDataManager>::Instance().FindLocalizationText(chinese, 0);
    const size_t language = static_cast<size_t>(Singleton<CommonConst>::Instance().LanguageIndex());
    return texts && language < texts->size() ? (*texts)[language] : chinese;
}

std::string UiText::Format(const std::string& chinese, const std::vector<std::string>& args) {
    std::string text = Get(chinese);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted argument, so an argument that itself contains its
        // mark, such as "{0}!" for "{0}", cannot loop forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

}  // namespace game
