/*
 * Drives the skill as a chain of routines, each link started by a timer, an explosion's callback
 * or a signal. ExecuteCard starts the rune routine; when its explosion reports back, WaitDropItems
 * fills the continuation slot and raises OnFinish. ContinueSkill then starts the walks, whose
 * explosion leads to IEFinishAnim and FinishCard. _exchangeCells carries the chosen cells into the
 * second phase, where one of them fixes a walked row. Delayed callbacks that need the view hold it
 * weakly and do nothing once it is gone.
 */
#include "heroes/army_duck_view.h"

#include <fmt/format.h>
#include <algorithm>
#include <memory>

#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "heroes/skill_steps.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {
constexpr float kRuneSoundDelay = 0.3f;  ///< seconds after a rune lands
constexpr float kRuneScale = 1.25f;
constexpr float kRuneSettle = 1.0f;   ///< seconds the runes show before the items turn
constexpr float kRuneLead = 0.1f;     ///< seconds added to the last rune's delay
constexpr float kExplodeWait = 1.0f;  ///< seconds between the turn and the explosion
constexpr std::int32_t kSpecialOrder = 108;
constexpr float kOldItemFade = 1.0f;  ///< seconds the replaced item plays "LionHide"
constexpr float kStraightCheckHold = 0.25f;
constexpr float kWalkLead = 0.25f;  ///< seconds before and after the walks
constexpr float kMarchSoundDelay = 0.4f;
constexpr float kCorpseStart = 0.5f;  ///< seconds a corpse stands before it walks
constexpr float kWalkTail = 0.1f;
constexpr float kWalkPast = 3.0f;  ///< world units a corpse walks past the far end

template <class T>
std::vector<T> Draw(const std::vector<T>& from, int count) {
  // Calls take from the battle generator in sequence, so adding, dropping or reordering one
  // changes the choices after it.
  return Pelorin::Tools::LurvikTools::Instance()->GetSyncRandomItems(from, count);
}
}  // namespace

void ArmyDuckView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_lightFXTemplate, "LightFXTemplate");
  FindPart(_blinkTemplate, "BlinkTemplate");
  FindPart(_fuwen, "Fuwen");
  FindPart(_smallCorpse, "SmallCorpse");
}

void ArmyDuckView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
}

void ArmyDuckView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  _exchangeCells.Clear();
  PlaySkillAudio("Music_Zombie", "Skill_Zombie_1");
  // Both phases run under the view: after a quit nothing of them changes the board.
  RunSkill(IEExecuteCard());
}

void ArmyDuckView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  RemoveRunes();
}

void ArmyDuckView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
}

void ArmyDuckView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  RemoveRunes();
}

void ArmyDuckView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  // The slot is emptied first, so a second signal cannot start the walks again.
  SignalBus::OnContinueSkill.Clear();
  if (SignalBus::OnPauseTime) SignalBus::OnPauseTime();
  RunSkill(IEContinueSkill());
}

// ---- First phase: runes, special items, explosion, the board settles.

engine::Routine ArmyDuckView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(_waitRuneThrowDuration);
  co_await StartStickRune();
  co_await engine::WaitSeconds(kExplodeWait);
  engine::Weak<ArmyDuckView> self(this);
  ExplodeCells(_exchangeCells, [self] {
    if (auto view = self.Lock()) view->RunSkill(view->WaitDropItems());
  });
}

