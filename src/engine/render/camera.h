// An orthographic camera: looks along +z from its transform, shows `orthographicSize`
// world units above and below its centre, and draws the renderers on the layers of
// its culling mask. Cameras draw in order of depth, lowest first; each clears its
// viewport as its clear flags say; a camera may instead draw among the root canvases,
// so that what it sees stands over an interface. Screen points are canvas pixels, top
// left origin.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/script_marks.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  static constexpr std::uint32_t kEverything = 0xffffffffu;

  float OrthographicSize() const noexcept { return _orthographicSize; }
  void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
  float Depth() const noexcept { return _depth; }
  void SetDepth(float d) { _depth = d; }
  std::uint32_t CullingMask() const noexcept { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
  bool Sees(int layer) const noexcept { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }
  CameraClearFlags ClearFlags() const noexcept { return _clearFlags; }
  void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
  /// Draws after the other cameras, among the root canvases: over those whose sorting
  /// order is `order` or lower and under the rest. It then clears only depth and stencil,
  /// and a picture in which it sees nothing to draw leaves it out.
  void DrawAmongCanvases(int order) {
    _amongCanvases = true;
    _canvasOrder = order;
  }
  bool DrawsAmongCanvases() const noexcept { return _amongCanvases; }
  int CanvasOrder() const noexcept { return _canvasOrder; }
  Color BackgroundColor() const noexcept { return _background; }
  void SetBackgroundColor(Color c) { _background = c; }
  /// Part of the canvas drawn into, 0..1 from the lower left (x, y, width, height).
  Rect NormalizedViewport() const noexcept { return _viewport; }
  void SetNormalizedViewport(Rect r) { _viewport = r; }

  /// Width / height of its viewport on the canvas.
  float Aspect() const;
  /// Canvas pixels of its viewport: x, y from the top left, width, height.
  glm::ivec4 PixelViewport() const;
  ZIN_HIDDEN glm::mat4 View() const;
  ZIN_HIDDEN glm::mat4 Projection() const;
  ZIN_HIDDEN glm::mat4 ViewProjection() const { return Projection() * View(); }
  /// World point to canvas pixels; z is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  /// Canvas pixels to the world point `screen.z` in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// The world rectangle the camera sees at its plane.
  Rect WorldBounds() const;

  /// Enabled cameras of active objects in the loaded scenes, in drawing order
  /// (depth, then scene order).
  static std::vector<Ref<Camera>> AllCameras();
  /// The first of those tagged "MainCamera", else the first; empty when none.
  static Ref<Camera> Main();

 private:
  float _orthographicSize = 9.6f;
  float _depth = 0.0f;
  std::uint32_t _cullingMask = kEverything;
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  Color _background = Color::Rgba8(25, 30, 48);
  Rect _viewport{0, 0, 1, 1};
  bool _amongCanvases = false;
  int _canvasOrder = 0;
};

}  // namespace engine
