// Draws one picture: for each camera in depth order, the renderers of every loaded
// scene on the layers it sees, sorted by sorting layer and order (ties keep scene
// order), with sprite masks applied over their order ranges; then the overlays, in
// their order (the UI canvases register one). A camera that draws among the canvases
// waits for the UI to reach its place (`DrawCamerasAmongCanvases`); without a canvas
// above it, it draws after the overlays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/batcher.h"

namespace engine {

class Camera;
class Renderer;

class RenderPass {
 public:
  using Overlay = std::function<void(Batcher&)>;

  /// Adds a drawing step after the cameras; lower `order` draws first (ties: added
  /// first). Returns an id for `RemoveOverlay`.
  ZIN_HIDDEN static int AddOverlay(int order, std::string name, Overlay draw);
  static void RemoveOverlay(int id);

  /// Draws every camera and overlay into the batcher's device, then flushes.
  static void Render(Batcher& batcher);

  /// One camera's part: `renderers` (any order) culled by the camera's layers,
  /// sorted and drawn. Exposed for tests and tools that draw without scenes.
  static void RenderCamera(Batcher& batcher, const Camera& camera, std::vector<Ref<Renderer>> renderers);

  /// While a picture is drawn: the cameras that draw among the canvases, below a canvas
  /// of sorting order `canvasOrder`, that have not drawn yet in it. True when one drew;
  /// the batcher then holds that camera's view.
  static bool DrawCamerasAmongCanvases(Batcher& batcher, int canvasOrder);

  /// Every enabled renderer of active objects in the loaded scenes, in scene order.
  static std::vector<Ref<Renderer>> CollectRenderers();
};

}  // namespace engine
