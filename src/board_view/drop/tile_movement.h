// Scrolls the picture of a user-interface image: each frame its texture offset moves by
// a fixed step (hundredths of the texture), wrapping back within -1..1. The image gets a
// material of its own and a repeating texture, so images sharing either stay still.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Pelorin::Match3::Managers {

class TileMovement : public engine::Component {
 public:
  float xSpeed = 1;  ///< hundredths of the texture a frame
  float ySpeed = 1;
  glm::vec2 _offsetV2{0.0f};
  std::string _mainTex = "_MainTex";
  engine::Ref<engine::Material> _mat;

  void Start() override;
  void Update() override;
};

}  // namespace Pelorin::Match3::Managers
