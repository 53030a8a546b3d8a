#include "engine/ui/Image.h"

#include "engine/render/Affine2.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace engine {

void Image::Declare(TypeBuilder<Image>& t) {
    DeclareGraphic(t);
    t.Field("picture", &Image::picture);
}

void Image::Draw(const UiDrawContext& context, const UiRect& screenRect, Color tint) {
    const Color c = color * tint;
    if (c.a <= 0.0f) return;
    if (const Picture* p = PictureLibrary::Get(picture)) {
        // The picture's unit box, centred on its origin with y up, covers the rect.
        const Vec2 centre = screenRect.Centre();
        p->Draw(context.painter, Affine2{screenRect.w, 0, 0, -screenRect.h, centre.x, centre.y}, c);
        return;
    }
    // No picture, or one that is missing (the library has logged it): the plain colour.
    context.painter.FillRect(screenRect.Min(), screenRect.Size(), c);
}

}  // namespace engine