engine::Routine ArmyDuckView::StartStickRune() {
  PATCHABLE_ROUTINE(StartStickRune);
  const auto plain = BoardCellsWhere([](const CellRef& cell) {
    const auto& item = cell->MatchItem;
    return item && item->ItemType == Types::ItemType::NormalColor && !item->Cover;  // locked cells qualify
  });
  const std::vector<CellRef> candidates(plain.begin(), plain.end());
  _exchangeCells.Clear();
  for (auto& cell : Draw(candidates, _exchangeCount)) _exchangeCells.Add(cell);
  _runeInfects = Draw(_runeInfects, static_cast<int>(_runeInfects.size()));

  _runes.clear();
  float longest = 0.0f;
  engine::Weak<ArmyDuckView> self(this);
  for (int i = 0; i < _exchangeCells.Count(); ++i) {
    const float delay = _runeSequenceInterval * static_cast<float>(i);
    longest = std::max(longest, delay + kRuneLead);
    auto cell = _exchangeCells[i];
    TrackTween(_lurvikTools->DOLateExec(delay, [self, cell] {
      auto view = self.Lock();
      if (!view) return;
      PlaySoundLater(view->_lurvikTools, kRuneSoundDelay, "Skill_Zombie_2");
      auto rune = view->_fuwen ? engine::SceneObject::Instantiate(view->_fuwen, view->Owner().GetTransform())
                               : nullptr;
      if (!rune) {
        Pelorin::Tools::PLDebug::LogError(
            fmt::format("create rune failed: {0}", view->_fuwen ? view->_fuwen->Name() : "null"));
        // An empty entry keeps _runes in step with _exchangeCells, since TurnSpecial finds the
        // rune of a cell by its index.
        view->_runes.push_back(nullptr);
        return;
      }
      view->_runes.push_back(rune);
      view->TrackObject(rune);
      if (cell->MatchItem && cell->MatchItem->transform)
        rune->GetTransform()->SetPosition(cell->MatchItem->transform->Position());
      else
        rune->GetTransform()->SetPosition(cell->Position());
      rune->GetTransform()->SetLocalScale(glm::vec3(kRuneScale, kRuneScale, 1.0f));
      rune->SetActive(true);
    }));
  }
  // The runes run on their own timers, so this wait has to outlast them. With three runes at 0.25
  // s the last is due at 0.5 s, longest is 0.6 and the items turn at 1.6 s; with no candidates
  // they would at 1 s.
  co_await engine::WaitSeconds(longest + kRuneSettle);
  for (int i = 0; i < _exchangeCells.Count(); ++i)
    TurnSpecial(static_cast<std::size_t>(i), _exchangeCells[i]);
}

void ArmyDuckView::TurnSpecial(std::size_t index, const CellRef& cell) {
  if (index < _runes.size() && _runes[index] && _runes[index]->IsAlive()) _runes[index]->DestroyNow();
  // Held before CreateItem is handed the cell, because the old item's colour, position and fade
  // are still needed afterwards.
  auto old = cell->MatchItem;
  // The shuffled types are dealt round: four cells get four different types and a fifth gets the
  // first again (4 % 4 = 0).
  const auto type = _runeInfects[index % _runeInfects.size()];
  const auto colour = old ? old->ColorType : Types::ColorType::Any;
  auto item = _itemPresenter->CreateItem(cell, type, colour, Types::CoverType::None, Types::Direction::None);
  if (!item) return;
  item->SetOrder(kSpecialOrder);
  item->SetOneTurn(old);
  if (old && old->transform && item->transform) item->transform->SetPosition(old->transform->Position());
  if (_lightFXTemplate && item->transform) {
    auto light = engine::SceneObject::Instantiate(_lightFXTemplate, item->transform);
    light->GetTransform()->SetPosition(item->transform->Position());
    light->SetActive(true);
    auto parts = engine::List<engine::Ref<engine::Transform>>::New();
    parts.Add(light->GetTransform());
    item->CreateExternal(parts);
  }
  item->PlayAnim("Showup");
  if (!old) return;
  old->StopAnim();
  old->PlayAnim("LionHide");
  TrackTween(_lurvikTools->DOLateExec(kOldItemFade, [old] {
    old->PlayAnim("Idle");
    old->RemoveItem();
  }));
}

engine::Routine ArmyDuckView::WaitDropItems() {
  PATCHABLE_ROUTINE(WaitDropItems);
  co_await engine::NextFrame();
  // The slot has to be filled before OnFinish is raised below; a battle that continued at once
  // would otherwise find nothing to call.
  SignalBus::OnContinueSkill.Assign(this, &ArmyDuckView::ContinueSkill);
  if (_levelPresenter) _levelPresenter->IsStraightCheckMatch = true;
  co_await engine::WaitSeconds(kStraightCheckHold);
  if (_levelPresenter) _levelPresenter->IsStraightCheckMatch = false;
  if (SignalBus::OnFinish) SignalBus::OnFinish();  // the battle settles the board, then continues us
}

// ---- Second phase: the corpses walk three rows.

