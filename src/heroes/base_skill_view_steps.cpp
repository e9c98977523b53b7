// The steps heroes build their skills from: picking cells, flying an effect to a
// cell, exploding cells and finishing. What a step makes belongs to the skill, so a
// cancel or a quit ends it with nothing left on the board.
#include <algorithm>
#include <memory>

#include "battle/level_presenter.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "heroes/base_skill_view.h"

namespace Pelorin::Match3::Views {

BaseSkillView::CellList BaseSkillView::NormalCells() {
  PATCHABLE(NormalCells);
  return BoardCellsWhere([](const CellRef& cell) {
    const auto& item = cell->MatchItem;
    // The item is tested before its type and cover, because an existing cell may hold none.
    return !cell->IsLocked() && item && item->ItemType == Types::ItemType::NormalColor && !item->Cover;
  });
}

bool BaseSkillView::InBoardOrder(const CellRef& a, const CellRef& b) {
  // The column decides first and the row only within a column: (1, 5) comes before (2, 0), and (1,
  // 2) before (1, 5).
  return a->X != b->X ? a->X < b->X : a->Y < b->Y;
}

BaseSkillView::CellList BaseSkillView::BoardCellsWhere(const std::function<bool(const CellRef&)>& keep) {
  auto cells = CellList::New();
  if (!_gridPresenter) return cells;
  // A copy is sorted, so the presenter's own list keeps its order. The fixed order matters to
  // DrawCells: both clients have to offer the generator the same sequence to draw the same cells.
  auto sorted =
      std::vector<CellRef>(_gridPresenter->ExistingCells.begin(), _gridPresenter->ExistingCells.end());
  engine::Sort(sorted, InBoardOrder);
  for (const auto& cell : sorted)
    if (keep(cell)) cells.Add(cell);
  return cells;
}

BaseSkillView::CellList BaseSkillView::DrawCells(CellList cells, std::int32_t count) {
  PATCHABLE(DrawCells, cells, count);
  auto from = std::vector<CellRef>(cells.begin(), cells.end());
  auto picked = CellList::New();
  // Uses the synchronised generator, so both clients must make this call at the same point of the
  // skill, with equal lists and counts, or their later draws drift apart.
  for (auto& cell : Pelorin::Tools::LurvikTools::Instance()->GetSyncRandomItems(from, count))
    picked.Add(cell);
  return picked;
}

engine::RoutineHandle BaseSkillView::RunSkill(engine::Routine routine) {
  return engine::StartRoutine(*this, std::move(routine));
}

engine::Ref<engine::SceneObject> BaseSkillView::SpawnEffect(engine::Ref<engine::SceneObject> prefab,
                                                            glm::vec3 position) {
  PATCHABLE(SpawnEffect, prefab, position);
  // The null result can go straight to FlyTo, which then runs its callback at once, so a hero
  // without this prefab still completes its skill.
  if (!prefab) return nullptr;
  auto parent = _levelPresenter ? _levelPresenter->Owner().GetTransform() : nullptr;
  auto effect = engine::SceneObject::Instantiate(prefab, parent);
  // Set after parenting and before the copy is switched on, so the effect first shows at its own
  // place.
  effect->GetTransform()->SetPosition(position);
  effect->SetActive(true);
  TrackObject(effect);
  return effect;
}

engine::Ref<engine::Tween> BaseSkillView::FlyTo(engine::Ref<engine::SceneObject> effect, CellRef cell,
                                                float duration, Action onArrive) {
  PATCHABLE(FlyTo, effect, cell, duration, onArrive);
  // Here onArrive runs before FlyTo returns, while a real flight runs it later. Callers have to
  // cope with both orders and with a null tween.
  if (!effect || !cell) {
    if (onArrive) onArrive();  // nothing to fly: the skill still goes on
    return nullptr;
  }
  auto flight = engine::tweens::Move(effect->GetTransform(), cell->Position(), duration);
  engine::Weak<BaseSkillView> self(this);
  flight->OnComplete([self, onArrive] {
    auto view = self.Lock();
    if (view && !view->IsQuit && onArrive) onArrive();
  });
  TrackTween(flight);
  return flight;
}

void BaseSkillView::ExplodeCells(CellList cells, Action onComplete) {
  PATCHABLE(ExplodeCells, cells, onComplete);
  if (IsQuit) return;
  // Completes before returning when there is nothing to explode; a skill waiting for onComplete
  // would otherwise never go on.
  if (!_cellPresenter || cells.IsEmpty()) {
    if (onComplete) onComplete();
    return;
  }
  engine::Weak<BaseSkillView> self(this);
  _cellPresenter->ExplodeCells(
      cells,
      [self, onComplete] {
        auto view = self.Lock();
        if (view && !view->IsQuit && onComplete) onComplete();
      },
      true);
}

void BaseSkillView::ExplodeCell(CellRef cell, Action onComplete) {
  PATCHABLE(ExplodeCell, cell, onComplete);
  auto cells = CellList::New();
  // A null cell leaves the list empty, so ExplodeCells still runs onComplete, at once.
  if (cell) cells.Add(cell);
  ExplodeCells(cells, std::move(onComplete));
}

engine::Routine BaseSkillView::IEExplodeCells(CellList cells) {
  PATCHABLE_ROUTINE(IEExplodeCells, cells);
  // The flag is on the heap and shared with the callback, which may fire after this routine was
  // stopped and its locals are gone. If the callback has already run, the wait below finds the
  // flag set.
  auto done = std::make_shared<bool>(false);
  ExplodeCells(cells, [done] { *done = true; });
  co_await engine::WaitUntil([done] { return *done; });
}

void BaseSkillView::EndSkill() {
  PATCHABLE(EndSkill);
  // The hide is started first and plays on after FinishCard has given the board back.
  HideBackSAnim();
  FinishCard();
}

engine::Ref<engine::Tween> BaseSkillView::Later(float seconds, Action action) {
  PATCHABLE(Later, seconds, action);
  // Without the tools the action is dropped, not run early; a null result tells the caller so.
  if (!_lurvikTools) return nullptr;
  engine::Weak<BaseSkillView> self(this);
  auto tween = _lurvikTools->DOLateExec(seconds, [self, action] {
    auto view = self.Lock();
    // IsCancelled is lowered again by the next use, so the flag alone would not hold back an old
    // action. The cancel also kills the tween, which is tracked below.
    if (view && !view->IsQuit && !view->IsCancelled && action) action();
  });
  TrackTween(tween);
  return tween;
}

void BaseSkillView::ShowBack() {
  PATCHABLE(ShowBack);
  RunSkill(IEShowBackSAnim());
}

void BaseSkillView::ShowPortrait() {
  PATCHABLE(ShowPortrait);
  RunSkill(IEShowPortraitAnim());
}

// Finished tweens stay in the list until ClearSkillEffects or ForgetSkillEffects empties it, so an
// entry may already be done. Null is ignored, which lets callers pass a result on untested.
void BaseSkillView::TrackTween(engine::Ref<engine::Tween> tween) {
  if (tween) _skillTweens.push_back(std::move(tween));
}

void BaseSkillView::TrackObject(engine::Ref<engine::SceneObject> object) {
  if (object) _skillObjects.push_back(std::move(object));
}

void BaseSkillView::ForgetSkillEffects() {
  _skillTweens.clear();
  _skillObjects.clear();
}

void BaseSkillView::ClearSkillEffects() {
  // The exchange empties the member before the loop starts, so anything tracked while a tween is
  // being killed goes into the fresh list and cannot upset the iteration.
  for (auto& tween : std::exchange(_skillTweens, {}))
    if (tween) tween->Kill(false);
  // Objects go after the tweens, so no flight is left moving a destroyed one. The skill may have
  // destroyed some itself, hence the IsAlive test.
  for (auto& object : std::exchange(_skillObjects, {}))
    if (object && object->IsAlive()) object->DestroyNow();
  if (_tipText && _tipText->IsAlive()) _tipText->Owner().SetActive(false);  // the question is answered
}

void BaseSkillView::SettleBoardItems() {
  PATCHABLE(SettleBoardItems);
  if (!_gridPresenter) return;
  for (const auto& cell : _gridPresenter->ExistingCells) {
    const auto& item = cell->MatchItem;
    // Cells without an item are passed over, and so are items whose transform or scene object is
    // gone.
    if (!item || !item->transform || !item->transform->GetSceneObject()) continue;
    // Killed before the reset below; a tween still running would move or scale the item again on
    // its next step.
    engine::TweenEngine::Main().KillTarget(*item->transform);
    item->transform->SetPosition(cell->Position());
    item->transform->SetLocalScale(glm::vec3(1.0f));
    item->SetOrderDefault();
  }
}

}  // namespace Pelorin::Match3::Views
