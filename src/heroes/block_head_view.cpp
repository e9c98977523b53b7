/*
 * Runs the skill as one long routine: it draws the targets, sends a spore out and back for each,
 * waits until every spore has landed, then lets the explosions follow in turn before a single
 * refill ends the card. The routine, the tweens and the delayed calls talk through shared counters
 * and flags, and the callbacks hold the view weakly. Spores and targets are matched by index, so
 * both lists must keep the same length and order. The mark IsSkillSelected on an item is what
 * stops two explosions from taking the same neighbour.
 */
#include "heroes/block_head_view.h"

#include <cmath>
#include <memory>

#include "battle/level_presenter.h"
#include "board_view/cells/explode_item_util.h"
#include "board_view/grid_presenter.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
constexpr std::int32_t kTargetOrder = 120;     ///< a target's item draws above its neighbours
constexpr float kNoTargetFinishDelay = 0.25f;  ///< seconds
constexpr float kBurstLifetime = 0.5f;         ///< seconds a burst shows
constexpr float kBurstLead = 0.2f;             ///< seconds added to the two burst delays
constexpr float kExplodeSettle = 0.1f;         ///< seconds after a step's explosion
constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

void BlockHeadView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_handLight, "HandLight");
  FindPart(_sporesTemplate, "SporesTemplate");
  FindPart(_bulleTemplate, "BulleTemplate");
}

void BlockHeadView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  ReadBoardSize();
}

void BlockHeadView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BeginUse();
  PlaySkillAudio("Music_Puppet", "Skill_Puppet_1");
  BaseSkillView::ExecuteCard();
  RunSkill(IEExecuteCard());
}

void BlockHeadView::FinishCard() {
  PATCHABLE(FinishCard);
  // Clearing only drops the handles; it does not stop a tween that is still running.
  _animTweeners.Clear();
  BaseSkillView::FinishCard();
}

void BlockHeadView::QuitCard() {
  PATCHABLE(QuitCard);
  QuitUse();
  DestroySpores();
}

// Both ends of IEExecuteCard come here, with targets and without.
void BlockHeadView::FinishAnim() {
  PATCHABLE(FinishAnim);
  HidePortrait();
  FinishCard();
}

bool BlockHeadView::CanBeSelectedToChange(CellRef cell) {
  PATCHABLE(CanBeSelectedToChange, cell);
  return IsOtherPlainItem(cell);
}

// Draws again on each call, so a use should go through it just once, by way of ChooseTargets. An
// extra call would move the battle generator on and change what is drawn afterwards.
BaseSkillView::CellList BlockHeadView::GetAllValidCells() {
  PATCHABLE(GetAllValidCells);
  return CheckerboardCells([this](const CellRef& cell) { return CanBeSelectedToChange(cell); });
}

BaseSkillView::CellList BlockHeadView::ChooseTargets() {
  PATCHABLE(ChooseTargets);
  return DrawTargets(GetAllValidCells());
}

void BlockHeadView::DistinctAdd(CellRef cell, CellList& cells) {
  if (cell && !cells.Contains(cell)) cells.Add(cell);
}

// Refuses a cell without an item, one already claimed, and one whose item may not pre-explode.
// Success both marks the item and adds the cell, so a true result means the cell belongs to this
// explosion.
bool BlockHeadView::Claim(const CellRef& cell, CellList& cells) {
  const auto& item = cell ? cell->MatchItem : nullptr;
  if (!item || item->IsSkillSelected || !item->CanPreExplode()) return false;
  item->IsSkillSelected = true;  // a cell touching two targets goes with the first
  DistinctAdd(cell, cells);
  return true;
}