std::vector<std::int32_t> ArmyDuckView::DrawWalkRows() {
  PATCHABLE(DrawWalkRows);
  const int width = _gridPresenter->Width;
  std::vector<std::int32_t> rows;
  for (int i = 0; i < width; ++i) rows.push_back(i);  // drawn from the column range, as both clients do
  std::vector<CellRef> exchange(_exchangeCells.begin(), _exchangeCells.end());
  auto picked = Draw(exchange, 1);
  // The rune's row leaves the pool so that it cannot be drawn twice. With width 9 and a rune in
  // row 4, two rows come from 0-3 and 5-8, say 7 and 1, and the result is 7, 1, 4. Without a rune
  // cell the result is one row shorter.
  if (!picked.empty()) std::erase(rows, picked.front()->Y);
  auto walked = Draw(rows, _corpseWalkCount - 1);
  if (!picked.empty()) walked.push_back(picked.front()->Y);
  // These may still exceed the board's height; PlanWalks drops such rows.
  return walked;
}

std::vector<ArmyDuckView::Walk> ArmyDuckView::PlanWalks() {
  const int width = _gridPresenter->Width;
  std::vector<std::int32_t> sides;
  // Half the corpses, rounded down, start on the left: three give -1, 1, 1, which the draw below
  // shuffles.
  for (int k = 0; k < _corpseWalkCount; ++k) sides.push_back(k < _corpseWalkCount / 2 ? -1 : 1);
  std::vector<float> delays;
  // The spread grows with i: i = 0 gives 0.30, and i = 4 with a roll of 15 gives (60 + 30) * 0.01
  // = 0.90. Shuffling then detaches the delays from the order of the walks.
  for (int i = 0; i < width; ++i)
    delays.push_back(static_cast<float>(i * Tools::RandomTool::Range(10, 20) + 30) * 0.01f);
  delays = Draw(delays, width);
  sides = Draw(sides, static_cast<int>(sides.size()));
  const auto rows = DrawWalkRows();
  std::vector<Walk> walks;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // A roll of 95 turns the default 3.5 s into 3.325 s.
    const float duration =
        _corpseMoveDuration * static_cast<float>(Tools::RandomTool::Range(90, 100)) * 0.01f;
    // A row the board lacks, or a walk beyond the drawn sides or delays, is skipped after its draw.
    if (rows[k] >= _gridPresenter->Height || k >= sides.size() || k >= delays.size()) continue;
    // With the default scale 0.5, a drawn 0.90 becomes a start at 0.5 * 0.90 + 0.25 = 0.70 s.
    walks.push_back({rows[k], sides[k], _corpseSequenceInterval * delays[k] + kWalkLead, duration});
  }
  return walks;
}

engine::Routine ArmyDuckView::IEContinueSkill() {
  PATCHABLE_ROUTINE(IEContinueSkill);
  _collected.Clear();
  co_await engine::WaitSeconds(kWalkLead);
  PlaySoundLater(_lurvikTools, kMarchSoundDelay, "Skill_Zombie_3");
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Skill");
  const auto walks = PlanWalks();
  // Counts only the walks that were kept, and is set before any timer can reach CollectRow, which
  // lowers it.
  _walksLeft = static_cast<int>(walks.size());
  float latestEnd = 0.0f;
  engine::Weak<ArmyDuckView> self(this);
  for (const auto& walk : walks) {
    latestEnd = std::max(latestEnd, walk.delay + walk.duration + kWalkTail);
    TrackTween(_lurvikTools->DOLateExec(walk.delay, [self, walk] {
      if (auto view = self.Lock()) view->SpawnCorpse(walk);
    }));
  }
  co_await engine::WaitSeconds(latestEnd + kWalkLead);
  // The timed wait leaves out the 0.5 s a corpse stands. A lone walk with delay 0.70 and duration
  // 3.325 is waited for until 4.375 s but collects at 4.525 s, so the counter has the last word. A
  // vanished view also ends the wait.
  co_await engine::WaitUntil([self] {
    auto view = self.Lock();
    return !view || view->_walksLeft <= 0;
  });
  ExplodeCells(_collected, [self] {
    if (auto view = self.Lock()) view->RunSkill(view->IEFinishAnim());
  });
}

