#pragma once

namespace engine {

/// Registers the render component types for scene files: Camera, SpriteRenderer,
/// LineRenderer, ParticleBurst, Animator. Only the first call registers.
void RegisterRenderComponents();

}  // namespace engine
