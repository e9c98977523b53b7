// A hero without a board effect: its skill shows the portrait, plays its music and
// sound and ends.
#pragma once

#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

class PortraiEmptyView : public BaseSkillView {
 public:
  /// Seconds between the end of the portrait phase and the hide.
  ZIN_SERIALIZED float _endDelay = 0.0f;

  void Init(std::int32_t cardId, std::int32_t skinId) override;
  void ExecuteCard() override;
  void CancelCard() override;
  void FinishCard() override;
  engine::Routine IEExecuteCard();
  engine::Routine IEFinishAnim();
};

}  // namespace Pelorin::Match3::Views
