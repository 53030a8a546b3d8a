#include "engine/platform/Platform.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>

namespace engine {

namespace {
std::function<void()> g_leave;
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
std::optional<std::pair<std::string, int>> Platform::UiFont() {
    if (!FcInit()) return std::nullopt;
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
            Log::Write("UI font: fontconfig found no Chinese font (best match " + found->first +
                       "); Chinese text will show as boxes");
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace engine
