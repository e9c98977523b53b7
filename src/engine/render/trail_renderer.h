// A trail behind a moving object: it leaves a point whenever the object has moved
// far enough, and each point fades out after `Time` seconds. Widths and colours
// run from the head (start) to the oldest point (end). Score flyers draw one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/strip_mesh.h"
#include "engine/render/texture.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  /// Seconds a point lives.
  float Time() const noexcept { return _time; }
  void SetTime(float seconds) { _time = seconds; }
  /// World units the object must move before a new point is left.
  float MinVertexDistance() const noexcept { return _minDistance; }
  void SetMinVertexDistance(float d) { _minDistance = d; }
  bool Emitting() const noexcept { return _emitting; }
  void SetEmitting(bool on) { _emitting = on; }

  float StartWidth() const noexcept { return _startWidth; }
  void SetStartWidth(float w) { _startWidth = w; }
  float EndWidth() const noexcept { return _endWidth; }
  void SetEndWidth(float w) { _endWidth = w; }
  float WidthMultiplier() const noexcept { return _widthMultiplier; }
  void SetWidthMultiplier(float m) { _widthMultiplier = m; }
  Color StartColor() const noexcept { return _startColor; }
  void SetStartColor(Color c) { _startColor = c; }
  Color EndColor() const noexcept { return _endColor; }
  void SetEndColor(Color c) { _endColor = c; }
  const Ref<Texture>& GetTexture() const noexcept { return _texture; }
  void SetTexture(Ref<Texture> t) { _texture = std::move(t); }

  /// Drops every point (a pooled flyer calls this before it flies again).
  void Clear() { _points.clear(); }
  int PointCount() const noexcept { return static_cast<int>(_points.size()); }

  void OnEnable() override;
  void LateUpdate() override;
  void Render(DrawContext& context) override;

 private:
  struct Point {
    glm::vec3 position;
    std::int64_t bornStep;
  };
  void Age();

  float _time = 0.5f, _minDistance = 0.1f;
  bool _emitting = true;
  float _startWidth = 0.2f, _endWidth = 0.0f, _widthMultiplier = 1.0f;
  Color _startColor = Color::White(), _endColor = Color::White().WithAlpha(0.0f);
  Ref<Texture> _texture;
  std::vector<Point> _points;  // oldest first
  SpriteMesh _mesh;
};

}  // namespace engine
