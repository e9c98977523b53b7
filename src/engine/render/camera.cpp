/*
 * Turns a camera's transform, half height and normalized viewport into matrices and point
 * conversions, and lists cameras in drawing order. The viewport is measured against the fixed
 * canvas, so results do not depend on the window's size. Projection, ScreenToWorldPoint and
 * WorldBounds use the same half extents, h from the orthographic size and w as h times Aspect, and
 * have to change together.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/canvas_fit.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
const glm::vec2 kCanvas = CanvasFit::kCanvasSize;
}

float Camera::Aspect() const {
  const float w = _viewport.width * kCanvas.x, h = _viewport.height * kCanvas.y;
  return h > 0 ? w / h : 1.0f;
}

glm::ivec4 Camera::PixelViewport() const {
  const float x = _viewport.x * kCanvas.x, w = _viewport.width * kCanvas.x;
  // The normalized viewport counts y from the bottom, canvas pixels from the top. For the upper
  // half (y 0.5, height 0.5) h is 960 and top is 1920 - (960 + 960) = 0.
  const float h = _viewport.height * kCanvas.y, top = kCanvas.y - (_viewport.y * kCanvas.y + h);
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(top)),
          static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

glm::mat4 Camera::View() const {
  // The camera's own scale does not zoom: only position and rotation count.
  const auto t = GetTransform();
  const glm::mat4 placed = glm::translate(glm::mat4(1.0f), t->Position()) * glm::mat4_cast(t->Rotation());
  return glm::inverse(placed);
}

glm::mat4 Camera::Projection() const {
  const float h = _orthographicSize, w = h * Aspect();
  return glm::ortho(-w, w, -h, h, -1000.0f, 1000.0f);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  // The screen position is worked out with z taken as 0; the point's real z counts only for the
  // distance.
  const glm::vec4 clip = ViewProjection() * glm::vec4(world.x, world.y, 0.0f, 1.0f);
  const glm::ivec4 vp = PixelViewport();
  const float distance = (View() * glm::vec4(world, 1.0f)).z;
  return {vp.x + (clip.x * 0.5f + 0.5f) * vp.z, vp.y + (0.5f - clip.y * 0.5f) * vp.w, distance};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const glm::ivec4 vp = PixelViewport();
  // An empty viewport yields its centre instead of a division by zero. With the default size and
  // viewport, pixel (1080, 0) gives nx 1 and ny 1: 5.4 right and 9.6 up, before rotation.
  const float nx = vp.z > 0 ? (screen.x - vp.x) / vp.z * 2.0f - 1.0f : 0.0f;
  const float ny = vp.w > 0 ? 1.0f - (screen.y - vp.y) / vp.w * 2.0f : 0.0f;
  const float h = _orthographicSize, w = h * Aspect();
  const auto t = GetTransform();
  return t->Position() + t->Rotation() * glm::vec3(nx * w, ny * h, screen.z);
}

Rect Camera::WorldBounds() const {
  const glm::vec3 c = GetTransform()->Position();
  const float h = _orthographicSize, w = h * Aspect();
  return {c.x - w, c.y - h, 2 * w, 2 * h};
}

std::vector<Ref<Camera>> Camera::AllCameras() {
  std::vector<Ref<Camera>> cameras;
  for (const auto& walked : SceneManager::ObjectsOfType<Camera>())
    if (Camera* c = walked.Raw(); c && c->IsActiveAndEnabled()) cameras.emplace_back(c);
  std::vector<std::size_t> order(cameras.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const float da = cameras[a]->Depth(), db = cameras[b]->Depth();
    // std::sort is not stable, so equal depths fall back to the index to keep scene order.
    return da != db ? da < db : a < b;
  });
  std::vector<Ref<Camera>> sorted;
  for (std::size_t i : order) sorted.push_back(cameras[i]);
  return sorted;
}

Ref<Camera> Camera::Main() {
  auto cameras = AllCameras();
  for (auto& c : cameras)
    if (c->Owner().CompareTag("MainCamera")) return c;
  // The list is sorted, so the fallback is the camera with the lowest depth.
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
