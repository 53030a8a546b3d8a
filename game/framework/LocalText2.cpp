#include "game/framework/LocalText2.h"

namespace game {

std::string LocalText2::KeyFor(const void* widget, const std::string& shown) {
    // The authored text is the key for good: once localized, the widget shows another language's
    // text, which is no key, and a later switch of language must still find the entry.
    auto [it, added] = authoredTexts_.try_emplace(widget, shown);
    textName = it->second;
    return textName;
}

}  // namespace game
