#pragma once

#include <string>
#include <vector>

namespace game {

/// The game's own texts in the player's language. A text is named by its Chinese wording, which
/// is also its key in block 0 of the text table; "{0}", "{1}" in an entry stand for arguments
/// ("模式 {0}" -> "Mode {0}"). A text without an entry shows as named.
class UiText {
public:
    static std::string Get(const std::string& chinese);
    static std::string Format(const std::string& chinese, const std::vector<std::string>& args);
};

}  // namespace game
