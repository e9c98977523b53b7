// Builds the vertices of a sprite drawn into a rectangle: stretched, nine-sliced,
// tiled, or partly filled (horizontal, vertical or radial, as progress bars and
// cool-downs use). World sprite renderers and UI images share these.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/script_marks.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct SpriteMeshOptions {
  SpriteDrawMode mode = SpriteDrawMode::Simple;
  /// Target rectangle in the caller's units (lower left x, y and size).
  Rect rect;
  Color color = Color::White();
  /// Units of the target per sprite pixel, for borders and tiles (1/100 for world
  /// sprites, 1 for UI images at reference size).
  float unitsPerPixel = 1.0f / Sprite::kPixelsPerUnit;
  bool flipX = false, flipY = false;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
  /// 1 right, 2 top, 3 left (where the sweep starts).
  int fillOrigin = 0;
  bool fillClockwise = true;
};

struct SpriteMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  /// Applies `m` to every position (local to world).
  ZIN_HIDDEN void Transform(const glm::mat4& m);
};

/// Appends the sprite's triangles to `out`. A null sprite draws the white texture.
/// Fills apply to simple sprites; sliced and tiled ones draw whole.
void BuildSpriteMesh(const Sprite* sprite, const SpriteMeshOptions& options, SpriteMesh& out);

}  // namespace engine
