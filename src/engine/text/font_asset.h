// The looks a text label may take over its own settings. A font asset picks how the
// shared faces draw: their weight and the spacing between characters. A font material
// is what the glyphs are drawn with around them: the outline's width and colour. Both
// are plain objects that several labels share; a label without one keeps its own
// settings, so taking one off gives the label its own look back.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/object.h"

namespace engine {

class FontAsset : public Object {
 public:
  std::string name;
  bool bold = false;
  float characterSpacing = 0.f;  // extra pixels after every character
};

class FontMaterial : public Object {
 public:
  std::string name;
  float outlineWidth = 0.f;  // pixels; 0 draws no outline
  glm::vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
};

}  // namespace engine
