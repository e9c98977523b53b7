/*
 * Runs the skill as one timed routine: IEExecuteCard shows the duck on the bottom-right corner,
 * starts its flight and the blinks together, then explodes the row and clears up. The flight and
 * the blinks run beside the routine as delayed calls, so their timings have to fit its waits.
 * Blinks made so far sit in _blinkFXDict, which RemoveBlinks empties on the normal end, on a
 * cancel and on a quit.
 */
#include "heroes/duck_view.h"

#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "core/lurvik_tools.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Views {

namespace {
/// Seconds the duck sits on the corner before it flies.
constexpr float kDuckPerch = 0.75f;
/// Seconds after its flight before the duck is put away.
constexpr float kDuckHideAfterFlight = 1.0f;
/// Seconds the explosion gets before the blinks over it go.
constexpr float kExplodeSettle = 0.3f;
/// World units the duck flies past the left edge of the board.
constexpr float kFlyPast = 3.0f;
}  // namespace

void DuckView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_duckAnim, "Duck");
  FindPart(_blinkTemplate, "BlinkTemplate");
}

void DuckView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  if (_duckAnim) _duckAnim->Owner().SetActive(false);
  _blinkFXDict.clear();
}

void DuckView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Commander", "Skill_Commander");
  if (_duckAnim) _duckAnim->Owner().SetActive(false);
  RunSkill(IEExecuteCard());
}

void DuckView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  RemoveBlinks();
}

void DuckView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void DuckView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  RemoveBlinks();
  if (_duckAnim) _duckAnim->Owner().SetActive(false);
}

// Call it once per explosion, because each call adds one more lock to the normal items of the row.
// Cells that are missing or hold no item are left out, so the list may be shorter than the row, or
// empty.
BaseSkillView::CellList DuckView::BottomRowToExplode() {
  PATCHABLE(BottomRowToExplode);
  auto cells = CellList::New();
  if (!_gridPresenter) return cells;
  const int width = _gridPresenter->Width, bottom = _gridPresenter->Height - 1;
  for (int i = 0; i < width; ++i) {
    auto cell = _gridPresenter->GetCell(width - 1 - i, bottom);
    if (!cell || !cell->MatchItem) continue;
    // A normal item stays put until it explodes; the explosion releases the lock.
    if (cell->MatchItem->ItemType == Types::ItemType::NormalColor) ++cell->LockCount;
    cells.Add(cell);
  }
  return cells;
}

engine::Routine DuckView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  co_await IEShowBackSAnim();
  co_await engine::WaitSeconds(_backAnimDelay);
  if (_backSAnim) {
    _backSAnim->Play("Idle");
    _backSAnim->Play("Hide");
  }
  co_await engine::WaitSeconds(_duckShowDelay);
  _blinkFXDict.clear();
  ShowDuck();
  co_await engine::WaitSeconds(kDuckPerch);
  ScheduleBlinks();
  co_await engine::WaitSeconds(_elementEliminateDelay);
  // The row is read only now, so it holds the items present when the explosion starts, not those
  // from before the waits.
  auto cells = BottomRowToExplode();
  if (_cellPresenter) _cellPresenter->ExplodeCells(cells, nullptr, true);
  co_await engine::WaitSeconds(kExplodeSettle);
  RemoveBlinks();
  FinishCard();
}

void DuckView::ShowDuck() {
  if (!_duckAnim || !_gridPresenter) return;
  auto corner = _gridPresenter->GetCell(_gridPresenter->Width - 1, _gridPresenter->Height - 1);
  if (!corner) return;
  auto duck = _duckAnim->Owner().GetTransform();
  duck->SetPosition(corner->Position() + glm::vec3(_bottomRightOffsetX, _bottomRightOffsetY, 0.0f));
  _duckAnim->Owner().SetActive(true);
}

void DuckView::ScheduleBlinks() {
  if (!_gridPresenter) return;
  if (_duckAnim && _duckAnim->Owner().ActiveSelf()) {
    // The flight's end mirrors the right column about x = 0 and goes 3 units further: x0 = 3.5
    // gives -3 - 3.5 = -6.5. That lies past the left edge as long as the board is centred on x =
    // 0.
    const float x0 =
        _gridPresenter->GetCell(_gridPresenter->Width - 1, _gridPresenter->Height - 1)->Position().x;
    auto flight = engine::tweens::Move(_duckAnim->Owner().GetTransform(), engine::tweens::Axis::X,
                                       -kFlyPast - x0, _duckFlyDuration);
    flight->SetEase(_duckFlyEase);
    engine::Weak<engine::Animator> duck(_duckAnim);
    engine::Weak<Pelorin::Tools::LurvikTools> tools(_lurvikTools);
    // With the default timings the duck goes 2 s after take-off, while the skill finishes at about
    // 1.3 s, so this call has to work after the skill's end.
    flight->OnComplete([duck, tools] {
      if (auto lurvik = tools.Lock())
        lurvik->DOLateExec(kDuckHideAfterFlight, [duck] {
          if (auto figure = duck.Lock()) figure->Owner().SetActive(false);
        });
    });
    TrackTween(flight);
  }
  const int width = _gridPresenter->Width, bottom = _gridPresenter->Height - 1;
  engine::Weak<DuckView> self(this);
  // Column i, counted from the right, blinks after i * 0.1 s by default: on 8 columns the last
  // comes at 0.7 s, before the explosion at 1 s. With a much longer interval, blinks would still
  // be pending when RemoveBlinks runs.
  for (int i = 0; i < width; ++i) {
    auto cell = _gridPresenter->GetCell(width - 1 - i, bottom);
    if (!cell || !_lurvikTools) continue;
    // The blinks belong to the skill: a cancel or quit kills the pending ones.
    TrackTween(_lurvikTools->DOLateExec(_elementBlinkInterval * static_cast<float>(i), [self, cell] {
      auto view = self.Lock();
      if (!view || !view->_blinkTemplate) return;
      auto blink = engine::SceneObject::Instantiate(view->_blinkTemplate, view->Owner().GetTransform());
      blink->GetTransform()->SetPosition(cell->Position());
      blink->SetActive(true);
      view->_blinkFXDict[{cell->X, cell->Y}] = blink;
    }));
  }
}

// The map is emptied before the loop, so a second call, such as a quit after the normal end, finds
// nothing to destroy.
void DuckView::RemoveBlinks() {
  // Every blink goes, over empty positions too: none is left on the board.
  for (auto& [position, blink] : std::exchange(_blinkFXDict, {}))
    if (blink && blink->IsAlive()) blink->DestroyNow();
}

}  // namespace Pelorin::Match3::Views
