#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

namespace {
std::function<void()> g_leave;
pid_t g_started = 0;
}  // namespace

void Platform::RunFrames(std::function<bool()> turn) {
    while (turn()) {
    }
    if (g_leave) g_leave();
}

bool Platform::CanQuit() { return true; }

void Platform::OnLeave(std::function<void()> handler) { g_leave = std::move(handler); }

// Files written on the desktop are already on disk.
void Platform::StoredFilesChanged() {}

// Without a video subsystem (headless, tests) there is no screen saver to switch.
void Platform::KeepScreenAwake(bool awake) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

uint32_t Platform::WindowFlags() { return 0; }

/// The fontconfig match for a CJK UI family; logs when the match cannot show Chinese.
std::optional<std::pair<std::string, int>> Platform::UiFont(std::string& warning) {
    if (!FcInit()) return std::nullopt;
    // Only the file name is kept: fontconfig is released at once, so that no leak check has to
    // make an exception for it.
    struct Release {
        ~Release() { FcFini(); }
    } release;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei:lang=zh-cn"));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<std::pair<std::string, int>> found;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found.emplace(reinterpret_cast<const char*>(file), index);
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && !FcCharSetHasChar(chars, 0x4E2D))
            warning = "UI font: fontconfig found no Chinese font (best match " + found->first +
                      "); Chinese text will show as boxes";
    }
    FcPatternDestroy(match);
    return found;
}

bool Platform::HasWorkerThreads() { return true; }

}  // namespace engine

namespace engine {

bool Platform::StartSelf(const std::vector<std::string>& args) {
    if (g_started > 0 && ::waitpid(g_started, nullptr, WNOHANG) == 0) return true;
    g_started = 0;
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Write("Platform: cannot start a copy of the game");
        return false;
    }
    g_started = child;
    return true;
}

}  // namespace engine
