// A canvas: the root of a UI tree, or a nested canvas that draws at its own sort
// order. A root canvas fills the screen; in camera mode one canvas unit is
// (2 x the camera's half-height / the canvas height) world units, so UI and board
// share world positions, and in overlay mode world units are canvas pixels.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Canvas : public UiBehaviour {
 public:
  enum class Mode { Overlay, Camera };

  /// The screen every root canvas fills, in canvas pixels (the window letterboxes to it).
  static glm::vec2 ScreenSize() noexcept { return _screen; }
  static void SetScreenSize(glm::vec2 size);

  Mode GetMode() const noexcept { return _mode; }
  /// Camera mode: the camera's centre and orthographic half-height, in world units.
  void SetCameraView(glm::vec2 center, float halfHeight);
  void SetOverlay();
  glm::vec2 CameraCenter() const noexcept { return _cameraCenter; }
  float CameraHalfHeight() const noexcept { return _halfHeight; }

  /// Draw order among canvases: higher draws later (on top). A nested canvas keeps
  /// its parent's place unless it overrides the sorting.
  int SortingOrder() const noexcept { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool OverrideSorting() const noexcept { return _overrideSorting; }
  void SetOverrideSorting(bool v) { _overrideSorting = v; }

  /// Canvas pixels of the reference canvas (top-left origin, y down) to world, and back.
  glm::vec3 ScreenToWorld(glm::vec2 screen) const;
  glm::vec2 WorldToScreen(glm::vec3 world) const;

  bool IsRoot() const;
  /// The root canvas above this one (itself when it is a root).
  Ref<Canvas> RootCanvas() const;
  /// Places the root rectangle over the screen (the scaler calls this on a resize).
  void FitToScreen(float scaleFactor = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

  /// Enabled canvases, in the order they were enabled (for draw and hit-test walks).
  static const std::vector<Weak<Canvas>>& All();

 private:
  float WorldPerPixel() const;

  Mode _mode = Mode::Overlay;
  glm::vec2 _cameraCenter{0.0f};
  float _halfHeight = 5.0f;
  float _scaleFactor = 1.0f;
  int _sortingOrder = 0;
  bool _overrideSorting = false;
  static inline glm::vec2 _screen{1080.0f, 1920.0f};
};

}  // namespace engine
