/*
 * Creates materials from a fixed list of shader names and stores their named properties. Each
 * material takes a unique id when constructed, and each property set moves its version, so a user
 * of the material can tell both which one it has and whether it changed. Colours are stored as
 * plain vectors and share their names with them.
 */
#include "engine/render/material.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

// Create falls back to the first entry, so "Sprites/Default" must stay in front.
constexpr std::array<std::string_view, 6> kShaders = {"Sprites/Default",  "Sprites/Saturation",
                                                      "Sprites/Additive", "UI/HoleCircle",
                                                      "UI/HoleEllipse",   "UI/HoleRect"};
// Ids start at 1, which leaves 0 free to mean no material, as NullDevice records it.
std::uint64_t nextMaterialId = 1;

}  // namespace

Material::Material() : _id(nextMaterialId++) {}

bool Material::IsKnownShader(std::string_view shader) {
  for (auto s : kShaders)
    if (s == shader) return true;
  return false;
}

Ref<Material> Material::Create(std::string_view shader) {
  Ref<Material> m(new Material());
  if (!IsKnownShader(shader)) {
    LogFormat(LogLevel::Warning, "no shader named \"{}\"; the material draws as Sprites/Default", shader);
    // Replaced before the fields are filled, so the material's shader and name both report the
    // fallback.
    shader = kShaders[0];
  }
  m->_shader = std::string(shader);
  m->_name = m->_shader;
  if (shader == "Sprites/Additive") m->_blend = BlendMode::Additive;
  if (shader == "Sprites/Saturation") m->_floats["_Sat"] = 0.5f;  // the picture as drawn
  return m;
}

const Ref<Material>& Material::Default() {
  // One shared instance, made on first use: a property set on it reaches every renderer that draws
  // with it.
  static const Ref<Material> m = Create("Sprites/Default");
  return m;
}

void Material::SetFloat(std::string_view name, float value) {
  // The map's transparent comparison looks up a string_view directly; a std::string is built only
  // for a new name.
  auto it = _floats.find(name);
  if (it == _floats.end())
    _floats.emplace(std::string(name), value);
  else
    it->second = value;
  // Moves even when the value is the same as before.
  ++_version;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? fallback : it->second;
}

void Material::SetVector(std::string_view name, glm::vec4 value) {
  auto it = _vectors.find(name);
  if (it == _vectors.end())
    _vectors.emplace(std::string(name), value);
  else
    it->second = value;
  ++_version;
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
  auto it = _vectors.find(name);
  return it == _vectors.end() ? fallback : it->second;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
  auto it = _vectors.find(name);
  if (it == _vectors.end()) return fallback;
  return {it->second.x, it->second.y, it->second.z, it->second.w};
}

Ref<Material> Material::Clone() const {
  // The constructor gives the copy its own id and a version of 1; these are not taken from the
  // source.
  Ref<Material> m(new Material());
  m->_name = _name;
  m->_shader = _shader;
  // Copied on its own because SetBlend may have moved it away from what the shader started with.
  m->_blend = _blend;
  m->_floats = _floats;
  m->_vectors = _vectors;
  return m;
}

}  // namespace engine
