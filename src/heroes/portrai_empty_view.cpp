#include "heroes/portrai_empty_view.h"

#include "battle/level_presenter.h"
#include "core/coroutine_helper.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr float kPortraitHold = 1.4f;  ///< seconds the portrait shows before it goes

/// The portrait's routines outlive a quit: the portrait still hides, and the last
/// FinishCard does nothing once the battle has quit the skill.
void RunUntied(engine::Routine routine) {
  if (auto host = Pelorin::Tools::CoroutineHelper::GetInstance())
    engine::StartRoutine(*host, std::move(routine));
}
}  // namespace

void PortraiEmptyView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
}

void PortraiEmptyView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Cowgirl", "Skill_Cowgirl_1");
  RunUntied(IEExecuteCard());
}

void PortraiEmptyView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
}

void PortraiEmptyView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

engine::Routine PortraiEmptyView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(kPortraitHold);
  RunUntied(IEFinishAnim());
}

engine::Routine PortraiEmptyView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  FinishCard();
}

}  // namespace Pelorin::Match3::Views
