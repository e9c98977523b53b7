#include "engine/render/render_pass.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct OverlayEntry {
  int id, order;
  std::string name;
  RenderPass::Overlay draw;
};

std::vector<OverlayEntry>& Overlays() {
  static std::vector<OverlayEntry> overlays;
  return overlays;
}
int nextOverlayId = 1;

// The picture being drawn: its renderers, and the cameras that wait for their place
// among the canvases, in their drawing order.
struct Picture {
  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Camera>> amongCanvases;
};
Picture* currentPicture = nullptr;

// One thing to do in a camera's sorted sequence: draw a renderer, or add or
// remove a mask's shape in the stencil. Mask steps come after every renderer of
// the same layer and order, so a range (back, front] masks what lies above back
// up to and including front.
enum class StepKind { Draw, AddMask, RemoveMask };

struct Step {
  int layerValue, order;
  int phase;  // 0 renderers, 1 mask steps
  std::size_t index;
  StepKind kind;
  Renderer* renderer;
  auto Key() const { return std::tie(layerValue, order, phase, index); }
};

std::vector<Step> Sequence(const Camera& camera, const std::vector<Ref<Renderer>>& renderers) {
  std::vector<Step> steps;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    Renderer* r = renderers[i].Get();
    if (!renderers[i] || !r->IsVisible() || !r->IsActiveAndEnabled() || !camera.Sees(r->Owner().Layer()))
      continue;
    auto* mask = r->IsMask() ? dynamic_cast<SpriteMask*>(r) : nullptr;
    if (!mask) {
      steps.push_back({SortingLayer::Value(r->SortingLayerId()), r->SortingOrder(), 0, i, StepKind::Draw, r});
      continue;
    }
    const auto range = mask->MaskRange();
    if (std::tie(range.backLayerValue, range.backOrder) >= std::tie(range.frontLayerValue, range.frontOrder))
      continue;  // an empty range masks nothing
    steps.push_back({range.backLayerValue, range.backOrder, 1, i, StepKind::AddMask, r});
    steps.push_back({range.frontLayerValue, range.frontOrder, 1, i, StepKind::RemoveMask, r});
  }
  std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
    if (a.Key() != b.Key()) return a.Key() < b.Key();
    return a.kind < b.kind;
  });
  return steps;
}

void Guarded(const Renderer& r, const std::function<void()>& draw) {
  try {
    draw();
  } catch (const std::exception& e) {
    LogException("drawing " + r.Owner().Name(), e);
  }
}

void ClearFor(Batcher& batcher, const Camera& camera) {
  switch (camera.ClearFlags()) {
    case CameraClearFlags::SolidColor: batcher.Clear(camera.BackgroundColor(), true); break;
    case CameraClearFlags::DepthOnly:
    case CameraClearFlags::Nothing: batcher.Clear(std::nullopt, true); break;
  }
}

}  // namespace

int RenderPass::AddOverlay(int order, std::string name, Overlay draw) {
  auto& list = Overlays();
  const int id = nextOverlayId++;
  OverlayEntry entry{id, order, std::move(name), std::move(draw)};
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [](int o, const OverlayEntry& e) { return o < e.order; });
  list.insert(at, std::move(entry));
  return id;
}

void RenderPass::RemoveOverlay(int id) {
  std::erase_if(Overlays(), [id](const OverlayEntry& e) { return e.id == id; });
}

std::vector<Ref<Renderer>> RenderPass::CollectRenderers() {
  std::vector<Ref<Renderer>> out;
  for (const auto& walked : SceneManager::ObjectsOfType<Renderer>())
    if (Renderer* r = walked.Raw(); r && r->IsActiveAndEnabled()) out.emplace_back(r);
  return out;
}

static void RenderCameraSteps(Batcher& batcher, const Camera& camera, const std::vector<Step>& steps) {
  DrawContext context(batcher, &camera);
  for (const Step& s : steps) {
    Renderer& r = *s.renderer;
    switch (s.kind) {
      case StepKind::Draw: context.UseMaskInteraction(r); break;
      case StepKind::AddMask:
        batcher.SetStencil(StencilState::AddMask(static_cast<SpriteMask&>(r).AlphaCutoff()));
        break;
      case StepKind::RemoveMask:
        batcher.SetStencil(StencilState::RemoveMask(static_cast<SpriteMask&>(r).AlphaCutoff()));
        break;
    }
    Guarded(r, [&] { r.Render(context); });
  }
  batcher.SetStencil(StencilState::Off());
}

void RenderPass::RenderCamera(Batcher& batcher, const Camera& camera, std::vector<Ref<Renderer>> renderers) {
  batcher.SetView(camera.ViewProjection(), camera.PixelViewport());
  ClearFor(batcher, camera);
  RenderCameraSteps(batcher, camera, Sequence(camera, renderers));
}

namespace {
/// Draws the waiting cameras whose place is under a canvas of order `canvasOrder`, or
/// every one left when `all`.
bool DrawWaitingCameras(Batcher& batcher, int canvasOrder, bool all) {
  if (!currentPicture) return false;
  auto& waiting = currentPicture->amongCanvases;
  bool drew = false;
  for (auto it = waiting.begin(); it != waiting.end();) {
    if (!all && (*it)->CanvasOrder() >= canvasOrder) {
      ++it;
      continue;
    }
    const auto steps = Sequence(**it, currentPicture->renderers);
    // Masks alone change nothing on screen.
    if (std::ranges::any_of(steps, [](const Step& s) { return s.kind == StepKind::Draw; })) {
      batcher.SetView((*it)->ViewProjection(), (*it)->PixelViewport());
      batcher.Clear(std::nullopt, true);  // the canvases under it stay
      RenderCameraSteps(batcher, **it, steps);
      drew = true;
    }
    it = waiting.erase(it);
  }
  return drew;
}

/// The picture is current while it is drawn, and only then.
struct CurrentPicture {
  explicit CurrentPicture(Picture& picture) { currentPicture = &picture; }
  ~CurrentPicture() { currentPicture = nullptr; }
  CurrentPicture(const CurrentPicture&) = delete;
  CurrentPicture& operator=(const CurrentPicture&) = delete;
};
}  // namespace

bool RenderPass::DrawCamerasAmongCanvases(Batcher& batcher, int canvasOrder) {
  return DrawWaitingCameras(batcher, canvasOrder, false);
}

void RenderPass::Render(Batcher& batcher) {
  batcher.ResetStats();
  batcher.SetCanvasView();
  batcher.Clear(Color::Black(), true);
  Picture picture{CollectRenderers(), {}};
  for (const auto& camera : Camera::AllCameras()) {
    if (camera->DrawsAmongCanvases())
      picture.amongCanvases.push_back(camera);
    else
      RenderCamera(batcher, *camera, picture.renderers);
  }
  const CurrentPicture drawing(picture);
  // Overlays may be removed while they draw: walk a copy.
  const auto overlays = Overlays();
  for (const auto& o : overlays) {
    batcher.SetCanvasView();
    batcher.SetStencil(StencilState::Off());
    batcher.Clear(std::nullopt, true);
    try {
      o.draw(batcher);
    } catch (const std::exception& e) {
      LogException("drawing overlay " + o.name, e);
    }
  }
  DrawWaitingCameras(batcher, 0, true);  // above every canvas
  batcher.SetStencil(StencilState::Off());
  batcher.Flush();
}

}  // namespace engine
