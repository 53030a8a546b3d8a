#pragma once

#include <functional>
#include <string>

namespace engine {

/// Whole-file writes that never leave a half-written file behind: the text goes to a temporary
/// file beside the target, is synced, and is renamed over the old file, whose folder entry is
/// synced too. A linked target is written where the link points, so that the link stays a
/// link, and a new file keeps the old one's permissions. Either the old file or the new one is
/// there, whenever the process dies.
class AtomicFile {
public:
    /// Called once the temporary file is complete and synced, before the rename; tests
    /// simulate a crash at that moment.
    using BeforeRename = std::function<void(const std::string& temporaryPath)>;

    /// Writes `text` to `path`, creating its folder if missing. False with the reason in
    /// `error` when it failed, in which case the old file is untouched.
    static bool Write(const std::string& path, const std::string& text, std::string& error,
                      const BeforeRename& beforeRename = {});
    /// Deletes `path` if it exists; false with the reason when it exists and cannot go.
    static bool Remove(const std::string& path, std::string& error);
};

}  // namespace engine
