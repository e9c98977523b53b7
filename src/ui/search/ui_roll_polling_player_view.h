// The slot-machine roll of the search screen: three long strips of portraits scroll
// down without end while the opponent's label keeps changing to made-up opponents
// whose cups lie near the player's own. When the battle is found the roll ends with
// a short drop of a portrait column and the label settles on the real opponent.
// Its draws come from the general generator, never from the battle's.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3::Views {

class UIRollPollingPlayerView : public engine::Component {
 public:
  // The strips and the end column; any the layout leaves empty are found by name
  // ("Strip0".."Strip2", "Column" with its "Icon" children).
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image0;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image1;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _image2;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent0;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent1;
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _parent2;
  /// The column that drops in at the end; its last portrait is the opponent's.
  ZIN_SERIALIZED engine::Ref<engine::RectTransform> _userIcons;
  std::vector<engine::Ref<engine::UiImage>> _iconImgs;
  /// The strips in roll order; the roll cycles through them.
  std::vector<engine::Ref<engine::RectTransform>> _parents;
  std::vector<engine::Ref<engine::Sprite>> _portraitSprites;
  engine::RoutineHandle _ctMoving;
  engine::Ref<engine::Tween> _iconsTweener;
  engine::Ref<engine::Tween> _lateTweener;
  engine::Ref<engine::UiImage> _otherFlagImg;
  engine::Ref<engine::UiText> _otherNameText;
  engine::Ref<engine::UiText> _otherScoreText;
  /// Layout units: where a strip has scrolled out (also the strip period), where the
  /// first starts, where strips park above the view, and the distance per made-up opponent.
  ZIN_SERIALIZED float _endPosY = -2500;
  ZIN_SERIALIZED float _curPosY = 0;
  ZIN_SERIALIZED float _nextPosY = 500;
  ZIN_SERIALIZED float _offsetY = 250;
  /// Layout units per second.
  ZIN_SERIALIZED float _speed = 2500;
  /// Game seconds of the previous scroll step.
  double _preTime = 0;
  /// Made-up opponents may be shown.
  bool _isRollingAvailable = false;
  /// Invoked when the end drop completes.
  std::function<void()> OnRollingEnded;

  void Awake() override;

  /// Keeps the opponent label's widgets, then calls back at once.
  void InitRolling(std::function<void()> onComplete, engine::Ref<engine::UiImage> otherFlagImg,
                   engine::Ref<engine::UiText> otherName, engine::Ref<engine::UiText> otherScore);
  void InitRolling4Test();
  /// Restarts the roll from a random first strip.
  void StartRolling();
  /// The end drop: three more made-up opponents, then the real one.
  void EndRolling();
  /// Cancels without a result: forgets `OnRollingEnded`; the strips stay where they are.
  void StopRolling();
  /// Writes the real opponent into the label; without one the drop is cut short.
  void SetOpponent();
  void SetOpponentIcon(engine::Ref<engine::Sprite> iconSprite);

  /// The cups range [low, high) of a made-up opponent for the player's cups.
  static void MadeUpCupsRange(std::int32_t ownCups, std::int32_t& low, std::int32_t& high);

 private:
  void ChangeOpponent();
  engine::Ref<engine::RectTransform> GetNext(std::int32_t curIdx, std::int32_t& nextIdx);
  void StopCTRolling();
  void SetLongSprite(const std::string& name, const engine::Ref<engine::UiImage>& image,
                     std::vector<engine::Ref<engine::Sprite>>& pool);
  ZIN_HIDDEN engine::Routine IERolling();
  void FindParts();
  void Park(const engine::Ref<engine::RectTransform>& strip, float y);
  void ShowLabel(const std::string& name, engine::Ref<engine::Sprite> flag, std::int32_t cups);
};

}  // namespace Pelorin::Match3::Views
