/*
 * Draws its targets, drops a spore on each and explodes the items beneath. IEExecuteCard leads the
 * whole run: it launches the spores together, waits on a shared counter until they have landed,
 * bursts them in turn through SporeGrowUp and CompositeMushroom, then refills the board once and
 * finishes. The spore list and the target list are matched by index, so a spore that could not be
 * made still takes up a slot. With no targets the run skips straight to a short pause and the same
 * finish.
 */
#include "heroes/matchstick_men_view.h"

#include <memory>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "board_view/cell_view.h"
#include "board_view/cells/explode_item_util.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/camera_shaker.h"
#include "core/lurvik_tools.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"

namespace Pelorin::Match3::Views {

namespace {
constexpr std::int32_t kTargetOrder = 120;     ///< above the skill's dark mask
constexpr float kNoTargetFinishDelay = 0.25f;  ///< seconds
constexpr float kFlightDelay = 0.7f;           ///< seconds a new spore hangs before it flies
constexpr float kSporeEnd = 0.2f;              ///< seconds a burst spore and its burst linger
// Seconds added to the two scale delays before CompositeMushroom runs its callback.
constexpr float kBurstLead = 0.2f;
// Seconds between the end of the explosion and the end of CompositeMushroom.
constexpr float kExplodeSettle = 0.1f;
const glm::vec3 kSporeStart{0.0f, 3.0f, 0.0f};  ///< above the HUD's back-bottom point
}  // namespace

void MatchstickMenView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_sporesTemplate, "SporesTemplate");
  FindPart(_bulleTemplate, "BulleTemplate");
}

void MatchstickMenView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  ReadBoardSize();
}

void MatchstickMenView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BeginUse();
  PlaySkillAudio("Music_Puppet", "Skill_Puppet_1");
  BaseSkillView::ExecuteCard();
  RunSkill(IEExecuteCard());
}

void MatchstickMenView::FinishCard() {
  PATCHABLE(FinishCard);
  _animTweeners.Clear();
  BaseSkillView::FinishCard();
}

void MatchstickMenView::QuitCard() {
  PATCHABLE(QuitCard);
  QuitUse();
  // Routines stop before the clean-up, or a run still waiting could launch or burst spores after
  // DestroySpores and SettleBoardItems have done their work.
  engine::StopAllRoutines(*this);
  DestroySpores();
  SettleBoardItems();
}

void MatchstickMenView::FinishAnim() {
  PATCHABLE(FinishAnim);
  HidePortrait();
  FinishCard();
}

bool MatchstickMenView::CanBeSelectedToChange(CellRef cell) {
  PATCHABLE(CanBeSelectedToChange, cell);
  return IsOtherPlainItem(cell);
}

// Each call spends a draw of the battle generator, so calling it just to look would shift the
// draws that follow.
BaseSkillView::CellList MatchstickMenView::GetAllValidCells() {
  PATCHABLE(GetAllValidCells);
  return CheckerboardCells([this](const CellRef& cell) { return CanBeSelectedToChange(cell); });
}

BaseSkillView::CellList MatchstickMenView::ChooseTargets() {
  PATCHABLE(ChooseTargets);
  return DrawTargets(GetAllValidCells());
}

BaseSkillView::CellList MatchstickMenView::GetAroundsCells(CellRef cell) {
  PATCHABLE(GetAroundsCells, cell);
  (void)cell;
  // Empty but not null: CompositeMushroom adds the target to this list.
  return CellList::New();
}

// Returns null without a template. The flight then never exists to lower the counter, so the
// caller must do it.
engine::Ref<engine::SceneObject> MatchstickMenView::LaunchSpore(const CellRef& cell,
                                                                std::shared_ptr<int> landed) {
  if (!_sporesTemplate) return nullptr;
  auto spore = engine::SceneObject::Instantiate(_sporesTemplate, Owner().GetTransform());
  auto hud = _levelPresenter ? _levelPresenter->_uiBattlePresenter : nullptr;
  // Without a HUD the spore starts above the view's own position.
  const glm::vec3 from = (hud ? hud->GetUIBackBottomPos() : GetTransform()->Position()) + kSporeStart;
  auto t = spore->GetTransform();
  t->SetPosition(from);
  t->SetLocalScale({2.0f, 2.0f, 1.0f});
  spore->SetActive(true);
  TrackObject(spore);
  auto clips = spore->GetComponent<engine::ClipPlayer>();
  if (clips) clips->Play("Default");
  // The spore hangs, then drops onto its cell while it shrinks to its own size.
  auto move = engine::tweens::Move(t, cell->Position(), _flyBackToCellDuration);
  move->SetEase(_flyBackToCellEase);
  auto shrink = engine::tweens::Scale(t, 1.0f, _flyBackToCellDuration);
  shrink->SetEase(_flyBoomBackEase);
  auto flight = engine::tweens::MakeSequence();
  // The shrink is joined to the move, so both run together after the hang. With the defaults a
  // spore lands 0.7 + 0.6 = 1.3 s after launch, having gone from scale 2 to 1.
  flight->AppendInterval(kFlightDelay).Append(move).Join(shrink);
  // The counter is lowered even if the clip player has been destroyed; otherwise IEExecuteCard
  // would go on waiting for this spore.
  flight->OnComplete([clips, landed] {
    if (clips && clips->IsAlive()) clips->Play("Idle");
    --*landed;
  });
  Keep(flight);
  return spore;
}

