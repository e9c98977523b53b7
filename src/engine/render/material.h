// How a quad is shaded: a built-in shader and named properties. Renderers share a
// material unless they ask for their own copy, so setting "_Sat" on the items'
// shared material dims every item at once.
//
// Built-in shaders and what they read:
//   "Sprites/Default"     texture x vertex colour
//   "Sprites/Saturation"  the same, "_Sat" 0.5 as drawn (the default), 0 grey and darker,
//                         1 twice as vivid and brighter
//   "Sprites/Additive"    texture x vertex colour added to what is below
//   "UI/HoleCircle"       vertex colour except a circle: "_Center" (x, y local units), radius "_Slider"
//   "UI/HoleEllipse"      ... an ellipse of "_Width" x "_Height" about "_Center", edge shaped by "_Ellipse"
//   "UI/HoleRect"         ... a rounded rectangle: "_Center" (u, v, 0..1 of the layer), "_Width",
//                         "_Height" and "_RoundRadius" as fractions of the layer's width,
//                         "_AspectRatio" = width / height. Sizes of 0 draw no hole.
// Hole shaders take local units from the vertex's `local` and the 0..1 position in the
// layer from its uv, v up from the bottom (as on a graphic without a sprite).
// Every shader multiplies by the "_Color" property (white unless set).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/core/script_marks.h"
#include "engine/render/color.h"

namespace engine {

enum class BlendMode : std::uint8_t { Alpha, Additive, Opaque };

class Material : public Object {
 public:
  /// A new material of a built-in shader; an unknown name falls back to
  /// "Sprites/Default" with a warning (it would otherwise draw nothing).
  static Ref<Material> Create(std::string_view shader);
  /// The material that renderers use when none is set (shared by all of them).
  static const Ref<Material>& Default();
  static bool IsKnownShader(std::string_view shader);

  const std::string& Name() const noexcept { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Shader() const noexcept { return _shader; }
  BlendMode Blend() const noexcept { return _blend; }
  void SetBlend(BlendMode b) { _blend = b, ++_version; }

  void SetFloat(std::string_view name, float value);
  /// The property, or `fallback` when it was never set.
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
  void SetVector(std::string_view name, glm::vec4 value);
  glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0.0f)) const;
  bool HasVector(std::string_view name) const { return _vectors.find(name) != _vectors.end(); }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;

  ZIN_HIDDEN const std::map<std::string, float, std::less<>>& Floats() const noexcept { return _floats; }
  ZIN_HIDDEN const std::map<std::string, glm::vec4, std::less<>>& Vectors() const noexcept {
    return _vectors;
  }

  /// A copy with the same shader and properties (a renderer's own material).
  Ref<Material> Clone() const;
  /// Bumped by every change; the device re-sends uniforms when it moves.
  std::uint64_t Version() const noexcept { return _version; }
  std::uint64_t Id() const noexcept { return _id; }

 private:
  Material();
  std::string _name;
  std::string _shader;
  BlendMode _blend = BlendMode::Alpha;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, glm::vec4, std::less<>> _vectors;
  std::uint64_t _version = 1;
  std::uint64_t _id;
};

}  // namespace engine
