#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The look of a stretch of text.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    /// Set by a <color> tag; otherwise the widget's colour applies.
    bool hasColor = false;
    Color color{};
    bool operator==(const TextStyle&) const = default;
};

/// Text split into code points, each with an index into `styles`.
struct StyledText {
    std::vector<uint32_t> codePoints;
    std::vector<uint16_t> styleOf;
    std::vector<TextStyle> styles;

    size_t Size() const { return codePoints.size(); }
    /// UTF-8 of code points [begin, end).
    std::string Utf8(size_t begin, size_t end) const;
};

/// Decodes UTF-8 into styled code points. With rich text, <b>, <i> and <color=#rrggbb[aa]>
/// (or a few colour names) are applied and their closing tags end them; anything else that
/// looks like a tag stays as written. Invalid UTF-8 bytes become U+FFFD.
class TextMarkup {
public:
    static StyledText Parse(std::string_view utf8, bool richText);
    static void AppendUtf8(std::string& out, uint32_t codePoint);
};

}  // namespace engine
