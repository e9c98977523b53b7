// The small components that effects and hints are made of: the hint finger that
// replays the opponent's moves, recolourable and stretchable effect parts, a scrolling
// particle texture, the per-colour record of a hero effect, a score marker and fixed
// order offsets for a group of renderers. Their arrays come from the effect layouts.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// The hint finger on the board.
class FingerView : public MonoBase {
 public:
  engine::Ref<engine::ClipPlayer> _simpleAnim;

  void Awake() override;
  /// Opens the view at the world position and fades it in.
  void Show(glm::vec3 position);
  /// Fades it out; the view stays open.
  void Hide();
  /// Slides to `toPos` (world) in `duration` seconds, evenly.
  void Move(glm::vec3 toPos, float duration);
};

/// Effect parts that take a colour, and a width factor for lines.
class FXColorView : public engine::Component {
 public:
  engine::List<engine::Ref<engine::ParticleSystem>> _particles;
  engine::List<engine::Ref<engine::SpriteRenderer>> _sprites;
  engine::List<engine::Ref<engine::TrailRenderer>> _trails;

  void ChangeColor(engine::Color color);
  /// Stretches every part along x; a simple sprite by its drawn width over its picture's.
  void ChangeScaleX(float scaleFactor);
};

/// The templates of a hero effect's mark and line in one item colour, one record per colour.
class ColorSnowFX : public engine::Object {
 public:
  Types::ColorType ColorType = Types::ColorType::None;
  engine::Ref<engine::Transform> MarkTsfmTemplate;
  engine::Ref<FXColorView> LineColorTemplate;
};

/// A score marker of an effect.
class FXScorePoint : public MonoBase {
 public:
  std::int32_t Score = 1;
};

/// Scrolls the texture of a particle effect by a fixed step each frame.
class CubeParticleMovement : public engine::Component {
 public:
  float xSpeed = 1;  ///< hundredths of the texture a frame
  float ySpeed = 1;
  glm::vec2 _offsetV2{0.0f};
  std::string _mainTex = "_MainTex";
  engine::Ref<engine::Material> _mat;

  void Start() override;
  void Update() override;
  /// One frame's step of the offset, wrapped back into -1..1.
  static glm::vec2 Step(glm::vec2 offset, float xSpeed, float ySpeed);
  /// The material vector that holds the offset of `textureName`.
  static std::string OffsetProperty(const std::string& textureName);
};

/// Draws a group of renderers at fixed offsets from one order.
class RendererOrder : public engine::Component {
 public:
  engine::List<engine::Ref<engine::Renderer>> _renderers;
  engine::List<engine::Ref<engine::ParticleSystem>> _particles;
  engine::List<std::int32_t> _orders;

  /// Renderer i draws at `order` + `_orders[i]`; the particles are left alone.
  void SetOrder(std::int32_t order);
};

}  // namespace Pelorin::Match3::Views
