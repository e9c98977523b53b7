// The self-contained roll of portraits: it loads its own portrait atlas, dresses its
// three strips and its end column from it, scrolls without an opponent label, and on
// `StopRolling` drops the column and reports through `OnRollingStopped`. Its scrolling
// keeps going while its object is inactive; its draws come from the general generator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

class UIRollPollingPlayerView2 : public engine::Component {
 public:
  // Any the layout leaves empty are found by name ("Strip0".."Strip2", "Column").
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image0;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image2;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent0;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent1;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent2;
  /// The column that drops in at the end; its last portrait is the opponent's.
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIcons;
  /// The strips in roll order, filled by `InitRolling`.
  std::vector<engine::Ref<engine::RectTransform>> _parents;
  /// The loaded portrait atlas's pictures.
  std::vector<engine::Ref<engine::Sprite>> _portraitSprites;
  engine::RoutineHandle _ctMoving;
  engine::Ref<engine::Tween> _iconsTweener;
  engine::Ref<engine::Tween> _lateTweener;
  /// Layout units: where a strip has scrolled out (also the strip period), where the
  /// first starts and where strips park above the view.
  ZIN_SERIALIZED float _endPosY = -2500;
  ZIN_SERIALIZED float _curPosY = 0;
  ZIN_SERIALIZED float _nextPosY = 500;
  /// Layout units per second.
  ZIN_SERIALIZED float _speed = 3000;
  /// Game seconds of the previous scroll step.
  double _preTime = 0;
  /// Invoked when the end drop completes.
  std::function<void()> OnRollingStopped;

  void Awake() override;

  /// Loads the portrait atlas and dresses the strips and the column from it, then calls
  /// back; when the atlas cannot be loaded nothing further happens.
  void InitRolling(std::function<void()> onComplete);
  void InitRolling4Test();
  /// Restarts the scrolling from a random first strip.
  void StartRolling();
  /// The end drop; 0.2 s later the scrolling stops where it is.
  void StopRolling();

 private:
  engine::Ref<engine::RectTransform> GetNext(std::int32_t curIdx, std::int32_t& nextIdx);
  void StopCTRolling();
  void SetLongSprite(const std::string& name, const engine::Ref<engine::UiImage>& image,
                     std::vector<engine::Ref<engine::Sprite>>& pool);
  void DressFromAtlas(std::vector<engine::Ref<engine::Sprite>> sprites);
  void FindParts();
  ZIN_HIDDEN static engine::Routine IERolling(engine::Weak<UIRollPollingPlayerView2> weak);
};

}  // namespace Pelorin::Match3::Views
