#pragma once

#include "engine/ui/TextMarkup.h"

#include <functional>
#include <vector>

namespace engine {

/// One laid-out line: code points [begin, end) of the text (trailing spaces and the line
/// break excluded) and its width in the measuring unit.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

/// Breaks styled text into lines no wider than a width. Breaks fall at '\n', after spaces,
/// and between two characters where either is CJK, except that a line never starts with a
/// closing mark ("。" "，" "）" "…" ...) nor ends with an opening one ("（" "「" ...): the
/// character before the mark moves down with it. A word wider than the line is cut where it
/// overflows, so every line holds at least one character.
class TextLayout {
public:
    /// Width of code points [begin, end).
    using Measure = std::function<float(const StyledText& text, size_t begin, size_t end)>;

    /// maxWidth <= 0 breaks only at '\n'. Empty text has no lines.
    static std::vector<TextLine> Break(const StyledText& text, float maxWidth, const Measure& measure);

    /// CJK ideographs, kana, Hangul and full-width forms: each may be broken around.
    static bool IsWide(uint32_t codePoint);
    static bool IsClosingMark(uint32_t codePoint);
    static bool IsOpeningMark(uint32_t codePoint);
};

}  // namespace engine
