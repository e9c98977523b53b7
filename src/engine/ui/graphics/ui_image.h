// A sprite in a UI rectangle, drawn one of four ways: stretched (simple, which can
// keep the sprite's aspect), nine-sliced (the borders keep their size, the middle
// stretches), tiled, or filled part-way (a bar or a clock hand sweep). Its
// preferred size is the sprite's, in canvas pixels.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

class UiImage : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Ref<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  /// Sliced: whether the middle is drawn.
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  /// 0..1 of the picture shown.
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  /// Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
  /// radial 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  /// Sprite pixels per canvas pixel for borders and tiles (2 draws them half size).
  float pixelsPerUnitMultiplier = 1.0f;

  void PopulateMesh(UiMesh& mesh) const override;
  Ref<Texture> MainTexture() const override;
  /// Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  float MinSize(int axis) const override { return 0; }
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override { return -1; }

 private:
  glm::vec4 Uv() const;
  void Simple(UiMesh& mesh, Rect r) const;
  void Sliced(UiMesh& mesh, Rect r) const;
  void Tiled(UiMesh& mesh, Rect r) const;
  void Filled(UiMesh& mesh, Rect r) const;
};

/// A whole texture (or a part of it, `uvRect` in 0..1 from the lower left) in a UI rectangle.
class RawImage : public Graphic {
 public:
  Ref<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void PopulateMesh(UiMesh& mesh) const override;
  Ref<Texture> MainTexture() const override { return texture; }
};

}  // namespace engine
