/*
 * Runs a skill in two halves joined by a click: ExecuteCard shows the tip and starts listening,
 * and IEContinueCard receives the chosen cell and plays the strike. The second half pauses time,
 * lays the two beams over the cell's column and row, flashes them in turn and hands the cross to
 * the explosion. The beams are two scene objects that are moved and switched on and off, not
 * copies, so finishing, cancelling and quitting must leave them hidden. Cancelling is open from
 * ExecuteCard until IEContinueCard begins.
 */
#include "heroes/lazer_beam_view.h"

#include <algorithm>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_view.h"
#include "core/camera_shaker.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
constexpr float kBeamShown = 1.0f;       ///< seconds a beam stays up
constexpr float kBackHideDelay = 0.42f;  ///< seconds between "Hide" and the back animation's end

// Averages the two end cells only, so the list must run along its line: with ends at x 0 and x 6
// the beam is centred on x 3, whatever lies between. A null or empty list gives the origin.
glm::vec3 Middle(const BaseSkillView::CellList& cells) {
  if (!cells || cells.IsEmpty()) return glm::vec3(0.0f);
  return (cells[0]->Position() + cells[cells.Count() - 1]->Position()) * 0.5f;
}
}  // namespace

void LazerBeamView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_horizontalGo, "Horizontal");
  FindPart(_verticalGo, "Vertical");
}

void LazerBeamView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  HideBeams();
  if (_tipText) _tipText->Owner().SetActive(false);
}

void LazerBeamView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  Raise(SignalBus::OnHigherMusic);
  RaiseContinueTime();
  SetIsCancelAvailable(true);
  if (_tipText) _tipText->Owner().SetActive(false);
  StartCheckingClick();
  RunSkill(IEExecuteCard());
}

engine::Routine LazerBeamView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  co_await IEShowTip();
}

void LazerBeamView::FinishCard() {
  PATCHABLE(FinishCard);
  // Read before the base call, so that nothing the base does to these flags can change the answer.
  const bool live = !IsQuit && !IsCancelled;
  BaseSkillView::FinishCard();
  if (!live || !_levelPresenter || !_levelPresenter->_uiBattlePresenter) return;
  if (auto own = _levelPresenter->_uiBattlePresenter->UserView()) own->IneractiveCancelBtn(true);
}

void LazerBeamView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  Pelorin::Tools::PLDebug::Log("LazerBeam取消");
  if (_tipText && _tipText->IsAlive()) {
    // The base hid the tip at once; it fades out from where it stood instead.
    _tipText->Owner().SetActive(true);
    // The fade can outlast the text, so its steps hold a weak handle and do nothing once the text
    // is gone.
    engine::Weak<engine::UiText> tip(_tipText);
    // Starting from the present alpha instead of 1 keeps a half-faded tip from flashing back to
    // full.
    auto fade = engine::tweens::Value(_tipText->color.a, 0.0f, _tipFadeDuration,
                                      std::function<void(float)>([tip](float alpha) {
                                        if (auto text = tip.Lock()) text->color.a = alpha;
                                      }));
    fade->OnComplete([tip] {
      if (auto text = tip.Lock()) text->Owner().SetActive(false);
    });
  }
  if (_backSAnim) {
    _backSAnim->Play("Hide");
    auto back = _backSAnim;
    // The object stays active for kBackHideDelay so that "Hide" can be seen. The callback holds
    // the animation itself and never touches the view.
    if (_lurvikTools)
      _lurvikTools->DOLateExec(kBackHideDelay, [back] {
        if (back->IsAlive()) back->Owner().SetActive(false);
      });
  }
  HideBeams();
  // The board's press and the relayed click go back to the battle driver.
  StopHandlingInput();
}

void LazerBeamView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // Stopped before the beams are hidden: a continuation still waiting between its steps would
  // otherwise go on to Chop and light a beam again.
  engine::StopAllRoutines(*this);
  HideBeams();
}

