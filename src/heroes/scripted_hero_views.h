// The heroes whose skills are written in scripts. Each view only carries its tuning
// and references and names its script; bound to it, every operation of the base
// goes to the script's function of the same name (Game/Card/<class>).
#pragma once

#include "board_view/effects/small_effect_views.h"
#include "engine/render/color.h"
#include "engine/tween/ease.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

/// Six paint notes fly out and recolour items to the player's tint.
class PaintPotView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Transform> _notePosTsfm;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color3NoteTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color3FXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color4NoteTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color4FXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color5NoteTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color5FXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color6NoteTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _color6FXTemplate;
  ZIN_SERIALIZED float _backAnimDelay = 0.6f;
  ZIN_SERIALIZED float _noteStartDelay = 0.6f;
  ZIN_SERIALIZED float _noteMidOffsetY = 2.0f;
  ZIN_SERIALIZED engine::Ease _noteMoveEase = engine::Ease::InOutSine;
  ZIN_SERIALIZED std::int32_t _noteCount = 6;
  ZIN_SERIALIZED float _noteInterval = 0.2f;
  ZIN_SERIALIZED float _noteMoveDuration = 2.0f;
  ZIN_SERIALIZED float _itemCreateDelay = 0.5f;
  void Awake() override;
  void FindParts() override;
};

/// Smoke sweeps a few items away; Dreamer shares its fields.
class SweepView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::Animator> _smokeAnim;
  ZIN_SERIALIZED float _backAnimDelay = 1.5f;
  ZIN_SERIALIZED float _moveDuration = 0.8f;
  ZIN_SERIALIZED float _moveInterval = 0.7f;
  ZIN_SERIALIZED std::int32_t _maxCount = 3;
  ZIN_SERIALIZED engine::Ease _moveEase = engine::Ease::Linear;
  engine::List<engine::Ref<engine::ClipPlayer>> _fxLights =
      engine::List<engine::Ref<engine::ClipPlayer>>::New();
  void Awake() override;
  void FindParts() override;
};

class DreamerView : public SweepView {
 public:
  void Awake() override;
};

/// Lines link the items of one colour.
class VoltageView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::List<engine::Ref<ColorSnowFX>> _colorSnowFXs =
      engine::List<engine::Ref<ColorSnowFX>>::New();
  engine::List<engine::Ref<FXColorView>> _lineFXs = engine::List<engine::Ref<FXColorView>>::New();
  ZIN_SERIALIZED float _backShowDelay = 0.2f;
  ZIN_SERIALIZED float _endDelay = 1.0f;
  engine::Ref<engine::Transform> _markTsfmTemplate;
  engine::Ref<FXColorView> _lineColorTemplate;
  void Awake() override;
};

/// Sparks fly to items and burst them.
class WandView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _flyFXTemplate;
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _hitFXTemplate;
  ZIN_SERIALIZED engine::Color _color1;
  ZIN_SERIALIZED engine::Color _color2;
  ZIN_SERIALIZED engine::Color _color3;
  ZIN_SERIALIZED engine::Color _color4;
  ZIN_SERIALIZED engine::Color _color5;
  ZIN_SERIALIZED engine::Color _color6;
  ZIN_SERIALIZED float _backShowDelay = 0.2f;
  ZIN_SERIALIZED float _shootStartDelay = 1.0f;
  ZIN_SERIALIZED float _flyBoomDuration = 0.5f;
  ZIN_SERIALIZED engine::Ease _flyBoomEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBoomBackDuration = 0.3f;
  ZIN_SERIALIZED engine::Ease _flyBoomBackEase = engine::Ease::OutQuad;
  ZIN_SERIALIZED float _flyBackWaitToCellDuration = 0.1f;
  ZIN_SERIALIZED float _flyBackToCellDuration = 0.6f;
  ZIN_SERIALIZED engine::Ease _flyBackToCellEase = engine::Ease::OutQuad;
  void Awake() override;
  void FindParts() override;
};

/// A bomb drops on the board.
class MissileView : public BaseSkillView {
 public:
  ZIN_SERIALIZED engine::Ref<engine::SceneObject> _footballFX;
  ZIN_SERIALIZED float _backAnimDelay = 2.0f;
  ZIN_SERIALIZED float _ballFlyMidOffsetY = 1.0f;
  ZIN_SERIALIZED engine::Ease _ballMoveUpEase = engine::Ease::InCubic;
  ZIN_SERIALIZED engine::Ease _ballMoveDownEase = engine::Ease::InCubic;
  ZIN_SERIALIZED engine::Ease _ballScaleEase = engine::Ease::InCubic;
  ZIN_SERIALIZED float _bombRotateDegree = 1460.0f;  ///< degrees
  ZIN_SERIALIZED float _bombDropDuration = 1.0f;
  ZIN_SERIALIZED float _shakeMultiplier = 0.75f;
  ZIN_SERIALIZED float _shakeMoveRate = -1.5f;
  void Awake() override;
  void FindParts() override;
};

}  // namespace Pelorin::Match3::Views
