/*
 * Splits styled text into lines that fit a width, using a measuring function from the caller, so
 * it needs no font of its own. Break walks the code points, remembers the last place where a break
 * is allowed and cuts there once the line grows too wide. The helpers decide where that is: after
 * spaces and next to wide characters, but not before a closing mark or after an opening one.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// 0x3000 is the full-width space. A newline is not a space here, since Break handles it itself.
bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

template <size_t N>
bool OneOf(const std::array<uint32_t, N>& set, uint32_t cp) {
    return std::find(set.begin(), set.end(), cp) != set.end();
}

/// May a line break fall before code point i (i > 0)?
bool CanBreakBefore(const StyledText& t, size_t i) {
    const uint32_t prev = t.codePoints[i - 1], cur = t.codePoints[i];
    if (TextLayout::IsClosingMark(cur) || TextLayout::IsOpeningMark(prev)) return false;
    // A break falls after the last of several spaces, so they stay at the end of the upper line,
    // where TrimEnd drops them.
    if (IsSpace(prev)) return !IsSpace(cur);
    if (IsSpace(cur)) return false;
    return TextLayout::IsWide(prev) || TextLayout::IsWide(cur);
}

size_t TrimEnd(const StyledText& t, size_t begin, size_t end) {
    while (end > begin && IsSpace(t.codePoints[end - 1])) --end;
    return end;
}

}  // namespace

bool TextLayout::IsWide(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool TextLayout::IsClosingMark(uint32_t cp) {
    static constexpr std::array<uint32_t, 32> marks{
        0x3002 /*。*/, 0xFF0C /*，*/, 0xFF01 /*！*/, 0xFF1A /*：*/, 0xFF1F /*？*/, 0xFF1B /*；*/, 0x3001 /*、*/,
        0xFF09 /*）*/, 0x300D /*」*/, 0x300F /*』*/, 0x300B /*》*/, 0x2026 /*…*/, 0x3009 /*〉*/, 0x3011 /*】*/,
        0x3015 /*〕*/, 0xFF3D /*］*/, 0xFF5D /*｝*/, 0x201D /*”*/, 0x2019 /*’*/, 0xFF0E /*．*/, 0x2025 /*‥*/,
        0x30FC /*ー*/, 0xFF5E /*～*/, ')', ']', '}', ',', '.', '!', '?', ':', ';'};
    return OneOf(marks, cp);
}

bool TextLayout::IsOpeningMark(uint32_t cp) {
    static constexpr std::array<uint32_t, 13> marks{0xFF08 /*（*/, 0x300C /*「*/, 0x300E /*『*/, 0x300A /*《*/,
                                                    0x3008 /*〈*/, 0x3010 /*【*/, 0x3014 /*〔*/, 0xFF3B /*［*/,
                                                    0xFF5B /*｛*/, 0x201C /*“*/, 0x2018 /*‘*/, '(', '['};
    return OneOf(marks, cp);
}

std::vector<TextLine> TextLayout::Break(const StyledText& text, float maxWidth, const Measure& measure) {
    std::vector<TextLine> lines;
    const size_t n = text.Size();
    if (n == 0) return lines;
    // Trailing spaces are cut before measuring, so they don't shift centred or right-aligned text.
    // A line of nothing but spaces becomes empty, with width 0.
    const auto emit = [&](size_t begin, size_t end) {
        end = TrimEnd(text, begin, end);
        lines.push_back({begin, end, end > begin ? measure(text, begin, end) : 0.0f});
    };
    size_t start = 0;
    while (true) {
        size_t breakAt = 0;  // 0: no break opportunity on this line yet
        size_t j = start;
        for (; j < n && text.codePoints[j] != '\n'; ++j) {
            if (j > start && CanBreakBefore(text, j)) breakAt = j;
            // The first character of a line is never tested, so each line takes at least one and
            // the loop moves forward even when the width is too small. Spaces may hang over the
            // edge, and a maxWidth of 0 or less turns wrapping off.
            if (maxWidth <= 0.0f || j == start || IsSpace(text.codePoints[j])) continue;
            if (measure(text, start, j + 1) > maxWidth) break;
        }
        if (j >= n || text.codePoints[j] == '\n') {
            emit(start, j);
            if (j >= n) break;
            start = j + 1;  // a text ending in '\n' ends with an empty line
            if (start == n) {
                lines.push_back({n, n, 0.0f});
                break;
            }
            continue;
        }
        // If four characters fit, "ab cd" overflows at j = 4 with breakAt = 3, giving the lines
        // "ab" and "cd". A long word with no allowed break is cut at j, just before the character
        // that did not fit.
        const size_t cut = breakAt > start ? breakAt : j;
        emit(start, cut);
        start = cut;
        while (start < n && IsSpace(text.codePoints[start])) ++start;
        if (start >= n) break;
    }
    return lines;
}

}  // namespace engine
