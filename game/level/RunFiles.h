#pragma once

#include <optional>
#include <string>

namespace engine {
class InputScript;
}

namespace game {

/// Where the player's runs live: the folder "runs" beside the stored preferences. It holds the
/// attempt being played (a journal that outlives a killed game), the last attempt of each level
/// and the best run of each level, whose name the preferences keep beside the best time.
class RunFiles {
public:
    static std::string Folder();
    /// The attempt in progress; present after a run only when the game died in it.
    static std::string AttemptPath();
    /// The last finished or abandoned attempt at a scene.
    static std::string LastAttemptPath(const std::string& scene);
    /// A best run's file name: the level and a digest of the text, so that a new best run
    /// never overwrites the file the stored preferences still name.
    static std::string BestRunName(int world, int level, const std::string& text);
    /// True when `name` could be a best run's file name of that level (nothing else of the
    /// folder, no path, is ever opened by a name read from the preferences).
    static bool IsBestRunName(int world, int level, const std::string& name);
    /// ... of any level.
    static bool IsBestRunName(const std::string& name);
    /// Reads and parses a stored run; nothing, with the reason in `why`, when it cannot be
    /// read, is too big to be a run, or is not a valid script.
    static std::optional<engine::InputScript> Read(const std::string& path, std::string& why);
    /// The text of a stored run; nothing, with the reason, when it cannot be read or is too
    /// big to be a run.
    static std::optional<std::string> ReadText(const std::string& path, std::string& why);
    /// Parses a run's text; nothing, with the reason, when it is not a valid script.
    static std::optional<engine::InputScript> Parse(const std::string& path, const std::string& text, std::string& why);
    /// Far more than any hand-played level's input.
    static constexpr size_t kMaxRunBytes = 8u << 20;
};

}  // namespace game