engine::Routine MatchstickMenView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowBackSAnim();
  auto targets = ChooseTargets();
  engine::Weak<MatchstickMenView> self(this);
  if (targets.IsEmpty()) {
    // Nothing to burst: the back animation goes too, and the skill ends.
    Keep(Later(kNoTargetFinishDelay, [self] {
      if (auto view = self.Lock()) {
        view->HideBackSAnim();
        view->FinishAnim();
      }
    }));
    co_return;
  }
  const int count = targets.Count();
  // Set to the full count before the first launch, so it can't reach zero while spores are still
  // being made. With 6 targets and one failed spore, the loop takes off 1 and the landings take
  // off the other 5.
  auto landed = std::make_shared<int>(count);
  _spores.clear();
  for (int i = 0; i < count; ++i) {
    const auto& cell = targets[i];
    if (cell->MatchItem) cell->MatchItem->SetOrder(kTargetOrder);
    auto spore = LaunchSpore(cell, landed);
    if (!spore) --*landed;
    // A null is stored too, which keeps _spores[i] paired with targets[i].
    _spores.push_back(spore);
  }
  co_await engine::WaitUntil([landed] { return *landed <= 0; });
  co_await engine::WaitSeconds(_flyOnItemWaitToScaleDuration);

  // The grow step runs only while the view lives, so the lock holds.
  co_await GrowInTurn(
      count, _mushroomClearAroundsItemsInterval, [self, spores = _spores, targets](int i, Action done) {
        // Both lists are copies held by the closure, so later changes to _spores don't reach it. A
        // null spore is accepted: its burst effect is skipped but its cell still explodes.
        return self.Lock()->SporeGrowUp(spores[static_cast<std::size_t>(i)], targets[i], std::move(done));
      });
  // One refill after the bursts, so that cells don't move while later targets are still waiting
  // for theirs.
  co_await RefillBoard();
  HideBackSAnim();
  _spores.clear();
  FinishAnim();
}

void MatchstickMenView::DestroyLater(float seconds, engine::Ref<engine::SceneObject> object) {
  if (!object) return;
  // The same object may be scheduled twice or destroyed early by DestroySpores; the check lets the
  // first one win.
  Keep(_lurvikTools->DOLateExec(seconds, GetSceneObject(), [object] {
    if (object->IsAlive()) object->DestroyNow();
  }));
}

engine::Routine MatchstickMenView::SporeGrowUp(engine::Ref<engine::SceneObject> spore, CellRef targetCell,
                                               Action onComplete) {
  PATCHABLE_ROUTINE(SporeGrowUp, spore, targetCell, onComplete);
  engine::Ref<engine::SceneObject> burst;
  if (_bulleTemplate && spore && spore->IsAlive()) {
    burst = engine::SceneObject::Instantiate(_bulleTemplate, Owner().GetTransform());
    burst->GetTransform()->SetPosition(spore->GetTransform()->Position());
    burst->SetActive(true);
    TrackObject(burst);
    if (auto animator = burst->GetComponent<engine::Animator>()) animator->Play("Default");
  }
  if (spore && spore->IsAlive())
    if (auto clips = spore->GetComponent<engine::ClipPlayer>()) clips->Play("Idle");
  auto controller = _match3Controller.Lock();
  auto shaker = controller ? controller->CameraShaker : nullptr;
  if (auto shake = shaker ? shaker->ShakeCamera() : nullptr) shake->SetMagnitude(0.5f, -1.0f);
  DestroyLater(kSporeEnd, spore);
  engine::Weak<MatchstickMenView> self(this);
  // With the defaults this callback runs 0.1 + 0.7 = 0.8 s in and the burst goes 0.2 s later, at
  // 1.0 s. The spore was already due to go at 0.2 s, so its second call normally finds it dead and
  // does nothing.
  co_await CompositeMushroom(targetCell, [self, spore, burst] {
    if (auto view = self.Lock()) {
      view->DestroyLater(kSporeEnd, spore);
      view->DestroyLater(kSporeEnd, burst);
    }
  });
  co_await engine::NextFrame();
  // Tells GrowInTurn that this target is done, so it has to be reached whether or not there was a
  // spore.
  if (onComplete) onComplete();
}

engine::Routine MatchstickMenView::CompositeMushroom(CellRef targetCell, Action zoomIn) {
  PATCHABLE_ROUTINE(CompositeMushroom, targetCell, zoomIn);
  co_await engine::WaitSeconds(_waitCircleCreateDuration);
  auto cells = GetAroundsCells(targetCell);
  // The target is what explodes, as GetAroundsCells gives no cells; the check keeps it single
  // should that list ever hold it.
  if (targetCell && !cells.Contains(targetCell)) cells.Add(targetCell);
  // 0.15 + 0.35 + 0.2 = 0.7 s with the defaults. It is scheduled before the explosion so that both
  // run side by side.
  Keep(_lurvikTools->DOLateExec(_itemInCircleDelayToScaleIn + _itemDelayToScaleDuration + kBurstLead,
                                GetSceneObject(), zoomIn));
  // The flag is shared, not a plain local, so the callback can still write to it if this routine
  // has been stopped.
  auto done = std::make_shared<bool>(false);
  Tools::ExplodeItemUtil::ExplodeCells(cells, [done] { *done = true; }, true);
  co_await engine::WaitUntil([done] { return *done; });
  co_await engine::WaitSeconds(kExplodeSettle);
}

}  // namespace Pelorin::Match3::Views
