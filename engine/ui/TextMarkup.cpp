/*
 * Turns a UTF-8 string into code points that each carry an index into a table of distinct styles,
 * and encodes code points back to UTF-8. Parse runs a one-use parser: with rich text on, its loop
 * offers each '<' to the tag reader and decodes whatever that refuses as plain text. Open tags
 * live on a stack of complete styles, and the top one applies to each code point pushed.
 */
#include "engine/ui/TextMarkup.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

/// Decodes one code point at `i` and advances past it.
uint32_t Decode(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A cut-off or malformed sequence consumes only its lead byte, so decoding resumes at the very
    // next one: C3 41 gives U+FFFD and then 'A'.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Names match exactly, case included; out stays untouched on a miss.
bool ColorByName(std::string_view name, Color& out) {
    static const std::map<std::string_view, Color> names{
        {"white", Color::White()},      {"black", Color::Black()},    {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    if (auto it = names.find(name); it != names.end()) {
        out = it->second;
        return true;
    }
    return false;
}

class Parser {
public:
    // The default style takes index 0, so the table has an entry even for empty text.
    Parser(std::string_view text, bool rich) : text_(text), rich_(rich) { out_.styles.push_back({}); }

    StyledText Run() {
        size_t i = 0;
        while (i < text_.size()) {
            if (rich_ && text_[i] == '<' && TryTag(i)) continue;
            Push(Decode(text_, i));
        }
        return std::move(out_);
    }

private:
    /// Applies the tag at `i` and moves past it; false leaves it to be shown as text.
    bool TryTag(size_t& i) {
        const size_t close = text_.find('>', i);
        if (close == std::string_view::npos) return false;
        const std::string_view tag = text_.substr(i + 1, close - i - 1);
        // Starts from the style in force, so nested tags add up: an i tag inside a b tag gives
        // bold italic.
        TextStyle next = stack_.empty() ? TextStyle{} : stack_.back();
        if (tag == "b") {
            next.bold = true;
        } else if (tag == "i") {
            next.italic = true;
        } else if (tag.starts_with("color=")) {
            std::string value(tag.substr(6));
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            Color c;
            // Fails before the stack or i changes, so an unknown colour leaves the whole tag
            // visible.
            if (!(value.starts_with('#') ? Color::FromHex(value.c_str(), c) : ColorByName(value, c))) return false;
            next.hasColor = true;
            next.color = c;
        } else if (tag == "/b" || tag == "/i" || tag == "/color") {
            // With nothing open, the closing tag is still consumed and not shown.
            if (!stack_.empty()) stack_.pop_back();
            i = close + 1;
            return true;
        } else {
            return false;
        }
        stack_.push_back(next);
        i = close + 1;
        return true;
    }

    void Push(uint32_t cp) {
        const TextStyle style = stack_.empty() ? TextStyle{} : stack_.back();
        auto it = std::find(out_.styles.begin(), out_.styles.end(), style);
        // The insert may move the table, so its returned iterator replaces the old one for the
        // index below.
        if (it == out_.styles.end()) it = out_.styles.insert(out_.styles.end(), style);
        out_.codePoints.push_back(cp);
        out_.styleOf.push_back(static_cast<uint16_t>(it - out_.styles.begin()));
    }

    std::string_view text_;
    bool rich_;
    std::vector<TextStyle> stack_;
    StyledText out_;
};

}  // namespace

void TextMarkup::AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string StyledText::Utf8(size_t begin, size_t end) const {
    std::string s;
    // An end past the text is cut to its size, and a begin at or past end gives an empty string.
    for (size_t i = begin; i < end && i < codePoints.size(); ++i) TextMarkup::AppendUtf8(s, codePoints[i]);
    return s;
}

StyledText TextMarkup::Parse(std::string_view utf8, bool richText) { return Parser(utf8, richText).Run(); }

}  // namespace engine
