/*
 * Provides the stages of a use that a spore hero strings together, from picking cells to refilling
 * the board. BeginUse has to run first, because CheckerboardCells loops over the board size it
 * stores. The cells found go through DrawTargets, and GrowInTurn then starts one step per target.
 * Its delayed starts pass through Keep into the list that QuitUse stops before emptying.
 */
#include "heroes/spore_skill_view.h"

#include <memory>
#include <utility>

#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"
#include "engine/core/sort.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr float kUnlockSettle = 0.25f;  ///< seconds between unlocking the board and its refill
}  // namespace

void SporeSkillView::ReadBoardSize() {
  MaxWidth = _gridPresenter ? _gridPresenter->Width : 0;
  MaxHeight = _gridPresenter ? _gridPresenter->Height : 0;
}

void SporeSkillView::BeginUse() {
  _animTweeners.Clear();
  ReadBoardSize();
}

void SporeSkillView::QuitUse() {
  StopAllTweeners(_animTweeners);
  _animTweeners.Clear();
  BaseSkillView::QuitCard();
}

void SporeSkillView::Keep(engine::Ref<engine::Tween> tween) {
  if (!tween) return;
  _animTweeners.Add(tween);
  TrackTween(tween);  // a cancel kills it too
}

bool SporeSkillView::IsOtherPlainItem(const CellRef& cell) const {
  const auto& item = cell ? cell->MatchItem : nullptr;
  if (!item || item->Cover || item->ItemType != Types::ItemType::NormalColor) return false;
  // The leader is acting when both answers agree: a leader on its own turn, or a non-leader during
  // the other's turn. Without a net service the actor counts as Color1.
  const bool actorIsOther = _netService && _netService->IsLeader() != _netService->IsSelfTurn();
  return item->ColorType != (actorIsOther ? Types::ColorType::Color2 : Types::ColorType::Color1);
}

BaseSkillView::CellList SporeSkillView::CheckerboardCells(
    const std::function<bool(const CellRef&)>& qualifies) {
  // The draw is made even on an empty board, so both clients draw alike.
  int parity = Tools::RandomTool::Range(0, 10) > 4 ? 1 : 0;
  auto cells = CellList::New();
  if (!_gridPresenter) return cells;
  // Parity flips with each column: a start of 1 tests rows 1, 3, 5 in column 0 and rows 0, 2, 4 in
  // column 1, so no two tested cells share a side.
  for (int x = 0; x < MaxWidth; ++x, parity ^= 1)
    for (int y = parity; y < MaxHeight; y += 2)
      if (auto cell = _gridPresenter->GetCell(x, y); qualifies(cell)) cells.Add(cell);
  return cells;
}

BaseSkillView::CellList SporeSkillView::DrawTargets(CellList candidates) {
  auto shuffled = DrawCells(candidates, candidates.Count());
  auto targets = DrawCells(shuffled, _sporesCount);
  engine::Sort(targets, InBoardOrder);
  return targets;
}

engine::Routine SporeSkillView::GrowInTurn(int count, float interval, GrowStep grow) {
  // The counter is shared because the delayed calls outlast the loop. A count of 0 ends the wait
  // at once; a step that never calls `done` holds it.
  auto grown = std::make_shared<int>(count);
  engine::Weak<SporeSkillView> self(this);
  for (int i = 0; i < count; ++i) {
    Keep(_lurvikTools->DOLateExec(interval * static_cast<float>(i), GetSceneObject(), [self, grow, i, grown] {
      if (auto view = self.Lock()) view->RunSkill(grow(i, [grown] { --*grown; }));
    }));
  }
  co_await engine::WaitUntil([grown] { return *grown <= 0; });
}

engine::Routine SporeSkillView::RefillBoard() {
  if (_gridPresenter)
    for (const auto& cell : _gridPresenter->TotalCells) cell->LockCount = 0;
  co_await engine::WaitSeconds(kUnlockSettle);
  if (_cellPresenter) _cellPresenter->OpenDropAndCreate(false);
}

void SporeSkillView::DestroySpores() {
  // The member is emptied before anything is destroyed, so a repeated call finds no spores.
  for (auto& spore : std::exchange(_spores, {}))
    if (spore && spore->IsAlive()) spore->DestroyNow();
}

}  // namespace Pelorin::Match3::Views
