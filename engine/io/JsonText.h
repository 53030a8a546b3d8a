#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

/// The one way outside JSON (content, settings, stored preferences) is read and quoted.
/// Nesting is bounded before parsing, so that neither a reader nor the JSON library's own
/// recursive dump can run out of stack on a hostile or broken file; quoted values are short.
class JsonText {
public:
    /// Deeper than any file of ours (a scene's object tree is cut at far fewer levels).
    static constexpr int kMaxDepth = 1000;
    /// Characters of a value quoted in a message.
    static constexpr size_t kExcerptLength = 120;

    /// The parsed document, or a discarded value with `error` saying why ("not valid JSON:
    /// ...", "nested deeper than 1000 levels"). Never throws.
    static nlohmann::json Parse(const std::string& text, std::string& error);
    /// `value` as compact JSON, cut to about kExcerptLength characters ("..." marks a cut).
    static std::string Excerpt(const nlohmann::json& value);
};

}  // namespace engine
