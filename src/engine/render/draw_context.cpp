/*
 * Turns a renderer's mask interaction into the batcher's stencil state; None sets it off
 * explicitly, so an earlier renderer's mask test does not carry over.
 */
#include "engine/render/draw_context.h"

#include "engine/render/renderer.h"

namespace engine {

void DrawContext::UseMaskInteraction(const Renderer& renderer) const {
  switch (renderer.MaskInteraction()) {
    case SpriteMaskInteraction::None: _batcher->SetStencil(StencilState::Off()); break;
    case SpriteMaskInteraction::VisibleInsideMask: _batcher->SetStencil(StencilState::Inside()); break;
    case SpriteMaskInteraction::VisibleOutsideMask: _batcher->SetStencil(StencilState::Outside()); break;
  }
}

}  // namespace engine
