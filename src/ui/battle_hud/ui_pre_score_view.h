// The bubble above a player's score that collects the points of the running move:
// it pops up on the first points, sums them, and on `ApplyScore` counts the sum down
// into the score and shrinks away. The panel's script drives it.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_text.h"

namespace Pelorin::Match3::Types {

enum class ScoreState : std::int32_t {
  None = 0,         ///< idle: collected points join the sum
  IsApplying = 1,   ///< the sum is being counted into the score
  Applyed = 2,      ///< applied; only the scripts set it
  OpenCircle = 3,   ///< the hold sequence: popping
  Waiting = 4,      ///< the hold sequence: holding
  Apply = 5,        ///< the hold sequence's marker
  CloseCircle = 6,  ///< the hold sequence: shrinking
};

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Views {

class UIPreScoreView : public engine::Component {
 public:
  ZIN_SERIALIZED engine::Ref<engine::UiText> _preText;
  ZIN_SERIALIZED glm::vec3 _largeScale{1.2f, 1.2f, 1.2f};
  /// Seconds of the long and the short leg of the pop and the shrink.
  ZIN_SERIALIZED float _animLongDuration = 0.2f;
  ZIN_SERIALIZED float _animShortDuration = 0.1f;
  /// Seconds the hold sequence keeps the bubble open.
  ZIN_SERIALIZED float _closeInterval = 1.0f;
  Types::ScoreState ScoreState = Types::ScoreState::None;

  void Init();
  /// Pops the bubble on the first points of a collection, then adds or defers them.
  void CollectScore(std::int32_t score);
  /// Counts the sum down into the score 0.3 s from now.
  void ApplyScore();
  std::int32_t GetScore() const { return _preScore; }
  void SetScore(std::int32_t score);
  /// The length of a pop, in seconds.
  float GetDuration() const { return _animLongDuration + _animShortDuration; }
  /// Pops the bubble, holds it `_closeInterval` seconds and closes it.
  void ShowAndHold();

  void OnDestroy() override;

 private:
  engine::Ref<engine::Sequence> Pop();
  engine::Ref<engine::Sequence> Shrink();
  void CountDown();
  void OnShrunk();
  void ShowPreScore();
  void KillTweens();

  bool _isStart = false;
  std::int32_t _preScore = 0;
  engine::Ref<engine::Tween> _applyScoreTweener;
  engine::Ref<engine::Tween> _execApplyScoreTweener;
  engine::Ref<engine::Sequence> _backSeq;
  engine::Ref<engine::Sequence> _holdSeq;
};

}  // namespace Pelorin::Match3::Views