// Walks the four neighbours, then the arm above each. With target (3,4) and an arm length of 2, on
// a free board, the order is (3,3), (3,2), (3,5), (3,4), (2,4), (2,3), (4,4), (4,3). The arm above
// the lower neighbour runs into the target itself.
BaseSkillView::CellList BlockHeadView::GetAroundsCells(CellRef targetCell) {
  PATCHABLE(GetAroundsCells, targetCell);
  auto cells = CellList::New();
  if (!targetCell || !_gridPresenter) return cells;
  static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right on screen
  for (const auto& step : kSteps) {
    auto cell = _gridPresenter->GetCell(targetCell->X + step[0], targetCell->Y + step[1]);
    if (!cell || !cell->Exists) continue;
    // A neighbour that cannot be claimed gets no arm either.
    if (!Claim(cell, cells)) continue;
    // Longer arms always go upwards from the neighbour.
    for (int k = 1; k < _compositeCircleCount; ++k) {
      auto above = _gridPresenter->GetCell(cell->X, cell->Y - k);
      // An arm ends at its first gap or refused cell; nothing beyond it is tried.
      if (!above || !above->Exists || !Claim(above, cells)) break;
    }
  }
  // Added without a claim, so the target explodes even if an earlier explosion has marked it. The
  // distinct check matters when an arm has already brought it in.
  DistinctAdd(targetCell, cells);
  return cells;
}

// Builds the whole flight as one sequence: out to a ring round the cell, a wait, a short drift
// further out, then back to the cell. The spores share the circle evenly with some jitter: of six,
// index 2 heads for 120 degrees, give or take 30.
engine::Ref<engine::Tween> BlockHeadView::FlySpore(const engine::Ref<engine::SceneObject>& spore,
                                                   const CellRef& cell, int index, int count,
                                                   Action onLanded) {
  // The flight's shape is for show only: the unsynchronised generator draws it.
  const float angle = (360.0f / static_cast<float>(count) * static_cast<float>(index) +
                       static_cast<float>(engine::Random::Range(-30, 30))) *
                      kDegrees;
  // Between 1 and 2 units, so the division by the radius below cannot meet zero.
  const float radius = engine::Random::Range(10.0f, 20.0f) * 0.1f;
  const glm::vec3 centre = cell->Position();
  const glm::vec3 burst = centre + glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0.0f);
  // The quotient is the unit direction from the cell, which puts the drift point 0.4 to 0.6 units
  // beyond the burst point.
  const glm::vec3 drift = burst + (burst - centre) / radius * engine::Random::Range(0.4f, 0.6f);
  auto t = spore->GetTransform();
  auto sequence = engine::tweens::MakeSequence();
  auto out = engine::tweens::Move(t, burst, _flyBoomDuration);
  out->SetEase(_flyBoomEase);
  sequence->Append(out);
  // This wait makes the spores land one after another. With the default times, index 3 takes 0.5 +
  // 0.3 + 0.3 + 0.6 = 1.7 seconds and index 0 takes 1.4.
  sequence->AppendInterval(_flyBackWaitToCellDuration * static_cast<float>(index));
  auto away = engine::tweens::Move(t, drift, _flyBoomBackDuration);
  away->SetEase(_flyBoomBackEase);
  sequence->Append(away);
  auto back = engine::tweens::Move(t, centre, _flyBackToCellDuration);
  back->SetEase(_flyBackToCellEase);
  sequence->Append(back);
  sequence->OnComplete(std::move(onLanded));
  return sequence;
}

