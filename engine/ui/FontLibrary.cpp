/*
 * Finds one font file for the UI and opens it on demand at each size and style asked for, keeping
 * the handles in fonts_. The first query triggers Select, which tries its sources in order; an
 * empty file_ afterwards means that no font was found. Measuring then falls back to estimates, so
 * layout still works without a font.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

int TtfStyle(const TextStyle& s) { return (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0); }

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    CloseAll();
    // Fonts have to be closed before SDL_ttf shuts down, hence CloseAll first.
    if (TTF_WasInit()) TTF_Quit();
}

void FontLibrary::CloseAll() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

bool FontLibrary::TryFile(const std::string& path, int index) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Write(std::string("UI font: SDL_ttf failed to start: ") + TTF_GetError());
        return false;
    }
    // Opening at 16 pixels tests the file. The handle is then kept under size 16 with no style,
    // where Font will find it; file_ and faceIndex_ change only on success.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 16, index);
    if (!probe) return false;
    file_ = path;
    faceIndex_ = index;
    fonts_[{16, 0}] = probe;
    return true;
}

void FontLibrary::Select(std::optional<std::string> file) {
    // Closes every handle, so pointers obtained from Font earlier must not be used after a new
    // selection.
    CloseAll();
    file_.clear();
    faceIndex_ = 0;
    // Set even if nothing opens below, so that a failed search is not repeated at each query.
    selected_ = true;
    if (file) {
        // An explicitly named file has no fallback: if it fails, the library stays without a font.
        if (!TryFile(*file, 0))
            Log::Write("UI font: cannot open \"" + *file + "\"; text is measured by estimate and not drawn");
        return;
    }
    if (const char* env = std::getenv("SITECREW_FONT"); env && *env) {
        if (TryFile(env, 0)) return;
        Log::Write(std::string("UI font: SITECREW_FONT=\"") + env + "\" cannot be opened; asking fontconfig");
    }
    if (const auto found = Platform::UiFont(); found && TryFile(found->first, found->second)) return;
    Log::Write("UI font: no font found (fontconfig has no match for \"WenQuanYi Micro Hei\"; install "
               "fonts-wqy-microhei or set SITECREW_FONT); text is measured by estimate and not drawn");
}

void FontLibrary::EnsureSelected() {
    if (!selected_) Select(std::nullopt);
}

bool FontLibrary::HasFont() {
    EnsureSelected();
    return !file_.empty();
}

const std::string& FontLibrary::FontFile() {
    EnsureSelected();
    return file_;
}

TTF_Font* FontLibrary::Font(int pixelSize, const TextStyle& style) {
    if (!HasFont()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // The style is part of the key because TTF_SetFontStyle alters the handle itself, so bold and
    // regular text of one size need separate ones. The size is clamped first: a request for 600
    // shares the 512 entry.
    const std::pair<int, int> key{pixelSize, TtfStyle(style)};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), pixelSize, faceIndex_);
    if (!font) {
        Log::Write("UI font: cannot open \"" + file_ + "\" at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, key.second);
    fonts_[key] = font;
    return font;
}

float FontLibrary::MeasureUtf8(const std::string& utf8, int pixelSize, const TextStyle& style) {
    if (TTF_Font* font = Font(pixelSize, style)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0) return static_cast<float>(w);
    }
    // The estimate counts a wide character as one full size and others as 0.55 of it: at 20
    // pixels, one wide and two narrow ones give 20 + 11 + 11 = 42.
    const StyledText t = TextMarkup::Parse(utf8, false);
    float w = 0.0f;
    for (uint32_t cp : t.codePoints) w += (TextLayout::IsWide(cp) ? 1.0f : 0.55f) * static_cast<float>(pixelSize);
    return w;
}

float FontLibrary::Measure(const StyledText& text, size_t begin, size_t end, int pixelSize) {
    float width = 0.0f;
    // Splits [begin, end) into runs of equal style, since one handle measures one style, and adds
    // up their widths. An empty range gives 0; `end` must not exceed the length of styleOf.
    for (size_t runStart = begin; runStart < end;) {
        size_t runEnd = runStart + 1;
        while (runEnd < end && text.styleOf[runEnd] == text.styleOf[runStart]) ++runEnd;
        width += MeasureUtf8(text.Utf8(runStart, runEnd), pixelSize, text.styles[text.styleOf[runStart]]);
        runStart = runEnd;
    }
    return width;
}

float FontLibrary::LineHeight(int pixelSize) {
    if (TTF_Font* font = Font(pixelSize, {})) return static_cast<float>(TTF_FontLineSkip(font));
    return 1.2f * static_cast<float>(pixelSize);
}

}  // namespace engine
