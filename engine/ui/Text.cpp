/*
 * Lays text out in reference pixels and draws it in screen pixels. Lines compares a key of the
 * layout's inputs with the one last used and breaks the text again only when they differ; Draw and
 * the measuring methods go through it, so they don't see stale lines. Draw keeps those breaks but
 * measures again at the scaled font size to align each line, then draws it run by run through the
 * texture cache.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

void Text::Declare(TypeBuilder<Text>& t) {
    DeclareGraphic(t);
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize, 1, 300)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing, 0.1, 10.0)
        .Field("richText", &Text::richText);
}

Text::HorizontalAlign Text::Horizontal() const {
    if (alignment.ends_with("Center")) return HorizontalAlign::Center;
    if (alignment.ends_with("Right")) return HorizontalAlign::Right;
    return HorizontalAlign::Left;
}

Text::VerticalAlign Text::Vertical() const {
    if (alignment.starts_with("Middle")) return VerticalAlign::Middle;
    if (alignment.starts_with("Lower")) return VerticalAlign::Bottom;
    return VerticalAlign::Top;
}

Text::LayoutKey Text::CurrentKey() const {
    const float width = RectTransform::ReferenceRectOf(gameObject(), RectTransform::CurrentScreenSize()).w;
    // With wrap off the width is stored as 0, so resizing the rect does not cause a new layout.
    return {text, std::clamp(fontSize, 1, 300), wrap ? width : 0.0f, wrap, richText};
}

void Text::LayOut(const LayoutKey& key) {
    key_ = key;
    laidOut_ = true;
    // The lines hold code point positions in styled_, so the two must be replaced together.
    styled_ = TextMarkup::Parse(key.text, key.richText);
    FontLibrary& fonts = FontLibrary::Instance();
    const int size = key.fontSize;
    // A rect that cannot hold even one character still gets one per line.
    const float width = key.wrap ? std::max(key.width, 1.0f) : 0.0f;
    lines_ = TextLayout::Break(styled_, width, [&](const StyledText& t, size_t b, size_t e) {
        return fonts.Measure(t, b, e, size);
    });
}

void Text::ForceLayout() { LayOut(CurrentKey()); }

const std::vector<TextLine>& Text::Lines() {
    // The returned reference shows the newest layout; a later call may refill the same vector.
    if (LayoutKey key = CurrentKey(); !laidOut_ || !(key == key_)) LayOut(key);
    return lines_;
}

int Text::LineCount() { return static_cast<int>(Lines().size()); }

float Text::PreferredHeight() {
    const float lines = static_cast<float>(Lines().size());
    // key_ is read after Lines has brought it up to date, so this is the clamped font size that
    // the lines were broken with.
    return lines * FontLibrary::Instance().LineHeight(key_.fontSize) * lineSpacing;
}

void Text::Draw(const UiDrawContext& context, const UiRect& screenRect, Color tint) {
    const std::vector<TextLine>& lines = Lines();
    SDL_Renderer* renderer = context.painter.Renderer();
    if (lines.empty() || !renderer) return;
    FontLibrary& fonts = FontLibrary::Instance();
    // Font size 28 at scale 1.5 gives 42 pixels; a tiny scale still gives at least 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(key_.fontSize) * context.scale)));
    const float lineHeight = fonts.LineHeight(pixelSize) * lineSpacing;
    const float total = lineHeight * static_cast<float>(lines.size());
    float y = screenRect.y;
    // A text taller than its rect makes this offset negative, so it spills out equally above and
    // below; with bottom alignment it spills out at the top only.
    if (Vertical() == VerticalAlign::Middle) y += (screenRect.h - total) * 0.5f;
    if (Vertical() == VerticalAlign::Bottom) y += screenRect.h - total;
    for (const TextLine& line : lines) {
        // The width saved in the line is in reference pixels, so it can't be used to align on the
        // screen.
        const float width = fonts.Measure(styled_, line.begin, line.end, pixelSize);
        float x = screenRect.x;
        if (Horizontal() == HorizontalAlign::Center) x += (screenRect.w - width) * 0.5f;
        if (Horizontal() == HorizontalAlign::Right) x += screenRect.w - width;
        // Neighbouring code points with the same style index are drawn as one run, so a line
        // without style changes takes a single texture.
        for (size_t runStart = line.begin; runStart < line.end;) {
            size_t runEnd = runStart + 1;
            while (runEnd < line.end && styled_.styleOf[runEnd] == styled_.styleOf[runStart]) ++runEnd;
            const TextStyle& style = styled_.styles[styled_.styleOf[runStart]];
            // A tag's colour replaces the widget's colour, but its alpha is still multiplied by
            // the widget's, so fading the widget fades tagged text too.
            const Color base = style.hasColor ? Color{style.color.r, style.color.g, style.color.b, style.color.a * color.a}
                                              : color;
            const std::string run = styled_.Utf8(runStart, runEnd);
            if (const TextTextureCache::Entry* e = context.textCache.Get(renderer, run, pixelSize, style, base * tint)) {
                context.painter.CopyTexture(e->texture, {std::round(x), std::round(y)},
                                            {static_cast<float>(e->width), static_cast<float>(e->height)});
                x += static_cast<float>(e->width);
            } else {
                // With no texture for the run, x still moves on by the measured width, so that the
                // runs after it keep their places.
                x += fonts.MeasureUtf8(run, pixelSize, style);
            }
            runStart = runEnd;
        }
        y += lineHeight;
    }
}

}  // namespace engine
