// Outside JSON: nesting bounded in every reader, quoted values short whatever their size.
#include "engine/core/Log.h"
#include "engine/host/HostSettings.h"
#include "engine/io/JsonText.h"
#include "engine/physics/CollisionMatrix.h"

#include <gtest/gtest.h>

#include <functional>

using engine::JsonText;

namespace {

// Far deeper than the JSON library's recursive dump survives (a generated or hostile file).
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner = "1") {
    std::string text;
    // Reserves the exact final size to avoid repeated growth. For 100000 levels of a 5-character
    // opening and a 1-character closing around "1", that is 600001 bytes.
    text.reserve((open.size() + close.size()) * static_cast<size_t>(depth) + inner.size());
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

constexpr int kHostileDepth = 100000;

}  // namespace

// The limit is inclusive: kMaxDepth levels parse and one more is refused. The string case places
// an escaped quote between its two runs of brackets, so a depth count that took it for the end of
// the string would go on to count the braces after it.
TEST(JsonTextTest, ParseRefusesNestingBeyondTheLimitAndCountsOnlyRealBrackets) {
    const struct {
        const char* label;
        std::string text;
        bool parses;
    } cases[] = {
        {"at_the_limit", Nested("[", "]", JsonText::kMaxDepth), true},
        {"one_past_the_limit", Nested("[", "]", JsonText::kMaxDepth + 1), false},
        {"hostile_arrays", Nested("[", "]", kHostileDepth), false},
        {"hostile_objects", Nested("{\"a\":", "}", kHostileDepth), false},
        {"brackets_inside_strings", "[\"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"]", true},
        {"broken_json", "{\"a\": [", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const nlohmann::json doc = JsonText::Parse(c.text, error);
        EXPECT_EQ(!doc.is_discarded(), c.parses) << c.label << ": " << error;
        if (!c.parses) EXPECT_FALSE(error.empty()) << c.label;
    }
    // A fresh string, so the text examined below can only come from this one parse.
    std::string error;
    JsonText::Parse(Nested("[", "]", kHostileDepth), error);
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

// The invalid UTF-8 case matters because the JSON library's dump throws on such bytes by default,
// and an error message must still be able to quote the value.
TEST(JsonTextTest, ExcerptIsShortForHugeLongOrDeepValues) {
    std::string error;
    const struct {
        const char* label;
        nlohmann::json value;
    } cases[] = {
        {"long_string", std::string(1 << 20, 'x')},
        {"long_array", nlohmann::json(std::vector<int>(100000, 7))},
        {"deep_value", JsonText::Parse(Nested("[", "]", JsonText::kMaxDepth), error)},
        {"invalid_utf8", std::string("\xff\xfe")},
    };
    for (const auto& c : cases) {
        const std::string excerpt = JsonText::Excerpt(c.value);
        // The three extra characters leave room for the "..." that follows a shortened value.
        EXPECT_LE(excerpt.size(), JsonText::kExcerptLength + 3) << c.label;
        EXPECT_FALSE(excerpt.empty()) << c.label;
    }
    EXPECT_EQ(JsonText::Excerpt(nlohmann::json::parse(R"({"a": [1, "b"]})")), R"({"a":[1,"b"]})");
}

// The checks are expectations and not assertions, so a failure does not return early and leave a
// listener behind that refers to the local list.
TEST(JsonTextTest, EveryEngineReaderRefusesHostileNestingWithALogLine) {
    std::vector<std::string> lines;
    const int listener = engine::Log::AddListener([&](std::string_view line) { lines.emplace_back(line); });
    const std::string hostile = Nested("{\"a\":", "}", kHostileDepth);
    const struct {
        const char* label;
        std::function<void()> read;
    } readers[] = {
        {"layer_file", [&] { EXPECT_FALSE(engine::CollisionMatrix::LoadFromText(hostile, "layers.json")); }},
        {"host_settings", [&] { EXPECT_FALSE(engine::HostSettings::Parse(hostile, "host.json").answerRewards); }},
    };
    for (const auto& r : readers) {
        // Cleared for each reader, so a line logged by the one before cannot satisfy the check.
        lines.clear();
        r.read();
        bool named = false;
        for (const std::string& line : lines) named = named || line.find("nested deeper") != std::string::npos;
        EXPECT_TRUE(named) << r.label;
    }
    engine::Log::RemoveListener(listener);
}
