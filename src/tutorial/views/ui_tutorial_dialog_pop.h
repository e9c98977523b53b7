// The tutorial's speech pop-up: a message with an arrow on its top or bottom edge,
// placed by its arrow's point and grown in from nothing. The click overlay owns one;
// scripts may also pop one in place.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "board/board_types.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UITutorialDialogPop : public MonoBase {
 public:
  /// The arrow on the top edge (points up) and the one on the bottom edge.
  engine::Ref<engine::RectTransform> _topTransform;
  engine::Ref<engine::RectTransform> _bottomTransform;
  engine::Ref<engine::UiText> _textMessage;
  engine::Ref<engine::Tween> _scaleTweener;

  void Awake() override;
  void OnDisable() override;

  /// Shows `msg` with its point at world (`arrowX`, `worldPos.y`) and the arrow on the
  /// side `arrowDir`; `skipPivot` keeps the pop-up centred on its arrow.
  void Show(std::string msg, glm::vec3 worldPos, Types::Direction arrowDir, float arrowX, bool skipPivot);
  /// Sets the message and grows the pop-up where it stands; `autoHide` changes nothing.
  void OnlyShow(std::string text, bool autoHide);
  /// Shrinks the pop-up to nothing; it stays active at scale 0.
  void Hide();
  /// An empty message keeps the one shown.
  void SetMsg(std::string msg);
  /// The pivot that puts the arrow's point at `arrowX` and the pop-up's centre on world x
  /// `middleWorldX`: an arrow up hangs the pop-up below its point, an arrow down stands it
  /// above, a side arrow puts that edge on the point.
  void SetPivot(Types::Direction arrowDir, float arrowX, float middleWorldX, bool skipPivot);
  /// Where `Show` centres a pop-up whose arrow is at world x `arrowX`: the screen's middle,
  /// unless the arrow would then leave the body; always whole on the screen.
  float MiddleFor(float arrowX) const;

  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kShrinkSeconds = 0.15f;

 private:
  ZIN_HIDDEN engine::Routine IEShow(Types::Direction arrowDir, float arrowX);
  engine::Ref<engine::CanvasGroup> Group();
  /// World units per canvas unit where the pop-up stands.
  float WorldPerUnit() const;
  void RebuildLayout();
  void Grow();
};

}  // namespace Pelorin::Match3::Views
