/*
 * Draws a flickering bolt by giving its line renderers new random zigzags between two stored
 * points. Moving either point redraws at once, and Update redraws at a fixed count of steps in
 * between. The renderers are looked up through Arcs on first need, and Redraw and SetAlpha both go
 * through it.
 */
#include "board_view/effects/fx_lightning_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void FXLightningView::Awake() { Arcs(); }

// A layout adds its components before it builds the children that hold the arcs.
const std::vector<engine::Ref<engine::LineRenderer>>& FXLightningView::Arcs() {
  // An empty result is not final: the search repeats on the next call until some arcs exist.
  if (_lightnings.empty()) {
    _lightnings = Owner().GetComponentsInChildren<engine::LineRenderer>(true);
    // Redraw hands over world positions, which the effect's own transform must not shift again.
    for (const auto& arc : _lightnings) arc->SetUseWorldSpace(true);
  }
  return _lightnings;
}

void FXLightningView::Update() {
  // Zero or less turns the flicker off and also keeps the modulo from dividing by zero.
  if (FlickerSteps > 0 && ++_steps % FlickerSteps == 0) Redraw();
}

void FXLightningView::SetStartPoint(glm::vec3 point) {
  PATCHABLE(SetStartPoint, point);
  _start = {point.x, point.y, 0.0f};
  Redraw();
}

void FXLightningView::SetEndPoint(glm::vec3 point) {
  PATCHABLE(SetEndPoint, point);
  _end = {point.x, point.y, 0.0f};
  Redraw();
}

void FXLightningView::SetAlpha(float alpha) {
  PATCHABLE(SetAlpha, alpha);
  for (const auto& arc : Arcs()) {
    auto start = arc->StartColor(), end = arc->EndColor();
    start.a = alpha;
    end.a = alpha;
    arc->SetStartColor(start);
    arc->SetEndColor(end);
  }
}

float FXLightningView::Random01() {
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // The low 24 bits over 2^24 give a value from 0 up to but not including 1, which a float holds
  // exactly.
  return static_cast<float>(_random & 0xffffff) / static_cast<float>(0x1000000);
}

// Each arc is a fresh zigzag: kinks stray sideways, most in the middle of the bolt.
void FXLightningView::Redraw() {
  const glm::vec3 d = _end - _start;
  const float length = glm::length(d);
  // The bolt's direction turned a quarter: (0,4) gives (-1,0). Equal end points give no side,
  // which avoids a division by zero.
  const glm::vec3 side = length > 0 ? glm::vec3(-d.y / length, d.x / length, 0.0f) : glm::vec3(0.0f);
  // A bolt 2.5 units long gets 7 kinks, so 9 points with both ends. The cap of 48 is reached at 16
  // units with the default density.
  const int kinks = std::clamp(static_cast<int>(length * KinksPerUnit), 1, 48);
  for (const auto& arc : Arcs()) {
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(kinks) + 2);
    points.push_back(_start);
    for (int i = 1; i <= kinks; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(kinks + 1);
      const float envelope = std::sin(t * 3.14159265f);
      // The random value is stretched to -1..1; halfway along, the envelope is 1 and a kink strays
      // up to the full Jitter.
      points.push_back(_start + d * t + side * ((Random01() * 2 - 1) * Jitter * envelope));
    }
    points.push_back(_end);
    arc->SetPositions(std::move(points));
  }
}

}  // namespace Pelorin::Match3::Views
