/*
 * Draws through a cached picture pointer, looked up again only when the sprite name or the
 * library's generation changes. A null result is cached too, so a missing picture costs no lookup
 * per frame.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/PictureLibrary.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter, const Affine2& screenFromWorld) {
    if (sprite != pictureName_ || pictureGeneration_ != PictureLibrary::Generation()) {
        picture_ = PictureLibrary::Get(sprite);
        pictureName_ = sprite;
        pictureGeneration_ = PictureLibrary::Generation();
    }
    if (!picture_) return;
    // The rightmost factor applies first: the mirror acts in the picture's own axes, before
    // rotation and position.
    const Affine2 mirror = Affine2::Scale(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    picture_->Draw(painter, screenFromWorld * Affine2::LocalToWorld(transform()) * mirror, color);
}

void SpriteRenderer::Declare(TypeBuilder<SpriteRenderer>& t) {
    DeclareRenderer(t);
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace engine
