// The one sprite batcher. Callers hand it quads and meshes in the order they are
// to be drawn; it joins neighbours that share a texture, material and stencil
// state into one draw call, and starts a new call whenever any of these changes,
// so the order given is the order drawn. World renderers and UI graphics both
// draw through it: world positions with a camera's view, canvas pixels for the UI.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/script_marks.h"
#include "engine/render/render_device.h"

namespace engine {

class Batcher {
 public:
  struct Stats {
    int drawCalls = 0;
    int quads = 0;
    int vertices = 0;
  };

  explicit Batcher(RenderDevice& device) : _device(&device) {}
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  RenderDevice& Device() const noexcept { return *_device; }

  /// Sets the view for what follows (flushes first). `viewport` is in target
  /// pixels from the top left; the whole target when zero.
  ZIN_HIDDEN void SetView(const glm::mat4& viewProjection, glm::ivec4 viewport = glm::ivec4(0));
  /// A view in canvas pixels: origin top left, y down (what the UI draws in).
  void SetCanvasView();
  ZIN_HIDDEN const glm::mat4& ViewProjection() const noexcept { return _view; }
  glm::ivec4 Viewport() const noexcept { return _viewport; }

  /// The stencil state for what follows (flushes when it changes).
  void SetStencil(const StencilState& stencil);
  const StencilState& Stencil() const noexcept { return _stencil; }

  /// Four corners in order lower left, upper left, upper right, lower right (any
  /// winding draws). A null texture draws white, a null material the default.
  ZIN_HIDDEN void DrawQuad(const std::array<Vertex, 4>& corners, const Ref<Texture>& texture,
                           const Ref<Material>& material = nullptr);
  /// Triangles of `vertices`; `indices` count from 0 within them.
  ZIN_HIDDEN void DrawMesh(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                           const Ref<Texture>& texture, const Ref<Material>& material = nullptr);

  /// Clears colour and stencil of the current viewport (flushes first).
  void Clear(std::optional<Color> color, bool stencil = true);
  /// Sends what is pending to the device.
  void Flush();

  const Stats& FrameStats() const noexcept { return _stats; }
  void ResetStats() noexcept { _stats = {}; }

 private:
  bool Joins(const Ref<Texture>& texture, const Ref<Material>& material) const;
  void Reserve(const Ref<Texture>& texture, const Ref<Material>& material, std::size_t vertexCount);

  RenderDevice* _device;
  glm::mat4 _view{1.0f};
  glm::ivec4 _viewport{0};
  StencilState _stencil;
  Ref<Texture> _texture;
  Ref<Material> _material;
  std::vector<Vertex> _vertices;
  std::vector<std::uint16_t> _indices;
  Stats _stats;
};

}  // namespace engine