engine::Routine BlockHeadView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(_waitFlySporeDuration);
  auto targets = ChooseTargets();
  engine::Weak<BlockHeadView> self(this);
  // With nothing to hit, the card still has to end, so a short delayed call finishes it and the
  // routine stops here.
  if (targets.IsEmpty()) {
    _lurvikTools->DOLateExec(kNoTargetFinishDelay, [self] {
      if (auto view = self.Lock()) view->FinishAnim();
    });
    co_return;
  }
  const int count = targets.Count();
  // Counts down from the number of targets. It is shared because the landing callbacks and the
  // wait below both need it.
  auto landed = std::make_shared<int>(count);
  _spores.clear();
  for (int i = 0; i < count; ++i) {
    const auto& cell = targets[i];
    if (cell->MatchItem) cell->MatchItem->SetOrder(kTargetOrder);
    auto spore =
        _sporesTemplate ? engine::SceneObject::Instantiate(_sporesTemplate, Owner().GetTransform()) : nullptr;
    if (spore) {
      spore->GetTransform()->SetPosition(cell->Position());
      spore->SetActive(true);
      TrackObject(spore);
    }
    // Pushed even when null, to keep spore i next to target i for the grow step.
    _spores.push_back(spore);
    Raise(SignalBus::OnPlayAudio, std::string("Skill_Puppet_2"));
    if (!spore) {
      // A target without a spore counts as landed at once; otherwise the wait for zero would never
      // end.
      --*landed;
      continue;
    }
    Keep(FlySpore(spore, cell, i, count, [landed] { --*landed; }));
  }
  co_await engine::WaitUntil([landed] { return *landed <= 0; });
  co_await engine::WaitSeconds(_flyOnItemWaitToScaleDuration);

  // The grow step runs only while the view lives, so the lock holds.
  co_await GrowInTurn(
      count, _mushroomClearAroundsItemsInterval, [self, spores = _spores, targets](int i, Action done) {
        return self.Lock()->SporeGrowUp(spores[static_cast<std::size_t>(i)], targets[i], std::move(done));
      });
  // Refilled only after the last explosion. A drop between two of them would move the items under
  // the targets still to come.
  co_await RefillBoard();
  HideBackSAnim();
  _spores.clear();
  FinishAnim();
}

engine::Routine BlockHeadView::SporeGrowUp(engine::Ref<engine::SceneObject> spore, CellRef targetCell,
                                           Action onComplete) {
  PATCHABLE_ROUTINE(SporeGrowUp, spore, targetCell, onComplete);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Puppet_3"));
  engine::Weak<BlockHeadView> self(this);
  co_await CompositeMushroom(targetCell, [self, spore] {
    if (auto view = self.Lock()) view->Burst(spore);
  });
  co_await engine::NextFrame();
  // Reports back one frame after the explosion has settled; this is the done callback handed over
  // by the grow step.
  if (onComplete) onComplete();
}

void BlockHeadView::Burst(const engine::Ref<engine::SceneObject>& spore) {
  // Reached through a delayed call, by which time the spore may be gone.
  if (!spore || !spore->IsAlive()) return;
  if (_bulleTemplate) {
    auto burst = engine::SceneObject::Instantiate(_bulleTemplate, Owner().GetTransform());
    burst->GetTransform()->SetPosition(spore->GetTransform()->Position());
    burst->SetActive(true);
    if (auto animator = burst->GetComponent<engine::Animator>()) animator->Play("Default");
    // The burst hangs under this view and can be destroyed with it before its time is up.
    engine::Weak<engine::SceneObject> weak(burst);
    _lurvikTools->DOLateExec(kBurstLifetime, GetSceneObject(), [weak] {
      if (auto object = weak.Lock()) object->DestroyNow();
    });
  }
  // The spore goes even when there is no burst template; its position had to be read before this.
  spore->DestroyNow();
}

engine::Routine BlockHeadView::CompositeMushroom(CellRef targetCell, Action burstAction) {
  PATCHABLE_ROUTINE(CompositeMushroom, targetCell, burstAction);
  co_await engine::WaitSeconds(_waitCircleCreateDuration);
  // The cells are claimed only now, after the wait, so they reflect what earlier explosions have
  // already taken.
  auto cells = GetAroundsCells(targetCell);
  // With the default times the burst comes 0.35 + 0.2 + 0.15 = 0.7 seconds from here. It runs
  // beside the explosion, and the routine does not wait for it.
  Keep(_lurvikTools->DOLateExec(_itemDelayToScaleDuration + kBurstLead + _itemInCircleDelayToScaleIn,
                                GetSceneObject(), burstAction));
  auto done = std::make_shared<bool>(false);
  Tools::ExplodeItemUtil::ExplodeCells(cells, [done] { *done = true; }, true);
  co_await engine::WaitUntil([done] { return *done; });
  co_await engine::WaitSeconds(kExplodeSettle);
}

}  // namespace Pelorin::Match3::Views
