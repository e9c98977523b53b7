/*
 * Resolves a curve's property name to a function that writes one float to a node, looking first
 * among registered names and then among the built-in ones.
 */
#include "engine/anim/animation_properties.h"

#include <array>
#include <map>

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {
using Get = glm::vec3 (Transform::*)() const;
using Set = void (Transform::*)(glm::vec3);

struct VectorProperty {
  const char* prefix;
  Get get;
  Set set;
};
constexpr std::array<VectorProperty, 3> kVectors{{
    {"position", &Transform::LocalPosition, &Transform::SetLocalPosition},
    {"scale", &Transform::LocalScale, &Transform::SetLocalScale},
    {"rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles},
}};

AnimationProperties::Setter BuiltIn(std::string_view name) {
  if (name == "active") return [](SceneObject& o, float v) { o.SetActive(v > 0.5f); };
  for (const auto& p : kVectors) {
    const std::string_view prefix = p.prefix;
    // "scale.y" passes for "scale": its 7 characters are 5 + 2, with the dot at index 5; the last
    // character then gives axis 1.
    if (name.size() != prefix.size() + 2 || name.substr(0, prefix.size()) != prefix ||
        name[prefix.size()] != '.')
      continue;
    const char axis = name.back();
    if (axis < 'x' || axis > 'z') return nullptr;
    const auto i = static_cast<glm::length_t>(axis - 'x');
    return [get = p.get, set = p.set, i](SceneObject& o, float v) {
      // The transform is set as a whole vector, so the current one is read first to keep the other
      // two components.
      Transform& t = *o.GetTransform();
      glm::vec3 value = (t.*get)();
      value[i] = v;
      (t.*set)(value);
    };
  }
  return nullptr;
}

std::map<std::string, AnimationProperties::Setter, std::less<>>& Registered() {
  // Built on the first call, so another file's static initialiser can register a name whatever
  // order the files are initialised in.
  static std::map<std::string, AnimationProperties::Setter, std::less<>> registered;
  return registered;
}
}  // namespace

void AnimationProperties::Register(std::string name, Setter setter) {
  Registered()[std::move(name)] = std::move(setter);
}

AnimationProperties::Setter AnimationProperties::Find(std::string_view name) {
  // Asked first, so registering "position.x" replaces the built-in one.
  if (auto it = Registered().find(name); it != Registered().end()) return it->second;
  return BuiltIn(name);
}

}  // namespace engine
