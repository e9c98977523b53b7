/*
 * Builds the triangles for sprite and raw-texture graphics. UiImage::PopulateMesh reads the
 * current rectangle and picks a builder by type; the builders emit quads, or a triangle fan for a
 * radial fill. They share Uv, ordered left, bottom, right, top, and cut partial pieces out of that
 * box, so the picture is cropped rather than squeezed. RawImage draws a single quad from its own
 * uvRect.
 */
#include "engine/ui/graphics/ui_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

/// The vertex at `p` inside `r`, its texture coordinate mapped from `uv` over `r`.
UiVertex VertexAt(glm::vec2 p, const Rect& r, glm::vec4 uv, glm::vec4 color) {
  // The lower bound keeps a rectangle of zero width or height from dividing by zero.
  glm::vec2 t = (p - r.Min()) / glm::max(r.Size(), glm::vec2(1e-6f));
  return {p, Lerp({uv.x, uv.y}, {uv.z, uv.w}, t), color, p};
}

}  // namespace

Ref<Texture> UiImage::MainTexture() const { return sprite ? sprite->GetTexture() : nullptr; }

// Without a sprite the whole texture range is used, with v at 1 on the bottom edge because
// textures hold their top row first.
glm::vec4 UiImage::Uv() const { return sprite ? sprite->Uv() : glm::vec4(0, 1, 1, 0); }

float UiImage::PreferredSize(int axis) const {
  if (!sprite) return 0;
  const Rect& r = sprite->TextureRect();
  return (axis == 0 ? r.width : r.height) / pixelsPerUnitMultiplier;
}

void UiImage::SetNativeSize() {
  auto rect = GetRectTransform();
  if (!rect || !sprite) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredSize(0));
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredSize(1));
}

void UiImage::PopulateMesh(UiMesh& mesh) const {
  auto rect = GetRectTransform();
  if (!rect) return;
  Rect r = rect->GetRect();
  // Sliced and Tiled read the sprite directly, so an image without one, or without borders when
  // sliced, falls back to Simple.
  bool sliced = sprite && sprite->HasBorder();
  switch (type) {
    case Type::Sliced: return sliced ? Sliced(mesh, r) : Simple(mesh, r);
    case Type::Tiled: return sprite ? Tiled(mesh, r) : Simple(mesh, r);
    case Type::Filled: return Filled(mesh, r);
    case Type::Simple: return Simple(mesh, r);
  }
}

void UiImage::Simple(UiMesh& mesh, Rect r) const {
  if (preserveAspect && sprite && sprite->TextureRect().height > 0 && r.height > 0) {
    float aspect = sprite->TextureRect().width / sprite->TextureRect().height;
    glm::vec2 size = r.Size(), center = r.Center();
    // Shrinks the longer side about the centre: a square sprite in a 200 x 100 rectangle is drawn
    // 100 x 100.
    if (size.x / size.y > aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
    r = Rect::FromMinSize(center - size * 0.5f, size);
  }
  mesh.AddQuad(r, Uv(), DrawColor());
}

void UiImage::Sliced(UiMesh& mesh, Rect r) const {
  glm::vec4 border = sprite->Border();  // left, bottom, right, top in sprite pixels
  const Rect& tex = sprite->TextureRect();
  // Only this canvas-size copy shrinks below; the texture cuts keep using border, so squeezed
  // corners still show their whole picture.
  glm::vec4 b = border / pixelsPerUnitMultiplier;
  // Borders wider than the rectangle shrink together, keeping their proportion.
  for (int axis = 0; axis < 2; ++axis) {
    float need = b[axis] + b[axis + 2], have = r.Size()[axis];
    if (need > have && need > 0) {
      // Borders of 30 and 10 in a width of 20 are halved to 15 and 5.
      b[axis] *= have / need;
      b[axis + 2] *= have / need;
    }
  }
  glm::vec4 uv = Uv();
  float xs[4] = {r.x, r.x + b.x, r.XMax() - b.z, r.XMax()};
  float ys[4] = {r.y, r.y + b.y, r.YMax() - b.w, r.YMax()};
  float us[4] = {uv.x, uv.x + (uv.z - uv.x) * border.x / tex.width,
                 uv.z - (uv.z - uv.x) * border.z / tex.width, uv.z};
  float vs[4] = {uv.y, uv.y + (uv.w - uv.y) * border.y / tex.height,
                 uv.w - (uv.w - uv.y) * border.w / tex.height, uv.w};
  glm::vec4 color = DrawColor();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      // Drops empty cells, such as the column of a zero border or a middle squeezed to nothing.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      mesh.AddQuad(Rect::FromMinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}),
                   {us[x], vs[y], us[x + 1], vs[y + 1]}, color);
    }
}

