// The effects' tuning asset: score and energy flights, the extra-move effect and the
// lightning path. The effect presenter reads every field; scripts may read and write
// them. A score flight moves to a random point near its source, then curves to the
// score counter; an energy flight moves near its source, drops down and over, then
// arrives at the hero's energy bar. Times are seconds, offsets world units.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace Pelorin::Match3::Datas {

class FXDatas : public engine::Object {
 public:
  float ScoreStartTrailWidth = 0.35f;
  float ScoreEndTrailWidth = 0.2f;  // reached at both ends of the trail in the second phase
  float Score1XOffset = 1.5f;       // range of the random first-phase target around the source
  float Score1YOffset = 1.5f;
  float Score1Duration = 0.2f;
  float Score1MinDelay = 0.2f;  // bounds of the random pause before the second phase
  float Score1MaxDelay = 0.3f;
  engine::Ease Score1MoveEase = engine::Ease::OutQuad;
  float Score2Duration = 0.4f;
  engine::Ease Score2Ease = engine::Ease::InQuad;
  float Score2OffsetFactor =
      0.25f;  // sideways offset of the curve's middle, share of the horizontal distance
  float Score2ScaleDelay = 0.1f;
  float Score2ScaleDuration = 0.5f;
  engine::Ease Score2ScaleEase = engine::Ease::InQuad;
  float Score2TrailDelay = 0.1f;
  float Score2TrailDuration = 0.5f;
  engine::Ease Score2TrailEase = engine::Ease::InQuad;
  float Score2HandleDelay = 0.3f;  // arrival to the removal of the flight's effect
  float Score2EndScale = 0.7f;
  float ScoreDestroyDelay = 0.5f;
  float Energy1XOffset = 1.5f;
  float Energy1YOffset = 1.5f;
  float Energy1Duration = 0.2f;
  engine::Ease Energy1MoveEase = engine::Ease::OutQuad;
  float Energy2YDownOffset = 0.5f;  // drop of the middle point below the first phase's end
  float Energy2DurationMin = 0.5f;  // bounds of the random second-phase duration
  float Energy2DurationMax = 0.7f;
  engine::Ease Energy2MoveEase = engine::Ease::OutQuad;
  float Energy3Duration = 0.5f;
  float Energy3OffsetFactor = 0.25f;
  float Energy3Scale = 0.4f;
  engine::Ease Energy3ScaleEase = engine::Ease::InCubic;
  engine::Ease Energy3MoveEase = engine::Ease::InQuad;
  float Energy3HideDelay = 0.5f;
  float Energy3DestroyDelay = 0.5f;
  float ExtramovePosOffsetX = 1.5f;  // mirrored for the other side
  float ExtramovePosOffsetY = 2.0f;
  float ExtramoveLightDuration = 1.0f;
  float ExtramoveHoldTime = 1.35f;
  float LightningDuration = 0.6f;  // full strength after the path reaches its end
  float LightningExpandDuration = 0.2f;
  float LightningHideDuration = 0.3f;
};

}  // namespace Pelorin::Match3::Datas
