// The drawing back end behind the batcher: OpenGL ES 3 on a window or offscreen
// surface, or the null device that draws nothing (and records what it was asked,
// which tests read). Everything draws into the canvas target, a fixed
// 1080 x 1920 picture the display scales into the window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/platform/device_info.h"
#include "engine/render/color.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/stencil.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

/// One draw call: triangles sharing a texture, material, stencil state and view.
struct DrawBatch {
  Ref<Texture> texture;
  Ref<Material> material;
  StencilState stencil;
  ZIN_HIDDEN glm::mat4 viewProjection{1.0f};
  glm::ivec4 viewport{0};  // x, y (from the target's top left), width, height in target pixels
  ZIN_HIDDEN std::span<const Vertex> vertices;
  ZIN_HIDDEN std::span<const std::uint16_t> indices;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  ZIN_HIDDEN virtual std::string_view Name() const = 0;
  /// Size of the canvas target in pixels.
  virtual glm::ivec2 TargetSize() const = 0;
  /// Clears colour and/or stencil inside `viewport` (target pixels, from the top left).
  virtual void Clear(glm::ivec4 viewport, std::optional<Color> color, bool stencil) = 0;
  virtual void Draw(const DrawBatch& batch) = 0;
  /// The canvas target as a picture (top row first); empty when the device has none.
  virtual std::optional<Image> ReadPixels() = 0;
  /// Shows the canvas in the window, letterboxed into `windowPixels`.
  virtual void Present(glm::ivec2 windowPixels) {}
};

/// Draws nothing. Keeps a summary of every call so tests can check what the
/// batcher sent, and a blank picture for screenshots.
class NullDevice final : public RenderDevice {
 public:
  struct Call {
    std::uint64_t textureId = 0;
    std::string textureName;
    std::string shader;
    std::uint64_t materialId = 0;
    StencilState stencil;
    int vertexCount = 0;
    int indexCount = 0;
    std::vector<Vertex> vertices;
  };
  explicit NullDevice(glm::ivec2 targetSize = {1080, 1920}) : _size(targetSize) {}
  ZIN_HIDDEN std::string_view Name() const override { return "null"; }
  glm::ivec2 TargetSize() const override { return _size; }
  void Clear(glm::ivec4, std::optional<Color> color, bool) override;
  void Draw(const DrawBatch& batch) override;
  std::optional<Image> ReadPixels() override;

  std::vector<Call> calls;
  int clears = 0;

 private:
  glm::ivec2 _size;
  Color _clear = Color::Black();
};

/// The OpenGL ES 3 device over the current context (made by the display).
/// Null with the reason in `error` when the context lacks what it needs.
std::unique_ptr<RenderDevice> CreateGlDevice(glm::ivec2 targetSize, std::string* error);

/// What the driver of the current GL context says about the graphics hardware.
GraphicsFacts ReadGlGraphicsFacts();

}  // namespace engine
