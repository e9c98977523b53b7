// Bends one label along a curve: each visible glyph is moved so that the middle
// of its baseline sits on the curve and turned to follow its slope. The bend is
// redone only when the text, the scale or the curve's second key changes.
// `WarpTextEffect` does the same and carries two tuning values nothing reads.
#pragma once

#include "engine/anim/hermite_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/ui_text.h"

namespace OrlamEngine::UI {

/// The bend shared by both effects: the curve, its height factor and the routine.
class BentTextBase : public engine::Component {
 public:
  engine::HermiteCurve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};
  /// Height of one unit of curve value; multiplied by 10 once when the bending starts.
  float CurveScale = 1;

  static engine::HermiteCurve CopyAnimationCurve(const engine::HermiteCurve& curve);
  void Start() override;

 protected:
  /// The label bent; none while it is not found.
  virtual engine::Ref<engine::UiText> Label() { return nullptr; }

 private:
  engine::Routine WarpText();
  /// Whether the label was laid out anew since the last bend (its bent quads gone).
  bool LabelChanged(const engine::UiText& label) const;
  /// Bends the freshly laid-out glyphs; false for an empty label.
  bool Bend(engine::UiText& label);
  // The first bent vertex and the text bent, to notice a new layout.
  glm::vec3 _bentVertex{0.0f};
  std::string _bentText;
  bool _bent = false;
};

class CurveTextEffect : public BentTextBase {
 public:
  /// The label on the same object, looked up while none is known.
  engine::Ref<engine::UiText> GetTextComponent();

 protected:
  engine::Ref<engine::UiText> Label() override { return GetTextComponent(); }

 private:
  engine::Weak<engine::UiText> _textComponent;
};

class WarpTextEffect : public BentTextBase {
 public:
  float AngleMultiplier = 1;
  float SpeedMultiplier = 1;
  void Awake() override;

 protected:
  engine::Ref<engine::UiText> Label() override { return m_TextComponent.Lock(); }

 private:
  engine::Weak<engine::UiText> m_TextComponent;
};

}  // namespace OrlamEngine::UI