void ArmyDuckView::SpawnCorpse(const Walk& walk) {
  const int width = _gridPresenter->Width;
  auto start = _gridPresenter->GetCell(walk.side > 0 ? width - 1 : 0, walk.row);
  if (!start || !_smallCorpse) {
    // A corpse that cannot be made still hands in its row; otherwise _walksLeft would stay above
    // zero and the skill would never finish.
    CollectRow(walk.row);
    return;
  }
  auto corpse = engine::SceneObject::Instantiate(_smallCorpse, Owner().GetTransform());
  TrackObject(corpse);
  auto scale = corpse->GetTransform()->LocalScale();
  scale.x *= static_cast<float>(walk.side);  // mirrored when it starts on the left
  corpse->GetTransform()->SetLocalScale(scale);
  corpse->GetTransform()->SetPosition(start->Position());
  corpse->SetActive(true);
  const float x0 = start->Position().x;
  engine::Weak<ArmyDuckView> self(this);
  TrackTween(_lurvikTools->DOLateExec(kCorpseStart, [self, walk, corpse, x0] {
    auto view = self.Lock();
    if (!view) return;
    view->BlinkRow(walk);
    // The target mirrors the start about x = 0 and adds three units, which relies on the board
    // being centred there: from 4 on the right it is -7, from -4 on the left it is 7.
    auto step = engine::tweens::Move(corpse->GetTransform(), engine::tweens::Axis::X,
                                     -x0 - kWalkPast * static_cast<float>(walk.side), walk.duration);
    step->SetEase(view->_corpseMoveEase);
    step->OnComplete([corpse] {
      if (corpse->IsAlive()) corpse->DestroyNow();
    });
    view->TrackTween(step);
    // The row is collected when both the walk and the last blink are due. Nine columns at 0.1 s
    // need 0.8 s, so a walk of 3.325 s decides.
    const float collectAt = std::max(
        view->_elementBlinkInterval * static_cast<float>(view->_gridPresenter->Width - 1), walk.duration);
    view->TrackTween(view->_lurvikTools->DOLateExec(collectAt, [self, walk] {
      if (auto owner = self.Lock()) owner->CollectRow(walk.row);
    }));
  }));
}

void ArmyDuckView::BlinkRow(const Walk& walk) {
  const int width = _gridPresenter->Width;
  engine::Weak<ArmyDuckView> self(this);
  for (int c = 0; c < width; ++c) {
    auto cell = _gridPresenter->GetCell(walk.side < 0 ? c : width - 1 - c, walk.row);
    // A gap keeps its time slot, so the blinks beyond it do not come early.
    if (!cell) continue;
    TrackTween(_lurvikTools->DOLateExec(_elementBlinkInterval * static_cast<float>(c), [self, cell] {
      auto view = self.Lock();
      if (!view || !view->_blinkTemplate) return;
      auto blink = engine::SceneObject::Instantiate(view->_blinkTemplate, view->Owner().GetTransform());
      blink->GetTransform()->SetPosition(cell->Position());
      blink->SetActive(true);
      view->TrackObject(blink);
      // Listed here even when an item gets it as its light, so that cancelling, quitting or
      // finishing can destroy whichever blinks are still alive.
      view->_blinks.push_back(blink);
      if (!cell->MatchItem) return;
      cell->MatchItem->FXCommonLight = blink;
      if (auto fx = view->_levelPresenter ? view->_levelPresenter->FXPresenter : nullptr)
        fx->InstantiateFXCommonLightExternal(cell);
    }));
  }
}

void ArmyDuckView::CollectRow(std::int32_t row) {
  for (int x = _gridPresenter->Width - 1; x >= 0; --x) {
    auto cell = _gridPresenter->GetCell(x, row);
    if (cell && cell->MatchItem && !_collected.Contains(cell)) _collected.Add(cell);
  }
  // Lowered even when the row gave no items, because IEContinueSkill waits for walks and not for
  // cells.
  --_walksLeft;
}

engine::Routine ArmyDuckView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Hide");
  HidePortrait();
  // Blinks over cells that held no item are nobody's light: they go with the skill.
  for (auto& blink : std::exchange(_blinks, {}))
    if (blink && blink->IsAlive()) blink->DestroyNow();
  FinishCard();
}

void ArmyDuckView::RemoveRunes() {
  // The list is emptied before its objects go, so cancelling and then quitting finds nothing left
  // to destroy twice.
  for (auto& rune : std::exchange(_runes, {}))
    if (rune && rune->IsAlive()) rune->DestroyNow();
  for (auto& blink : std::exchange(_blinks, {}))
    if (blink && blink->IsAlive()) blink->DestroyNow();
}

}  // namespace Pelorin::Match3::Views
