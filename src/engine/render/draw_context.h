// What a renderer draws with: the batcher, the camera in use, and helpers for
// the stencil state its mask interaction asks for.
#pragma once

#include "engine/render/batcher.h"
#include "engine/render/stencil.h"

namespace engine {

class Camera;
class Renderer;

class DrawContext {
 public:
  DrawContext(Batcher& batcher, const Camera* camera) : _batcher(&batcher), _camera(camera) {}
  Batcher& GetBatcher() const noexcept { return *_batcher; }
  /// The camera drawing now; null for the UI overlay.
  const Camera* GetCamera() const noexcept { return _camera; }
  /// Sets the stencil test that `renderer`'s mask interaction asks for.
  void UseMaskInteraction(const Renderer& renderer) const;

 private:
  Batcher* _batcher;
  const Camera* _camera;
};

}  // namespace engine
