/*
 * Plays a row of swaps on the board as one timed routine: mask and portrait, a scan for swaps,
 * then move, glow and shake for each pick, and a closing routine that calls FinishCard. The scan
 * works on the live board, so each swap is written into the model before the next scan runs. Cells
 * of finished lines gather in _comboCells, which bars them from later swaps, and the glows gather
 * in _fxLights until the end, a cancel or a quit destroys them.
 */
#include "heroes/owl_view.h"

#include <algorithm>

#include "battle/level_presenter.h"
#include "board/detect_util.h"
#include "board_view/cell_view.h"
#include "board_view/item_view.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tweens.h"
#include "heroes/skill_steps.h"

namespace Pelorin::Match3::Views {

using Utilities::DetectUtil;

namespace {
bool IsButterfly(const BaseSkillView::CellRef& cell) {
  return cell && cell->MatchItem && cell->MatchItem->ItemType == Types::ItemType::Butterfly;
}
}  // namespace

void OwlView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_backFXTemplate, "BackFXTemplate");
}

void OwlView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  _comboCells.Clear();
}

void OwlView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Pharaoh", "Skill_Pharaoh");
  RunSkill(IEExecuteCard());
}

void OwlView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void OwlView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  DestroyLights();
  SettleBoardItems();  // a swap cut short would leave its two items between their cells
}

void OwlView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // The routines stop before the cleanup; a search still waiting would otherwise resume later and
  // swap and glow again.
  engine::StopAllRoutines(*this);
  DestroyLights();
  SettleBoardItems();
}

engine::Routine OwlView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(_moveDelay);
  _combos = DetectUtil::DetectPossibleSwaps();
  co_await IEFindSwaps();
  // Started even when the search found nothing, so a use without swaps still hides the portrait
  // and finishes.
  RunSkill(IEFinishAnim());
}

// Plays the first usable swap and then scans afresh, because a swap changes the board the old list
// was made from.
engine::Routine OwlView::IEFindSwaps() {
  PATCHABLE_ROUTINE(IEFindSwaps);
  _matchCount = 0;
  _comboCells.Clear();
  if (!_combos || _combos.IsEmpty()) co_return;
  RemoveMovedButterflyItemCombo(_combos);
  while (_combos && !_combos.IsEmpty()) {
    auto combo = _combos[0];
    // Moving either cell could break a line that already glows. Such a swap is dropped without a
    // wait and does not count towards the limit.
    if (InComboCells(combo->NativeCell) || InComboCells(combo->MovedCell)) {
      _combos.RemoveAt(0);
      continue;
    }
    // Counted before the swap is played: with _maxCount at 7, the eighth usable swap raises the
    // count to 8 and ends the search unplayed.
    if (++_matchCount > _maxCount) co_return;
    co_await engine::WaitSeconds(_swapInterval);
    co_await IESwapCells(combo->NativeCell, combo->MovedCell);
    auto line = combo->ComboCells ? combo->ComboCells : CellList::New();
    // The swap is already in the model, so each cell of the line now yields the item it holds
    // after the move.
    CreateFX(line);
    ShakeItems(line);
    for (const auto& cell : line) _comboCells.Add(cell);
    _combos = DetectUtil::DetectPossibleSwaps();
    if (_combos) RemoveMovedButterflyItemCombo(_combos);
  }
}

bool OwlView::InComboCells(const CellRef& cell) const {
  return std::find(_comboCells.begin(), _comboCells.end(), cell) != _comboCells.end();
}

void OwlView::RemoveMovedButterflyItemCombo(Swaps combos) {
  PATCHABLE(RemoveMovedButterflyItemCombo, combos);
  if (!combos) return;
  // Works on the caller's own list. The index stays put after a removal, since the next swap has
  // slid into the freed slot.
  for (int i = 0; i < combos.Count();) {
    if (IsButterfly(combos[i]->NativeCell) || IsButterfly(combos[i]->MovedCell))
      combos.RemoveAt(i);
    else
      ++i;
  }
}

engine::Routine OwlView::IESwapCells(CellRef nativeCell, CellRef movedCell) {
  PATCHABLE_ROUTINE(IESwapCells, nativeCell, movedCell);
  if (!nativeCell || !movedCell) co_return;
  auto a = nativeCell->MatchItem, b = movedCell->MatchItem;
  // The model changes at once; only the pictures take their time.
  nativeCell->MatchItem = b;
  movedCell->MatchItem = a;
  // The link back to the cell must follow the swap, because ShakeItems uses it to find an item's
  // home. An empty cell just passes its null across.
  if (b) b->Cell = nativeCell;
  if (a) a->Cell = movedCell;
  if (HasSceneObject(b))
    TrackTween(engine::tweens::Move(b->transform, nativeCell->Position(), _moveDuration));
  if (HasSceneObject(a)) TrackTween(engine::tweens::Move(a->transform, movedCell->Position(), _moveDuration));
  co_await engine::WaitSeconds(_moveDuration);
}

void OwlView::CreateFX(CellList cells) {
  PATCHABLE(CreateFX, cells);
  if (!cells || !_backFXTemplate) return;
  for (const auto& cell : cells) {
    auto item = cell ? cell->MatchItem : nullptr;
    // An item that already carries an attachment, such as the glow of an earlier line, gets no
    // second one.
    if (!HasSceneObject(item) || item->HasExternal) continue;
    auto glow = engine::SceneObject::Instantiate(_backFXTemplate, item->transform);
    glow->GetTransform()->SetPosition(item->Position());
    glow->SetActive(true);
    auto parts = engine::List<engine::Ref<engine::Transform>>::New();
    parts.Add(glow->GetTransform());
    item->CreateExternal(parts);
    _fxLights.push_back(glow);
  }
}

void OwlView::ShakeItems(CellList cells) {
  PATCHABLE(ShakeItems, cells);
  if (!cells) return;
  const float d = _shakeDuration;
  for (const auto& cell : cells) {
    auto item = cell ? cell->MatchItem : nullptr;
    if (!HasSceneObject(item)) continue;
    auto t = item->transform;
    // Killing a running tween can leave the item tilted or between cells, so rotation and position
    // are reset before the shake starts.
    engine::TweenEngine::Main().KillTarget(*t);
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Swapped items are still on their way when a line forms elsewhere: this one is put home first.
    if (auto home = item->Cell.Lock()) t->SetPosition(home->Position());
    auto shake = engine::tweens::MakeSequence();
    const auto turn = [t](glm::vec3 to, float seconds) {
      auto step = engine::tweens::LocalRotate(t, to, seconds);
      step->SetEase(engine::Ease::Linear);
      return step;
    };
    // The four parts add up to d, and the tilt turns at one speed: at 0.5 s and 10 degrees, 10
    // degrees take 0.083 s and the 20 degrees from side to side take 0.167 s.
    shake->Append(turn(_shakeEuler, d / 6))
        .Append(turn(-_shakeEuler, d / 3))
        .Append(turn(_shakeEuler, d / 3))
        .Append(turn(glm::vec3(0.0f), d / 6));
    TrackTween(shake);
  }
}

engine::Routine OwlView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  DestroyLights();
  HidePortrait();
  FinishCard();
}

void OwlView::DestroyLights() {
  // The list is emptied first, so a second call finds nothing to do; a glow that is already gone
  // is skipped.
  for (auto& glow : std::exchange(_fxLights, {}))
    if (glow && glow->IsAlive()) glow->DestroyNow();
}

}  // namespace Pelorin::Match3::Views
