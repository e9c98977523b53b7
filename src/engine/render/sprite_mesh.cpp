/*
 * Turns a sprite and a target rectangle into triangles appended to a mesh. BuildSpriteMesh settles
 * the texture coordinates and flips first, then sends sliced and tiled modes to the nine-slice
 * builder, filled simple sprites to the fill builder, and the rest out as one quad. All write
 * through an Emitter, which numbers vertices by their place in the mesh, so a mesh can hold
 * several sprites. Positions stay in the rectangle's units until SpriteMesh::Transform is called.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Maps positions of the target rectangle to texture coordinates of the sprite.
struct UvMap {
  Rect rect;
  glm::vec4 uv;  // lower left (x, y), upper right (z, w)
  // A side of zero length maps to the lower-left coordinate instead of dividing by zero.
  glm::vec2 At(glm::vec2 p) const {
    const float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    const float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    return {uv.x + (uv.z - uv.x) * tx, uv.y + (uv.w - uv.y) * ty};
  }
};

class Emitter {
 public:
  Emitter(SpriteMesh& out, Color32 color) : _out(out), _color(color) {}
  std::uint16_t Add(glm::vec2 p, glm::vec2 uv) {
    // The position is stored twice: SpriteMesh::Transform rewrites only `position`, so the last
    // value keeps the untransformed point.
    _out.vertices.push_back({p, uv, _color, p});
    return static_cast<std::uint16_t>(_out.vertices.size() - 1);
  }
  /// A rectangle `r` whose texture coordinates run from `uv.xy` to `uv.zw`.
  void Quad(Rect r, glm::vec4 uv) {
    if (r.width <= 0 || r.height <= 0) return;
    const auto a = Add({r.x, r.y}, {uv.x, uv.y});
    const auto b = Add({r.x, r.YMax()}, {uv.x, uv.w});
    const auto c = Add({r.XMax(), r.YMax()}, {uv.z, uv.w});
    const auto d = Add({r.XMax(), r.y}, {uv.z, uv.y});
    _out.indices.insert(_out.indices.end(), {a, b, c, a, c, d});
  }
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    _out.indices.insert(_out.indices.end(), {a, b, c});
  }

 private:
  SpriteMesh& _out;
  Color32 _color;
};

glm::vec4 SpriteUv(const Sprite* sprite, bool flipX, bool flipY) {
  // Without a sprite v runs up the rectangle, as on UI graphics: hole shaders read
  // the position within the layer from it.
  glm::vec4 uv = sprite ? sprite->Uv() : glm::vec4(0, 0, 1, 1);
  // A flip swaps texture coordinates and leaves positions alone, so the winding of the triangles
  // does not change.
  if (flipX) std::swap(uv.x, uv.z);
  if (flipY) std::swap(uv.y, uv.w);
  return uv;
}

void BuildFilled(const SpriteMeshOptions& o, const UvMap& map, Emitter& e) {
  const Rect& r = o.rect;
  const float amount = std::clamp(o.fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (o.fill == FillMethod::Horizontal || o.fill == FillMethod::Vertical) {
    Rect part = r;
    const bool horizontal = o.fill == FillMethod::Horizontal;
    float& start = horizontal ? part.x : part.y;
    float& extent = horizontal ? part.width : part.height;
    const float full = extent;
    // The texture is cropped with the rectangle, not squeezed: width 200 at 0.25 from the right
    // gives a part 50 wide starting 150 in, and map.At reads the coordinates at its corners.
    extent = full * amount;
    if (o.fillOrigin == 1) start += full - extent;
    const glm::vec2 lo = map.At({part.x, part.y}), hi = map.At({part.XMax(), part.YMax()});
    e.Quad(part, {lo.x, lo.y, hi.x, hi.y});
    return;
  }
  // Radial: a fan from the centre out to the rectangle's edge, through every corner
  // the sweep passes, so each triangle lies along one edge and the fill is exact.
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  const glm::vec2 c = r.Center(), half{r.width * 0.5f, r.height * 0.5f};
  auto edgePoint = [&](float angle) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    // The ray leaves the rectangle at the nearer of the two sides. A direction almost parallel to
    // a side gets a huge distance, so the other side decides.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  const float origins[4] = {-kTau / 4, 0.0f, kTau / 4, kTau / 2};
  const float start = origins[std::clamp(o.fillOrigin, 0, 3)];
  const float dir = o.fillClockwise ? -1.0f : 1.0f;
  const float sweep = kTau * amount;
  std::vector<float> angles{0.0f};
  const float corners[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                            std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
  for (float corner : corners) {
    // Angle from the start to the corner along the sweep; the added two turns keep the fmod
    // argument positive. For a square filled 0.25 clockwise from the bottom, the lower-left corner
    // lies at 45 degrees and the others at 135, 225 and 315, so only it joins 0 and 90: two
    // triangles.
    float t = std::fmod((corner - start) * dir + 2 * kTau, kTau);
    if (t > 0 && t < sweep) angles.push_back(t);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  const auto centre = e.Add(c, map.At(c));
  std::uint16_t prev = 0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const glm::vec2 p = edgePoint(start + dir * angles[i]);
    const auto v = e.Add(p, map.At(p));
    if (i > 0) e.Triangle(centre, prev, v);
    prev = v;
  }
}

// Splits one axis into the three slices of a nine-slice: positions and texture coordinates.
struct Slices {
  float pos[4];
  float uv[4];
};

Slices SliceAxis(float start, float size, float borderLo, float borderHi, float uvLo, float uvHi,
                 float uvBorderLo, float uvBorderHi) {
  // Borders wider than the rectangle shrink together, keeping their proportion.
  const float total = borderLo + borderHi;
  // Borders of 40 and 20 on a size of 30 become 20 and 10, which leaves the centre empty. Their
  // texture parts keep full width, so the corners are squeezed, not cropped.
  if (total > size && total > 0) {
    borderLo *= size / total;
    borderHi *= size / total;
  }
  return {{start, start + borderLo, start + size - borderHi, start + size},
          {uvLo, uvLo + uvBorderLo, uvHi - uvBorderHi, uvHi}};
}

void BuildSliced(const Sprite* sprite, const SpriteMeshOptions& o, glm::vec4 uv, Emitter& e,
                 bool tileCentre) {
  const glm::vec4 b = sprite ? sprite->Border() : glm::vec4(0.0f);  // left, bottom, right, top px
  const Rect& r = o.rect;
  const float tw = sprite && sprite->GetTexture() ? static_cast<float>(sprite->GetTexture()->Width()) : 1.0f;
  const float th = sprite && sprite->GetTexture() ? static_cast<float>(sprite->GetTexture()->Height()) : 1.0f;
  // Coordinates may run downwards, as v does for sprites, so border offsets take the direction's
  // sign: a 10 px bottom border in a 100 px high texture moves v from 1 to 0.9.
  const float sx = uv.z >= uv.x ? 1.0f : -1.0f, sy = uv.w >= uv.y ? 1.0f : -1.0f;
  const Slices xs = SliceAxis(r.x, r.width, b.x * o.unitsPerPixel, b.z * o.unitsPerPixel, uv.x, uv.z,
                              sx * b.x / tw, sx * b.z / tw);
  const Slices ys = SliceAxis(r.y, r.height, b.y * o.unitsPerPixel, b.w * o.unitsPerPixel, uv.y, uv.w,
                              sy * b.y / th, sy * b.w / th);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Rect cell{xs.pos[i], ys.pos[j], xs.pos[i + 1] - xs.pos[i], ys.pos[j + 1] - ys.pos[j]};
      const glm::vec4 cellUv{xs.uv[i], ys.uv[j], xs.uv[i + 1], ys.uv[j + 1]};
      if (!(tileCentre && i == 1 && j == 1)) {
        e.Quad(cell, cellUv);
        continue;
      }
      // The centre repeats at the sprite's own pixel size; the last tile of a row is cropped.
      const float tileW = sprite ? (sprite->TextureRect().width - b.x - b.z) * o.unitsPerPixel : cell.width;
      const float tileH = sprite ? (sprite->TextureRect().height - b.y - b.w) * o.unitsPerPixel : cell.height;
      // Borders that use up the whole sprite leave no tile, and a step of zero or less would never
      // end the loops; the centre is stretched instead.
      if (tileW <= 0 || tileH <= 0) {
        e.Quad(cell, cellUv);
        continue;
      }
      // The small margin keeps rounding from adding a sliver after the last tile. Tiles of 0.5
      // across 1.2 start at 0, 0.5 and 1; the last is 0.2 wide and shows 0.4 of the tile's texture
      // width.
      for (float y = cell.y; y < cell.YMax() - 1e-5f; y += tileH) {
        const float h = std::min(tileH, cell.YMax() - y);
        for (float x = cell.x; x < cell.XMax() - 1e-5f; x += tileW) {
          const float w = std::min(tileW, cell.XMax() - x);
          e.Quad({x, y, w, h}, {cellUv.x, cellUv.y, cellUv.x + (cellUv.z - cellUv.x) * (w / tileW),
                                cellUv.y + (cellUv.w - cellUv.y) * (h / tileH)});
        }
      }
    }
  }
}

}  // namespace

void SpriteMesh::Transform(const glm::mat4& m) {
  for (auto& v : vertices) {
    const glm::vec4 p = m * glm::vec4(v.position, 0.0f, 1.0f);
    v.position = {p.x, p.y};
  }
}

void BuildSpriteMesh(const Sprite* sprite, const SpriteMeshOptions& o, SpriteMesh& out) {
  // Nothing is cleared here, even for an empty rectangle: a caller that reuses a mesh clears it
  // first.
  if (o.rect.width <= 0 || o.rect.height <= 0) return;
  Emitter e(out, o.color.ToColor32());
  const glm::vec4 uv = SpriteUv(sprite, o.flipX, o.flipY);
  switch (o.mode) {
    case SpriteDrawMode::Sliced: BuildSliced(sprite, o, uv, e, false); return;
    case SpriteDrawMode::Tiled: BuildSliced(sprite, o, uv, e, true); return;
    case SpriteDrawMode::Simple: break;
  }
  if (o.fill != FillMethod::None) {
    BuildFilled(o, UvMap{o.rect, uv}, e);
    return;
  }
  e.Quad(o.rect, uv);
}

}  // namespace engine
