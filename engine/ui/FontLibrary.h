#pragma once

#include "engine/ui/TextMarkup.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// The process's UI font at every pixel size, for measuring and drawing text. The file is
/// $SITECREW_FONT when set and readable, otherwise the platform's UI font: the fontconfig
/// match for a CJK family ("WenQuanYi Micro Hei", lang zh-cn) on the desktop, the bundled
/// subset in the browser. With no usable font, one log line says so and
/// widths are estimated (a CJK character one em, anything else 0.55 em) so that layout still
/// works; nothing is drawn then. Works without a display or renderer.
class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    /// Looks the font up again: nullopt searches as above, a path uses only that file (an
    /// unreadable one gives the estimating fallback). Closes the fonts open so far.
    void Select(std::optional<std::string> file);
    bool HasFont();
    /// The font file in use; empty in the fallback.
    const std::string& FontFile();

    /// Width in pixels of code points [begin, end) at `pixelSize`, each style run measured
    /// with its own weight.
    float Measure(const StyledText& text, size_t begin, size_t end, int pixelSize);
    float MeasureUtf8(const std::string& utf8, int pixelSize, const TextStyle& style);
    /// Distance between baselines of two lines, pixels.
    float LineHeight(int pixelSize);
    /// The font at this size and style (bold, italic); null in the fallback.
    TTF_Font* Font(int pixelSize, const TextStyle& style);

private:
    FontLibrary() = default;
    void EnsureSelected();
    bool TryFile(const std::string& path, int index);
    void CloseAll();

    bool selected_ = false;
    std::string file_;
    int faceIndex_ = 0;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (pixel size, TTF style) -> font
};

}  // namespace engine
