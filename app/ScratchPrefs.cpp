/*
 * Points SITECREW_PREFS at a file in a new temporary folder and removes both at the end. An empty
 * `folder_` means nothing was set up, and the destructor then leaves everything alone.
 */
#include "app/ScratchPrefs.h"

#include "engine/storage/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

ScratchPrefs::ScratchPrefs() {
    if (const char* chosen = std::getenv("SITECREW_PREFS"); chosen && *chosen) return;
    std::string pattern = (std::filesystem::temp_directory_path() / "sitecrew-tool-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    setenv("SITECREW_PREFS", (folder_ + "/prefs.json").c_str(), 1);
}

ScratchPrefs::~ScratchPrefs() {
    if (folder_.empty()) return;
    // Shut down while the folder and the variable still exist.
    engine::PlayerPrefs::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    unsetenv("SITECREW_PREFS");
}

}  // namespace app
