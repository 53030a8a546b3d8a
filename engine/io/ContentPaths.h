#pragma once

#include <optional>
#include <string>

namespace engine {

/// Where the game's data lives: the folder named by SITECREW_CONTENT, else the one the build
/// was configured with. Asset names from data are checked before they become paths.
class ContentPaths {
public:
    static std::string Root();
    /// Overrides the root (tests, tools); an empty string goes back to the default.
    static void SetRoot(const std::string& root);
    /// True for names made of letters, digits, '-', '_', '.' and spaces, not starting with '.'
    /// (so "../x" or "/etc/x" can never leave the content folder).
    static bool IsSafeName(const std::string& name);
    /// root/folder/name.extension, or nothing when the name is not safe.
    static std::optional<std::string> File(const std::string& folder, const std::string& name,
                                           const std::string& extension);
    /// Whole file as text; nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace engine
