#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// What the desktop and the browser do differently, behind one interface. CMake builds one
/// implementation: Platform.cpp on the desktop, PlatformWeb.cpp for the browser.
class Platform {
public:
    /// Calls `turn` once per displayed frame until it returns false. On the desktop the caller
    /// loops; in the browser the page calls each frame, and this never returns.
    static void RunFrames(std::function<bool()> turn);
    /// Whether the game can end itself (a browser tab cannot close itself).
    static bool CanQuit();
    /// Called when the player may be gone for good: after the last frame on the desktop; when
    /// the page is hidden or closed in the browser. Replaces the previous handler.
    static void OnLeave(std::function<void()> handler);
    /// A stored file was written; the browser copies its in-memory files to IndexedDB.
    static void StoredFilesChanged();
    /// Keeps the display from dimming and sleeping, or lets it again.
    static void KeepScreenAwake(bool awake);
    /// Window flags beyond the resizable window both platforms open.
    static uint32_t WindowFlags();
    /// The font file for Chinese UI text and its face index, when one is found; `warning` says
    /// when the match cannot show Chinese. Safe on a worker thread (it logs nothing itself).
    static std::optional<std::pair<std::string, int>> UiFont(std::string& warning);
    /// Whether slow preparations (clip synthesis, the font lookup) may run on a worker thread;
    /// without threads they run when first needed.
    static bool HasWorkerThreads();
    /// Starts another copy of this program with `args` (no shell: they reach it as given), in
    /// the background, for work too long for a frame. While the copy started last still runs
    /// nothing new is started (true). False where a program cannot start another (the browser).
    static bool StartSelf(const std::vector<std::string>& args);
};

}  // namespace engine