BaseSkillView::CellList LazerBeamView::CrossCells(CellRef cell) {
  PATCHABLE(CrossCells, cell);
  auto cross = CellList::New();
  if (!cell || !_cellPresenter) return cross;
  // The picked cell lies in both its column and its row, and the search keeps it from being added
  // twice: a column of 8 and a row of 7 give 14 cells. A null list adds nothing.
  const auto add = [&cross](const CellList& cells) {
    if (!cells) return;
    for (const auto& c : cells)
      if (std::find(cross.begin(), cross.end(), c) == cross.end()) cross.Add(c);
  };
  if (auto column = Utilities::Match3Util::GetColumn(cell, _cellPresenter->CellColumns)) add(column->Cells);
  if (auto row = Utilities::Match3Util::GetRow(cell, _cellPresenter->CellRows)) add(row->Cells);
  return cross;
}

// With the default delays the horizontal beam lights 0.75 s after the back animation, the vertical
// one at 1.15 s and the blast comes at 1.5 s. A beam stays up for 1 s, so both are still lit when
// the cells explode.
engine::Routine LazerBeamView::IEContinueCard(CellRef cell) {
  PATCHABLE_ROUTINE(IEContinueCard, cell);
  Raise(SignalBus::OnLowerMusic);
  PlaySkillAudio("Music_Ninja", "Skill_Ninja");
  Raise(SignalBus::OnPauseTime);
  SetIsCancelAvailable(false);
  if (_cellPresenter) {
    // The beams are placed while still hidden, so the jump to the new row and column isn't seen. A
    // missing row or column leaves its beam where it was.
    auto row = Utilities::Match3Util::GetRow(cell, _cellPresenter->CellRows);
    auto column = Utilities::Match3Util::GetColumn(cell, _cellPresenter->CellColumns);
    if (_horizontalGo && row) _horizontalGo->GetTransform()->SetPosition(Middle(row->Cells));
    if (_verticalGo && column) _verticalGo->GetTransform()->SetPosition(Middle(column->Cells));
  }
  HideTip(_tipFadeDuration);
  co_await IEShowClickBackSAnim();
  co_await engine::WaitSeconds(_backAnimDelay);
  Chop(_horizontalGo);
  co_await engine::WaitSeconds(_chopInterval);
  Chop(_verticalGo);
  co_await engine::WaitSeconds(_strikeDelay);
  StrikeBigCrossCell(cell);
  HideBackSAnim();
  // Nothing waits for the explosion here; OnFinish comes separately, from the callback given to
  // ExplodeCells.
  FinishCard();
}

void LazerBeamView::Chop(const engine::Ref<engine::SceneObject>& beam) {
  if (beam) {
    beam->SetActive(true);
    // The reference keeps the handle but not the scene object alive, hence the check before
    // switching it off.
    Later(kBeamShown, [beam] {
      if (beam->IsAlive()) beam->SetActive(false);
    });
  }
  auto controller = _match3Controller.Lock();
  auto shaker = controller ? controller->CameraShaker : nullptr;
  if (auto shake = shaker ? shaker->ShakeCamera() : nullptr)
    shake->SetMagnitude(_shakeMultiplier, _shakeMoveRate);
}

void LazerBeamView::StrikeBigCrossCell(CellRef cell) {
  PATCHABLE(StrikeBigCrossCell, cell);
  // Shared by both paths, so OnFinish is still raised when the cell is null or has no item and
  // nothing explodes.
  const auto finish = [] { Raise(SignalBus::OnFinish); };
  if (!cell || !cell->MatchItem) {
    finish();
    return;
  }
  ExplodeCells(CrossCells(cell), finish);
}

void LazerBeamView::HideBeams() {
  for (const auto& beam : {_horizontalGo, _verticalGo})
    if (beam && beam->IsAlive()) beam->SetActive(false);
}

void LazerBeamView::HideTip(float delay) {
  auto tip = _tipText;
  if (!tip) return;
  Later(delay, [tip] {
    if (tip->IsAlive()) tip->Owner().SetActive(false);
  });
}

}  // namespace Pelorin::Match3::Views
