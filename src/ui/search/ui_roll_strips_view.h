// What both portrait rolls of the search screens are made of: three long strips of
// portraits and the column that drops in at the end, the tweens of the end drop, and
// the scroll's clock. The rolls differ in what they show beside the strips and in how
// they end; each steps its strips through `RollStrips`.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

class UIRollStripsView : public engine::Component {
 public:
  // The strips and the end column; any the layout leaves empty are found by name
  // ("Strip0".."Strip2", "Column").
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image0;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image2;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent0;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent1;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent2;
  /// The column that drops in at the end; its last portrait is the opponent's.
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIcons;
  /// The strips in roll order; the roll cycles through them.
  std::vector<engine::Ref<engine::RectTransform>> _parents;
  std::vector<engine::Ref<engine::Sprite>> _portraitSprites;
  engine::RoutineHandle _ctMoving;
  engine::Ref<engine::Tween> _iconsTweener;
  engine::Ref<engine::Tween> _lateTweener;
  /// Layout units: where a strip has scrolled out (also the strip period), where the
  /// first starts and where strips park above the view.
  ZIN_SERIALIZED float _endPosY = -2500;
  ZIN_SERIALIZED float _curPosY = 0;
  ZIN_SERIALIZED float _nextPosY = 500;
  /// Game seconds of the previous scroll step.
  double _preTime = 0;

 protected:
  /// Fills the strips and the column the layout left unset from the nodes named above.
  void FindStripParts();
  /// The strips in roll order, from the three strip fields.
  void CollectStrips();
  /// Parks the three strips, and the column with `withColumn`, above the view.
  void ParkStrips(bool withColumn);
  /// The distance the strips move since the previous step at `speed` layout units per
  /// second; the step's time becomes the previous one.
  float StepDistance(float speed);
};

}  // namespace Pelorin::Match3::Views
