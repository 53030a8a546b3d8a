#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

/// A UTF-8 text drawn in its rect: wrapped to the rect's width, aligned, one colour (or, with
/// richText, the colours and weights of <color>, <b> and <i> tags). Layout happens in
/// reference pixels and needs no renderer, so line counts are the same headless and on any
/// screen size of the same aspect.
class Text : public Graphic {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    /// Reference pixels (scaled with the canvas).
    int fontSize = 28;
    /// "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
    /// "LowerLeft", "LowerCenter" or "LowerRight"; anything else reads as UpperLeft.
    std::string alignment = "UpperLeft";
    /// Wrap inside the rect's width; off breaks only at '\n'.
    bool wrap = true;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    bool richText = false;

    void SetText(std::string value) { text = std::move(value); }
    /// Lays the text out now for the rect's present width.
    void ForceLayout();
    /// Lines of the last layout, laid out again first when anything it depends on changed.
    int LineCount();
    const std::vector<TextLine>& Lines();
    /// Height of the laid-out text in reference pixels.
    float PreferredHeight();

    HorizontalAlign Horizontal() const;
    VerticalAlign Vertical() const;

    void Draw(const UiDrawContext& context, const UiRect& screenRect, Color tint) override;

    static void Declare(TypeBuilder<Text>& t);

private:
    struct LayoutKey {
        std::string text;
        int fontSize = 0;
        float width = 0.0f;
        bool wrap = false, richText = false;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey() const;
    void LayOut(const LayoutKey& key);

    bool laidOut_ = false;
    LayoutKey key_;
    StyledText styled_;
    std::vector<TextLine> lines_;
};

}  // namespace engine
