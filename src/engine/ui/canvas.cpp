/*
 * Fits root canvases to the screen and converts between screen pixels and world points. Enabled
 * canvases stand in a registry, through which a new screen size reaches each root; nested ones are
 * left alone. Both conversions use the root canvas's mode, so a nested canvas gives the same
 * answer as its root.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
std::vector<Weak<Canvas>>& Registry() {
  static std::vector<Weak<Canvas>> all;
  return all;
}
}  // namespace

const std::vector<Weak<Canvas>>& Canvas::All() {
  auto& all = Registry();
  // Drops dead entries first, so callers can use the listed canvases without a null test.
  std::erase_if(all, [](const Weak<Canvas>& c) { return !c; });
  return all;
}

void Canvas::SetScreenSize(glm::vec2 size) {
  _screen = size;
  for (const auto& c : All())
    if (c->IsRoot()) c.Lock()->FitToScreen(c->_scaleFactor);
}

void Canvas::OnEnable() {
  Registry().emplace_back(this);
  if (IsRoot()) FitToScreen(_scaleFactor);
}

void Canvas::OnDisable() {
  std::erase_if(Registry(), [this](const Weak<Canvas>& c) { return c.Raw() == this || !c; });
}

bool Canvas::IsRoot() const {
  auto owner = GetSceneObject();
  if (!owner) return true;
  auto parent = owner->GetTransform()->Parent();
  return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

Ref<Canvas> Canvas::RootCanvas() const {
  Ref<Canvas> root(const_cast<Canvas*>(this));
  for (auto t = GetTransform()->Parent(); t; t = t->Parent())
    if (auto c = t->Owner().GetComponent<Canvas>()) root = c;
  return root;
}

void Canvas::SetCameraView(glm::vec2 center, float halfHeight) {
  _mode = Mode::Camera;
  _cameraCenter = center;
  _halfHeight = halfHeight;
  if (IsRoot()) FitToScreen(_scaleFactor);
}

void Canvas::SetOverlay() {
  _mode = Mode::Overlay;
  if (IsRoot()) FitToScreen(_scaleFactor);
}

// In camera mode the view's full height spans the screen: a half height of 5 on 1000 pixels gives
// 0.01 units a pixel.
float Canvas::WorldPerPixel() const { return _mode == Mode::Camera ? 2.0f * _halfHeight / _screen.y : 1.0f; }

void Canvas::FitToScreen(float scaleFactor) {
  _scaleFactor = scaleFactor > 0 ? scaleFactor : 1.0f;
  auto rect = GetRectTransform();
  if (!rect) return;
  rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
  rect->SetPivot(glm::vec2(0.5f));
  // Size shrinks as scale grows, so the canvas still covers the screen: 1920x1080 at factor 2 is
  // 960x540, scaled by 2 in overlay mode.
  rect->SetSizeDelta(_screen / _scaleFactor);
  float unit = WorldPerPixel() * _scaleFactor;
  rect->SetLocalScale({unit, unit, unit});
  glm::vec2 center = _mode == Mode::Camera ? _cameraCenter : _screen * 0.5f;
  rect->SetPosition({center, 0.0f});
}

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen) const {
  auto root = RootCanvas();
  // Screen y runs down and world y up, hence the flip: on a 1920x1080 overlay, pixel (0, 0)
  // becomes (0, 1080).
  glm::vec2 fromCenter{screen.x - _screen.x * 0.5f, _screen.y * 0.5f - screen.y};
  glm::vec2 center = root->_mode == Mode::Camera ? root->_cameraCenter : _screen * 0.5f;
  return {center + fromCenter * root->WorldPerPixel(), 0.0f};
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
  auto root = RootCanvas();
  glm::vec2 center = root->_mode == Mode::Camera ? root->_cameraCenter : _screen * 0.5f;
  glm::vec2 fromCenter = (glm::vec2(world) - center) / root->WorldPerPixel();
  return {fromCenter.x + _screen.x * 0.5f, _screen.y * 0.5f - fromCenter.y};
}

}  // namespace engine
