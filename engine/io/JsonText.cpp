/*
 * Parses JSON text with a limit on nesting, and shortens values for use in error messages. Parse
 * measures the depth on the raw text before the library sees it, and reports failure through
 * `error` and a discarded value instead of an exception.
 */
#include "engine/io/JsonText.h"

namespace engine {

using nlohmann::json;

namespace {

// Deepest bracket nesting outside strings; stops counting once past the limit.
int NestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash shields exactly one character, so an escaped quote does not end the
            // string and brackets inside strings are not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > JsonText::kMaxDepth) return deepest;
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets can take the depth below zero; json::parse then refuses
            // such text anyway.
            --depth;
        }
    }
    return deepest;
}

// Compact JSON that stops once `out` has `budget` characters: a value of any size or depth
// costs no more than its excerpt.
void AppendBounded(const json& value, std::string& out, size_t budget) {
    if (out.size() >= budget) return;
    if (value.is_structured()) {
        const bool isObject = value.is_object();
        out += isObject ? '{' : '[';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (out.size() >= budget) return;
            if (!first) out += ',';
            first = false;
            if (isObject) out += json(it.key()).dump(-1, ' ', false, json::error_handler_t::replace) + ':';
            AppendBounded(*it, out, budget);
        }
        out += isObject ? '}' : ']';
    } else if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        // Cutting by bytes can split a UTF-8 character, and dump() would throw on the broken one;
        // the replace handler substitutes it instead.
        out += json(s.substr(0, budget)).dump(-1, ' ', false, json::error_handler_t::replace);
    } else {
        out += value.dump();
    }
}

}  // namespace

json JsonText::Parse(const std::string& text, std::string& error) {
    if (NestingDepth(text) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return json::value_t::discarded;
    }
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return json::value_t::discarded;
    }
}

std::string JsonText::Excerpt(const json& value) {
    std::string out;
    AppendBounded(value, out, kExcerptLength);
    // The budget is only checked between pieces, so the text can overshoot and is cut here. The
    // result has at most kExcerptLength characters plus the three dots.
    if (out.size() > kExcerptLength) {
        out.resize(kExcerptLength);
        out += "...";
    }
    return out;
}

}  // namespace engine