void UiImage::Tiled(UiMesh& mesh, Rect r) const {
  glm::vec2 tile =
      glm::vec2(sprite->TextureRect().width, sprite->TextureRect().height) / pixelsPerUnitMultiplier;
  if (tile.x <= 0 || tile.y <= 0) return;
  // A 16-bit index buffer holds 16384 quads; a tiny tile on a large rectangle stretches instead.
  glm::vec2 count = glm::ceil(r.Size() / tile);
  // Tiles of 5 x 5 on a 1000 x 1000 rectangle would need 40000 quads, so that image is stretched.
  if (count.x * count.y > 16000) return Simple(mesh, r);
  glm::vec4 uv = Uv(), color = DrawColor();
  for (float y = r.y; y < r.YMax(); y += tile.y)
    for (float x = r.x; x < r.XMax(); x += tile.x) {
      glm::vec2 hi{std::min(x + tile.x, r.XMax()), std::min(y + tile.y, r.YMax())};
      // The share of the tile that fits: a width of 250 with tiles of 100 ends in a half tile
      // showing its left half.
      glm::vec2 part = (hi - glm::vec2(x, y)) / tile;
      mesh.AddQuad(Rect::FromMinMax({x, y}, hi),
                   {uv.x, uv.y, uv.x + (uv.z - uv.x) * part.x, uv.y + (uv.w - uv.y) * part.y}, color);
    }
}

void UiImage::Filled(UiMesh& mesh, Rect r) const {
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  glm::vec4 uv = Uv(), color = DrawColor();
  if (fillMethod != FillMethod::Radial360) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 lo = r.Min(), hi = r.Max();
    if (fillOrigin == 0)
      hi[axis] = lo[axis] + r.Size()[axis] * amount;
    else
      lo[axis] = hi[axis] - r.Size()[axis] * amount;
    Rect part = Rect::FromMinMax(lo, hi);
    mesh.AddQuad(part, {VertexAt(lo, r, uv, color).uv, VertexAt(hi, r, uv, color).uv}, color);
    return;
  }
  // A sweep from the origin's direction: a fan of rays out to the rectangle's edge.
  constexpr float kPi = std::numbers::pi_v<float>;
  // Angles run counterclockwise from the right, so origin 0 starts at -90 degrees and origin 2 at
  // 90.
  float start = -kPi / 2 + static_cast<float>(fillOrigin % 4) * kPi / 2;  // bottom, right, top, left
  if (fillOrigin % 4 == 1) start = 0;
  if (fillOrigin % 4 == 3) start = kPi;
  float sweep = amount * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
  glm::vec2 center = r.Center(), half = r.Size() * 0.5f;
  auto edge = [&](float angle) {
    glm::vec2 d{std::cos(angle), std::sin(angle)};
    // The distance along the ray to the left or right side; ty is the same for top and bottom, and
    // the nearer one is the edge. A ray parallel to a side gets a huge distance so the other
    // decides.
    float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return center + d * std::min(tx, ty);
  };
  constexpr int kSteps = 64;  // one step per 5.6 degrees at most; corners fall between
  int steps = std::max(1, static_cast<int>(std::ceil(kSteps * amount)));
  std::vector<float> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
  // Add the corners that the sweep passes so the edge stays straight.
  float corner[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                     std::atan2(-half.y, half.x)};
  for (float c : corner)
    for (int turn = -2; turn <= 2; ++turn) {
      // atan2 stays within -180 to 180 degrees, while a full counterclockwise sweep from the left
      // runs from 180 to 540, so each corner is also tried whole turns away.
      float a = c + static_cast<float>(turn) * 2 * kPi;
      if ((sweep < 0 && a < start && a > start + sweep) || (sweep > 0 && a > start && a < start + sweep))
        angles.push_back(a);
    }
  // The corners were appended after the regular steps; sorting along the sweep makes neighbouring
  // angles bound adjacent triangles.
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep < 0 ? a > b : a < b; });
  UiVertex mid = VertexAt(center, r, uv, color);
  for (std::size_t i = 0; i + 1 < angles.size(); ++i)
    mesh.AddTriangle(mid, VertexAt(edge(angles[i]), r, uv, color),
                     VertexAt(edge(angles[i + 1]), r, uv, color));
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
  auto rect = GetRectTransform();
  if (!rect) return;
  // Textures hold their top row first: v counts down from the top.
  glm::vec4 uv{uvRect.x, 1.0f - uvRect.y, uvRect.XMax(), 1.0f - uvRect.YMax()};
  // A uvRect of (0, 0.5, 1, 0.5) gives v from 0.5 down to 0, the upper half of the picture.
  mesh.AddQuad(rect->GetRect(), uv, DrawColor());
}

}  // namespace engine
