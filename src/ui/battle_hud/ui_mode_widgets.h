// The small widgets of the play-mode panels that the mode scripts create and drive:
// a row of column multiplier labels centred over the board's columns, one such
// label, and a per-colour score item that flashes green or red when its score moves.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "board/board_types.h"
#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// One column's multiplier label ("x3").
class UIModeMultipleArrow : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiText> _multipleTxt;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _animation;

  std::int32_t GetMultiple() const { return _multiple; }
  /// Shows "x" and the value (at most 10); a change after the first one flashes.
  void SetMultiple(std::int32_t value);

 private:
  std::int32_t _multiple = 0;
};

class UIModeColumnMania : public MonoBase {
 public:
  /// The label template: a rectangle holding a `UIModeMultipleArrow`.
  engine::Ref<engine::SceneObject> _multipleArrowPre;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _content;

  using MonoBase::Init;
  /// Creates one label per column, left to right, centred on the board.
  void Init(engine::List<std::int32_t> columns);
  /// Sets label i to columns[i]; columns past the labels are ignored.
  void UpdateMultiple(engine::List<std::int32_t> columns);
  engine::List<engine::Ref<UIModeMultipleArrow>> MultipleArrows() const { return _multipleArrows; }

 private:
  engine::List<engine::Ref<UIModeMultipleArrow>> _multipleArrows =
      engine::List<engine::Ref<UIModeMultipleArrow>>::New();
};

class UIModeItemWrapper : public MonoBase {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiText> _scoreTxt;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _itemImg;
  ZIN_SERIALIZED engine::Ref<engine::ClipPlayer> _animation;
  /// Element k shows colour `Color1` + k.
  engine::List<engine::Ref<engine::Sprite>> _itemSprites = engine::List<engine::Ref<engine::Sprite>>::New();
  ZIN_SERIALIZED glm::vec4 _green{0.35f, 1.0f, 0.45f, 1.0f};
  ZIN_SERIALIZED glm::vec4 _red{1.0f, 0.35f, 0.4f, 1.0f};
  Types::ColorType ColorType = Types::ColorType::None;
  std::int32_t Score = 0;

  using MonoBase::Init;
  void Init(std::int32_t score, Types::ColorType colorType);
  /// Shows a new score; a change flashes, staggered by `idx` tenths of a second.
  void SetScore(std::int32_t score, std::int32_t idx);
};

}  // namespace Pelorin::Match3::Views
