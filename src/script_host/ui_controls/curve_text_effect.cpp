#include "script_host/ui_controls/curve_text_effect.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/routine/routine_scheduler.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace OrlamEngine::UI {
namespace {

// A layout's scale of 1 bends by this many units of height per unit of curve value.
constexpr float kScaleFactor = 10.0f;
// Seconds between two bends of a changing label.
constexpr double kBendPause = 0.025;
// The step along the curve that gives a glyph's slope.
constexpr float kSlopeStep = 0.0001f;
constexpr float kDegreesPerRadian = 57.29578f;

float SecondKeyValue(const engine::HermiteCurve& curve) {
  return curve.keys.size() > 1 ? curve.keys[1].value : 0.0f;
}

// Degrees from the x axis to `tangent`, counter-clockwise, in (0, 360].
float SlopeAngle(glm::vec3 tangent) {
  const glm::vec3 axis(1, 0, 0);
  const float length = glm::length(tangent);
  const float cosine = length > 0 ? glm::dot(axis, tangent / length) : 1.0f;
  const float a = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian;
  return glm::cross(axis, tangent).z > 0 ? a : 360.0f - a;
}

}  // namespace

engine::HermiteCurve BentTextBase::CopyAnimationCurve(const engine::HermiteCurve& curve) {
  PATCHABLE_STATIC(BentTextBase, CopyAnimationCurve, curve);
  return engine::HermiteCurve{curve.keys};
}

void BentTextBase::Start() { engine::StartRoutine(*this, WarpText()); }

engine::Routine BentTextBase::WarpText() {
  PATCHABLE_ROUTINE(WarpText);
  CurveScale *= kScaleFactor;
  float lastScale = CurveScale;
  auto lastCurve = CopyAnimationCurve(VertexCurve);
  bool first = true;  // the first pass bends whatever the label says
  while (true) {
    auto label = Label();
    const bool changed = first || (label && LabelChanged(*label)) || lastScale != CurveScale ||
                         SecondKeyValue(lastCurve) != SecondKeyValue(VertexCurve);
    if (!changed) {
      co_await engine::NextFrame();
      continue;
    }
    first = false;
    lastScale = CurveScale;
    lastCurve = CopyAnimationCurve(VertexCurve);
    // An empty label counts as bent, so it is polled once a frame rather than in a loop.
    if (!label || !Bend(*label)) continue;
    co_await engine::Wait::Seconds(kBendPause);
  }
}

bool BentTextBase::LabelChanged(const engine::UiText& label) const {
  if (label.Text() != _bentText) return true;
  if (!_bent) return false;
  // A new layout (a setting or the rectangle changed) has put the plain quads back.
  for (const auto& c : label.Refresh().characters)
    if (c.visible) return label.Refresh().meshes[c.mesh].vertices[c.firstVertex].position != _bentVertex;
  return false;
}

bool BentTextBase::Bend(engine::UiText& label) {
  label.SetSettings(label.Settings());  // lays the plain glyphs out again
  auto& layout = label.Layout();
  _bentText = label.Text();
  _bent = false;
  if (layout.characters.empty()) return false;
  const float minX = layout.bounds.min.x;
  const float width = layout.bounds.Width();
  for (const auto& c : layout.characters) {
    if (!c.visible) continue;
    auto& quad = layout.meshes[c.mesh].vertices;
    const int v = c.firstVertex;
    const glm::vec3 mid((quad[v].position.x + quad[v + 2].position.x) / 2, c.baseline, 0);
    // A label of no width has no run along the curve: its glyphs sit at its start.
    const float x0 = width > 0 ? (mid.x - minX) / width : 0.0f;
    const float x1 = x0 + kSlopeStep;
    const float y0 = VertexCurve.Evaluate(x0) * CurveScale;
    const float y1 = VertexCurve.Evaluate(x1) * CurveScale;
    const glm::vec3 tangent = glm::vec3(x1 * width + minX, y1, 0) - glm::vec3(mid.x, y0, 0);
    const glm::mat4 turn = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0, y0, 0)),
                                       glm::radians(SlopeAngle(tangent)), glm::vec3(0, 0, 1));
    for (int k = 0; k < 4; ++k)
      quad[v + k].position = glm::vec3(turn * glm::vec4(quad[v + k].position - mid, 1.0f)) + mid;
  }
  layout.RefreshOutline();
  for (const auto& c : layout.characters) {
    if (!c.visible) continue;
    _bentVertex = layout.meshes[c.mesh].vertices[c.firstVertex].position;
    _bent = true;
    break;
  }
  return true;
}

engine::Ref<engine::UiText> CurveTextEffect::GetTextComponent() {
  PATCHABLE(GetTextComponent);
  auto label = _textComponent.Lock();
  if (!label) {
    label = Owner().GetComponent<engine::UiText>();
    _textComponent = label;
  }
  return label;
}

void WarpTextEffect::Awake() { m_TextComponent = Owner().GetComponent<engine::UiText>(); }

}  // namespace OrlamEngine::UI
