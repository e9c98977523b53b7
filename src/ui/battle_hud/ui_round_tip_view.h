// The banner that opens each turn: the round number (or the final round), whose
// turn it is, and the cues that go with it. At a round switch it shows the waiting
// notice and gives the opponent 50 seconds. In the first tutorial battles its exit
// flies four step tokens to the panels, which shows where the moves are counted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/clip_player.h"
#include "engine/core/list.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::Views {

class UIRoundTipView : public engine::Component {
 public:
  using Callback = std::function<void()>;

  /// Its world position is where the tutorial's step tokens start.
  ZIN_SERIALIZED engine::Ref<engine::Transform> _containerTsfm;
  /// Element k - 1 shows round number k.
  engine::List<engine::Ref<engine::Sprite>> _numSprites = engine::List<engine::Ref<engine::Sprite>>::New();
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _roundNumImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _roundImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _finalRoundImg;
  ZIN_SERIALIZED engine::Ref<engine::UiImage> _turnImg;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _waiting;
  /// Written banners, for a layout without the round and turn pictures.
  ZIN_SERIALIZED engine::Ref<engine::UiText> _roundText;
  ZIN_SERIALIZED engine::Ref<engine::UiText> _turnText;
  /// Seconds the opponent gets at a round switch.
  ZIN_SERIALIZED std::int32_t _maxWaitingTime = 50;
  /// True from `ShowTip` until `HideTip`.
  bool isPlayingAni = false;

  void Init();
  void ShowTip(bool isUser, std::int32_t roundIndex, std::int32_t sideIndex, std::int32_t totalRound,
               Callback onComplete);
  void HideTip(Callback onComplete);
  void ShowWaiting();
  void StopWaitingCount();
  /// The wind-up point: `disFactor` away from the token, opposite the target.
  glm::vec3 GetStepBackPos(glm::vec3 targetPos, glm::vec3 originalPos, float disFactor);
  void MoveStep(engine::Ref<engine::SceneObject> stepGo, glm::vec3 backPos, glm::vec3 endPos);
  ZIN_HIDDEN engine::Routine IEHideTip(Callback onComplete);
  ZIN_HIDDEN engine::Routine IETutorialHide();

  /// The clip the last banner played.
  const std::string& CurAnim() const noexcept { return _curAnim; }

  void OnDestroy() override;

 private:
  void FindParts();
  void ShowRoundNumber(std::int32_t roundIndex, std::int32_t finalRound);
  void Later(float seconds, Callback action);
  void Cue(float seconds, const std::string& clip);
  void ScheduleHide(const engine::Ref<engine::SceneObject>& token, float afterSeconds);
  engine::Routine IEWaiting();

  engine::Ref<engine::Sprite> _userTurnSprite;
  engine::Ref<engine::Sprite> _otherTurnSprite;
  engine::Ref<engine::ClipPlayer> _anim;
  std::string _curAnim;
  engine::RoutineHandle _waitingHandle;
  std::int64_t _preWaitingTime = 0;
  bool _isWaitingAvailable = false;
};

}  // namespace Pelorin::Match3::Views
