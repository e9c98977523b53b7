/*
 * Plays one timed sequence in which a cell is drawn, a marker flies to it, a shot shows there and
 * the cell's cross explodes. ExecuteCard starts IEExecuteCard, which keeps the drawn cell in a
 * local and hands it to StrikeCrossCell. The blast reports through OnFinish, while FinishCard
 * closes the skill separately, after a further delay. The marker, the shot and the camera shake
 * may each be missing without stopping the sequence. Cancel and quit hide both pictures.
 */
#include "heroes/fireworks_view.h"

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/grid_presenter.h"
#include "core/camera_shaker.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

using Tools::RandomTool;
using Tools::SignalBus;

namespace {
/// The marker starts this far above the HUD's back anchor.
constexpr glm::vec3 kStartLift{0.0f, 3.0f, 0.0f};
/// Seconds the shot shows on the target.
constexpr float kBulletSeconds = 1.2f;
}  // namespace

void FireworksView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_bullsEyeSAnim, "BullsEye");
  FindPart(_bulletAnim, "Bullet");
}

void FireworksView::HideParts() {
  if (_bullsEyeSAnim) _bullsEyeSAnim->Owner().SetActive(false);
  if (_bulletAnim) _bulletAnim->SetActive(false);
}

void FireworksView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  HideParts();
}

void FireworksView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  Raise(SignalBus::OnPlayBattleRoleMusic, std::string("Music_Cowgirl"));
  if (_bullsEyeSAnim) _bullsEyeSAnim->Owner().SetActive(false);
  RunSkill(IEExecuteCard());
}

void FireworksView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void FireworksView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  HideParts();  // a bull's-eye cancelled on its way would stay over the board
}

void FireworksView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // A routine still waiting in the flight has StrikeCrossCell and FinishCard ahead of it, so it is
  // stopped before the parts are hidden.
  engine::StopAllRoutines(*this);
  HideParts();
}

BaseSkillView::CellRef FireworksView::FindCrossCenter() {
  PATCHABLE(FindCrossCenter);
  if (!_gridPresenter) return nullptr;
  // Two statements fix the order of the draws. As two arguments of GetCell they could be evaluated
  // in either order, and the same generator state could then give a different cell.
  const int x = RandomTool::Range(1, _gridPresenter->Width - 1);
  const int y = RandomTool::Range(1, _gridPresenter->Height - 1);
  return _gridPresenter->GetCell(x, y);
}

void FireworksView::StrikeCrossCell(CellRef cellView) {
  PATCHABLE(StrikeCrossCell, cellView);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Cowgirl_2"));
  auto finish = [] { Raise(SignalBus::OnFinish); };
  // With no cell, no item or no cross there is nothing to explode, so OnFinish is raised at once;
  // otherwise it goes to ExplodeCells as the completion callback.
  if (!cellView || !cellView->MatchItem || !cellView->GetCross()) return finish();
  ExplodeCells(cellView->GetCross(), finish);
}

engine::Routine FireworksView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  co_await IEShowBackSAnim();
  const glm::vec3 start = (_levelPresenter && _levelPresenter->_uiBattlePresenter
                               ? _levelPresenter->_uiBattlePresenter->GetUIBackBottomPos()
                               : glm::vec3(0.0f)) +
                          kStartLift;
  // Drawn whether or not the marker exists, so a missing picture does not change how many numbers
  // the generator gives out.
  auto target = FindCrossCenter();
  if (_bullsEyeSAnim) {
    auto marker = _bullsEyeSAnim->Owner().GetTransform();
    marker->SetPosition(start);
    marker->SetLocalScale(glm::vec3(_bullsEyeStartScale, _bullsEyeStartScale, 1.0f));
    _bullsEyeSAnim->Owner().SetActive(true);
    _bullsEyeSAnim->Play("Default");
  }
  co_await engine::WaitSeconds(_bullsEyeDelay);

  if (_bullsEyeSAnim && target) {
    auto marker = _bullsEyeSAnim->Owner().GetTransform();
    auto move = engine::tweens::Move(marker, target->Position(), _bullsEyeFlyDuration);
    move->SetEase(_bullsEyeFlyEase);
    auto shrink = engine::tweens::Scale(marker, 1.0f, _bullsEyeFlyDuration);
    shrink->SetEase(_bullsEyeScaleEase);
    TrackTween(move);
    TrackTween(shrink);
  }
  // The waits, not the tweens, set the pace. With the default delays, counted from the marker's
  // showing, the landing comes at 0.5 + 2.0 = 2.5 s, the shot and the blast at 2.88 s, and
  // FinishCard at 3.38 s.
  co_await engine::WaitSeconds(_bullsEyeFlyDuration);

  if (_bullsEyeSAnim) {
    _bullsEyeSAnim->Play("Default");
    if (_bullsEyeSAnim->Owner().ActiveInHierarchy()) _bullsEyeSAnim->Play("Idle");
  }
  if (_backSAnim) _backSAnim->Play("Idle");
  co_await engine::WaitSeconds(_bulletAndShakeDelay);

  if (auto controller = _match3Controller.Lock(); controller && controller->CameraShaker)
    if (auto shake = controller->CameraShaker->ShakeCamera())
      shake->SetMagnitude(_shakeMultiplier, _shakeMoveRate);
  if (_bulletAnim && target) {
    _bulletAnim->GetTransform()->SetPosition(target->Position());
    _bulletAnim->SetActive(true);
    // The timer holds the shot weakly, so it neither keeps the object alive nor touches one that
    // has gone.
    engine::Weak<engine::SceneObject> bullet(_bulletAnim);
    Later(kBulletSeconds, [bullet] {
      if (auto shot = bullet.Lock()) shot->SetActive(false);
    });
  }
  co_await engine::WaitSeconds(_strikeDelay);

  StrikeCrossCell(target);
  if (_bullsEyeSAnim) _bullsEyeSAnim->Play("Hide");
  co_await engine::WaitSeconds(_backAnimHideDelay);
  if (_bullsEyeSAnim) _bullsEyeSAnim->Owner().SetActive(false);  // its "Hide" has played out
  HideBackSAnim();
  FinishCard();
}

}  // namespace Pelorin::Match3::Views
