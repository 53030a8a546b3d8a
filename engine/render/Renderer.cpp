/*
 * Numbers renderers from 0 with one counter as their constructor runs.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
uint64_t g_nextCreationIndex = 0;
}

Renderer::Renderer() : creationIndex_(g_nextCreationIndex++) {}

}  // namespace engine
