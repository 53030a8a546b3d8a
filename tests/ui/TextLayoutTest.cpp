// Text layout: line breaking of Chinese and Latin text, the closing-mark rule, rich-text tags,
// the font lookup and its fallback, and the line count of a Text widget.
#include "UiTestSupport.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/LogCapture.h"

#include <cstdlib>

using namespace engine;
using testsupport::LogCapture;
using uitest::UiFixture;

namespace {

/// Every character one unit wide: line breaking without a font.
float Monospace(const StyledText&, size_t begin, size_t end) { return static_cast<float>(end - begin); }

// Widths are counted in characters when Monospace is used, because TextLine ranges index
// characters and not UTF-8 bytes. Utf8 turns each range back into a string, so a failed case
// prints readable lines.
std::vector<std::string> BreakLines(const std::string& text, float width, const TextLayout::Measure& measure = Monospace,
                                    bool rich = false) {
    const StyledText t = TextMarkup::Parse(text, rich);
    std::vector<std::string> out;
    for (const TextLine& l : TextLayout::Break(t, width, measure)) out.push_back(t.Utf8(l.begin, l.end));
    return out;
}

using Lines = std::vector<std::string>;

}  // namespace

// With Monospace, width is the number of characters that fit, and 0 means no limit. Example: at
// width 4, "一二三四。五六" has its full stop fifth. It may not start a line, so 四 moves down with it,
// giving "一二三" and "四。五六". A trailing line break yields a last empty line, while empty text yields
// no line at all.
struct BreakCase {
    const char* name;
    std::string text;
    float width;
    Lines expected;
};

TEST(TextLayoutTest, BreaksChineseLatinAndPunctuation) {
    const BreakCase cases[] = {
        {"cjk breaks anywhere", "一二三四五六七八九十", 4, {"一二三四", "五六七八", "九十"}},
        {"closing mark pulls the previous character down", "一二三四。五六", 4, {"一二三", "四。五六"}},
        {"comma", "一二三四，五六七八", 4, {"一二三", "四，五六", "七八"}},
        {"two closing marks travel together", "一二三四！」五", 5, {"一二三", "四！」五"}},
        {"ellipsis", "等一下……好", 4, {"等一", "下……好"}},
        {"closing bracket, colon, question, semicolon, enumeration comma",
         "甲乙）丙丁：戊己？庚辛；壬癸、", 3, {"甲乙）", "丙丁：", "戊己？", "庚辛；", "壬癸、"}},
        {"opening mark stays with what follows", "一二三「四五」", 4, {"一二三", "「四五」"}},
        {"latin breaks at spaces", "drive the truck home", 10, {"drive the", "truck home"}},
        {"a word longer than the line is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"mixed", "按 BtnGrab 抓取", 9, {"按 BtnGrab", "抓取"}},
        {"explicit line breaks", "第一行\n第二行\n", 10, {"第一行", "第二行", ""}},
        {"no width: only explicit breaks", "一二三四五\n六", 0, {"一二三四五", "六"}},
        {"nothing", "", 5, {}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BreakLines(c.text, c.width), c.expected);
    }
}

TEST(TextLayoutTest, RichTagsAreAppliedNotMeasured) {
    // The size tag is not recognised, so it stays in the text and counts towards its length.
    const StyledText t = TextMarkup::Parse("<b>注意</b>：<color=#ff0000>炸药</color><size=3>x", true);
    EXPECT_EQ(t.Utf8(0, t.Size()), "注意：炸药<size=3>x") << "unknown tags stay as text";
    // Five Chinese characters, eight for the literal size tag and one for x make 14. This is an
    // ASSERT because the checks below index styleOf.
    ASSERT_EQ(t.Size(), 14u);
    EXPECT_TRUE(t.styles[t.styleOf[0]].bold);
    // Index 2 is the colon just after the closing bold tag, and index 3 is the first character
    // inside the colour tag.
    EXPECT_FALSE(t.styles[t.styleOf[2]].bold);
    const TextStyle& red = t.styles[t.styleOf[3]];
    EXPECT_TRUE(red.hasColor);
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(BreakLines("<color=#00ff00>一二三四</color>。", 4, Monospace, true), (Lines{"一二三", "四。"}));
    const StyledText plain = TextMarkup::Parse("<b>x</b>", false);
    // With rich text off the tags are plain characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(plain.Size(), 8u);
}

// --- With the real font ---

class FontTest : public UiFixture {
protected:
    // FontLibrary is one shared instance, so a font chosen by another test is dropped before the
    // default lookup is tried. A skip here keeps the test body from running.
    void SetUp() override {
        FontLibrary::Instance().Select(std::nullopt);
        if (!FontLibrary::Instance().HasFont()) GTEST_SKIP() << "no font on this machine";
    }
    void TearDown() override { FontLibrary::Instance().Select(std::nullopt); }

    /// A text widget of this width (reference pixels) in a canvas.
    Text& MakeText(float width, int fontSize, const std::string& value) {
        // A new canvas per call lets a test build several texts in a loop without one affecting
        // another's width.
        GameObject& canvas = MakeCanvas();
        GameObject& o = MakeRect(canvas, "Body", {0.5f, 0.5f}, {}, {width, 400});
        Text* t = o.AddComponent<Text>();
        t->fontSize = fontSize;
        t->text = value;
        return *t;
    }
};

TEST_F(FontTest, FontconfigFindsTheChineseFont) {
    EXPECT_NE(FontLibrary::Instance().FontFile().find("wqy"), std::string::npos) << FontLibrary::Instance().FontFile();
    // Chinese glyphs are one em wide in this face: the widths below depend on it.
    const float w = FontLibrary::Instance().MeasureUtf8("卡车", 30, {});
    // Two characters at size 30 give 60 px. The tables below rely on that ratio, so a different
    // face would change their counts.
    EXPECT_NEAR(w, 60.0f, 2.0f);
}

// For Chinese text, width / fontSize is the number of characters to a line. The 26-character
// sentence at size 30 needs 3 lines at 300 (10 each), 2 at 600 (20 each) and 1 at 900 (30 each).
struct CountCase {
    const char* text;
    float width;
    int fontSize;
    int lines;
};

TEST_F(FontTest, LineCountsOfChineseTexts) {
    const CountCase cases[] = {
        {"用卡车把箱子运到终点", 300, 30, 1},               // 10 characters, exactly one line
        {"用卡车把箱子运到终点。", 300, 30, 2},             // the full stop cannot start line 2: "点。" moves down
        {"用挖掘机把石头装进卡车里，然后把卡车开到右边的终点。", 300, 30, 3},
        {"用挖掘机把石头装进卡车里，然后把卡车开到右边的终点。", 600, 30, 2},
        {"用挖掘机把石头装进卡车里，然后把卡车开到右边的终点。", 900, 30, 1},
        {"第一行\n第二行", 900, 30, 2},
        {"Load the crate onto the truck", 200, 30, 2},  // "Load the crate" is 194 px
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(int(c.width)));
        Text& t = MakeText(c.width, c.fontSize, c.text);
        t.ForceLayout();
        EXPECT_EQ(t.LineCount(), c.lines);
    }
}

