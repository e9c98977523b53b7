// A line through a list of points, with widths and colours blended from its
// start to its end: laser beams and lightning paths.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/renderer.h"
#include "engine/render/strip_mesh.h"
#include "engine/render/texture.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int PositionCount() const noexcept { return static_cast<int>(_positions.size()); }
  /// Grows with copies of the last point (or the origin), or drops points from the end.
  void SetPositionCount(int count);
  /// Throws IndexOutOfRangeError outside 0..PositionCount()-1.
  glm::vec3 GetPosition(int index) const;
  void SetPosition(int index, glm::vec3 position);
  const std::vector<glm::vec3>& Positions() const noexcept { return _positions; }
  void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }

  /// Points are world positions; otherwise local to the object's transform.
  bool UseWorldSpace() const noexcept { return _worldSpace; }
  void SetUseWorldSpace(bool world) { _worldSpace = world; }
  bool Loop() const noexcept { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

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
  LineTextureMode TextureMode() const noexcept { return _textureMode; }
  void SetTextureMode(LineTextureMode m) { _textureMode = m; }

  void Render(DrawContext& context) override;

 private:
  std::vector<glm::vec3> _positions{glm::vec3(0.0f), glm::vec3(0, 0, 1)};
  bool _worldSpace = true, _loop = false;
  float _startWidth = 0.1f, _endWidth = 0.1f, _widthMultiplier = 1.0f;
  Color _startColor = Color::White(), _endColor = Color::White();
  Ref<Texture> _texture;
  LineTextureMode _textureMode = LineTextureMode::Stretch;
  SpriteMesh _mesh;
};

}  // namespace engine