TEST_F(FontTest, LineCountFollowsTextAndRectChanges) {
    Text& t = MakeText(300, 30, "一二三四五");
    EXPECT_EQ(t.LineCount(), 1);
    // Fifteen characters at 10 to a line make two lines.
    t.SetText("一二三四五六七八九十一二三四五");
    EXPECT_EQ(t.LineCount(), 2);
    // The anchor is a single point, so sizeDelta is the size itself: 150 / 30 = 5 characters to a
    // line, hence three lines. No frame runs between the change and the query.
    t.gameObject().GetComponent<RectTransform>()->sizeDelta = {150, 400};
    EXPECT_EQ(t.LineCount(), 3);
    EXPECT_NEAR(t.PreferredHeight(), 3 * FontLibrary::Instance().LineHeight(30), 0.01f);
    // Layout is in reference pixels: the screen size does not change it.
    engine.GetInput().SetScreenSize({2560, 1440});
    EXPECT_EQ(t.LineCount(), 3);
}

TEST_F(FontTest, SitecrewFontPointsAtAFile) {
    const std::string file = FontLibrary::Instance().FontFile();
    setenv("SITECREW_FONT", file.c_str(), 1);
    // The variable is consulted by Select(std::nullopt), so setting it has no effect on the chosen
    // font until that call.
    FontLibrary::Instance().Select(std::nullopt);
    EXPECT_EQ(FontLibrary::Instance().FontFile(), file);
    LogCapture log;
    setenv("SITECREW_FONT", "/nonexistent/font.ttf", 1);
    FontLibrary::Instance().Select(std::nullopt);
    // Cleared before TearDown selects again, so the bad path does not reach that lookup or later
    // tests.
    unsetenv("SITECREW_FONT");
    EXPECT_TRUE(log.Contains("SITECREW_FONT"));
    EXPECT_TRUE(FontLibrary::Instance().HasFont()) << "an unreadable SITECREW_FONT falls back to fontconfig";
}

// Built on UiFixture rather than FontTest, so it also runs on a machine with no font.
TEST_F(UiFixture, WithoutAFontTextStillLaysOutByEstimate) {
    LogCapture log;
    FontLibrary::Instance().Select("/nonexistent/font.ttf");
    EXPECT_FALSE(FontLibrary::Instance().HasFont());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeRect(canvas, "Body", {0.5f, 0.5f}, {}, {200, 100});
    Text* t = o.AddComponent<Text>();
    t->fontSize = 20;
    t->text = "一二三四五六七八九十一二三四五";  // 20 px each: 10 to a line
    EXPECT_EQ(t->LineCount(), 2);
    // Without a font the line height is 1.2 times the font size: 20 * 1.2 = 24.
    EXPECT_FLOAT_EQ(FontLibrary::Instance().LineHeight(20), 24.0f);
    // Puts the default font back, since the shared library would otherwise stay fontless for the
    // tests that follow.
    FontLibrary::Instance().Select(std::nullopt);
}
