/*
 * Plays a hero skill that marks 2x2 boxes on the board and fires them: the rows and columns
 * through a box light up in waves moving outward, then explode with it. The card's own use picks,
 * shows, fires and explodes in one routine. Its boxes stay in _selectCellGroups, and a later match
 * that touches one fires it through OnSkillCarnation and hands the cells back to the caller. Waves
 * are worked out before firing, since firing may empty the boxes. A turn or round change, a cancel
 * or a quit drops boxes and slots together.
 */
#include "heroes/carnation_view.h"

#include <algorithm>
#include <vector>

#include "battle/level_presenter.h"
#include "battle/match3_controller.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/anim/clip_player.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_engine.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;

namespace {

constexpr std::int32_t kLightOrder = 50;

bool Holds(const BaseSkillView::CellList& cells, const BaseSkillView::CellRef& cell) {
  return cells && std::ranges::find(cells, cell) != cells.end();
}

void AddOnce(BaseSkillView::CellList& cells, const BaseSkillView::CellRef& cell) {
  if (cell && !Holds(cells, cell)) cells.Add(cell);
}

// Null as soon as one link is gone, the scene object included, so callers can skip an item that
// left during a wait.
engine::Ref<engine::Transform> ItemTransform(const BaseSkillView::CellRef& cell) {
  const auto& item = cell ? cell->MatchItem : nullptr;
  return item && item->transform && item->transform->GetSceneObject() ? item->transform : nullptr;
}

}  // namespace

// ---- One box

void CarnationView::CellGroup::Add(engine::Ref<CellView> cell) {
  PATCHABLE(Add, cell);
  if (!cell || Contains(cell)) return;
  SelectedCells.Add(cell);
  ++Count;
  glm::vec3 sum(0.0f);
  // The centre is the mean of the cells' positions, recomputed on each add: cells at (0,0), (1,0),
  // (1,1) and (0,1) give (0.5, 0.5). Depth is held at 0.
  for (const auto& c : SelectedCells) sum += c->Position();
  Center = {sum.x / static_cast<float>(Count), sum.y / static_cast<float>(Count), 0.0f};
  MaxX = std::max(MaxX, cell->X);
  MaxY = std::max(MaxY, cell->Y);
  MinX = std::min(MinX, cell->X);
  MinY = std::min(MinY, cell->Y);
}

engine::Ref<CellView> CarnationView::CellGroup::GetChild(std::int32_t index) {
  PATCHABLE(GetChild, index);
  return index >= 0 && index < Count ? SelectedCells[index] : nullptr;
}

// Empties the cell list in place, so code that needs a fired box's cells afterwards must copy them
// before this runs.
void CarnationView::CellGroup::Clear() {
  PATCHABLE(Clear);
  if (SelectBox) SelectBox->DestroyNow();
  SelectBox = nullptr;
  Count = 0;
  SelectedCells.Clear();
  Center.x = Center.y = 0.0f;
}

bool CarnationView::CellGroup::Contains(const engine::Ref<CellView>& cell) const {
  return Holds(SelectedCells, cell);
}

// True for a cell in the box's columns or rows at any distance. A box over X 2 to 3 and Y 4 to 5
// takes (2, 0) and (7, 5) but not (1, 3).
bool CarnationView::CellGroup::InCross(const engine::Ref<CellView>& cell) const {
  return (cell->X >= MinX && cell->X <= MaxX) || (cell->Y >= MinY && cell->Y <= MaxY);
}

// ---- The life cycle

void CarnationView::FindParts() {
  PATCHABLE(FindParts);
  BaseSkillView::FindParts();
  FindPart(_backFXTemplate, "BackFXTemplate");
  FindPart(_selectBoxTemplate, "SelectBoxTemplate");
  FindPart(_selectBoxExplodeTemplate, "SelectBoxExplodeTemplate");
}

void CarnationView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
  SignalBus::OnSkillCarnation.Clear();
}

void CarnationView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Carnation", "");
  RunSkill(IEExecuteCard());
}

void CarnationView::CancelCard() {
  PATCHABLE(CancelCard);
  OnTurnOrRoundChange();
  BaseSkillView::CancelCard();
}

void CarnationView::QuitCard() {
  PATCHABLE(QuitCard);
  OnTurnOrRoundChange();
  BaseSkillView::QuitCard();
}

// The one teardown: cancel, quit, both signals and the last box firing end here. It can run twice
// in a row, as when the battle's end quits and then cancels, because the list is null by then.
// Routines must expect a null _selectCellGroups after each wait.
void CarnationView::OnTurnOrRoundChange() {
  PATCHABLE(OnTurnOrRoundChange);
  SignalBus::OnTurnChange.Remove(this, &CarnationView::OnTurnOrRoundChange);
  SignalBus::OnRoundChange.Remove(this, &CarnationView::OnTurnOrRoundChange);
  SignalBus::OnSkillCarnation.Clear();
  if (_selectCellGroups)
    for (const auto& group : _selectCellGroups) group->Clear();
  _selectCellGroups = nullptr;
}

// Each Remove comes before its Add so that a card played again while the slots are held leaves one
// subscription, not two.
void CarnationView::HoldSlots() {
  SignalBus::OnTurnChange.Remove(this, &CarnationView::OnTurnOrRoundChange);
  SignalBus::OnTurnChange.Add(this, &CarnationView::OnTurnOrRoundChange);
  SignalBus::OnRoundChange.Remove(this, &CarnationView::OnTurnOrRoundChange);
  SignalBus::OnRoundChange.Add(this, &CarnationView::OnTurnOrRoundChange);
  SignalBus::OnSkillCarnation.Assign(this, &CarnationView::OnSwapMatch);
}

void CarnationView::OnSwapMatch(ComboList matchCombos, std::function<void(CellList, ComboList)> onComplete) {
  RunSkill(IEOnSwapMatch(matchCombos, std::move(onComplete)));
}

// ---- Choosing boxes

engine::Ref<CarnationView::CellGroup> CarnationView::GetCellSquareGroup(CellRef selectCell,
                                                                        CellList cellDict) {
  PATCHABLE(GetCellSquareGroup, selectCell, cellDict);
  if (!selectCell || Holds(cellDict, selectCell)) return nullptr;
  const int x = selectCell->X, y = selectCell->Y;
  auto square = engine::MakeRef<CellGroup>();
  for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    auto cell = _gridPresenter->GetCell(x + dx, y + dy);
    if (cell && !Holds(cellDict, cell)) square->Add(cell);
  }
  // All four or nothing: a gap or a taken cell spoils the square, and only a full one is entered
  // in cellDict. The caller shares that list, which keeps its later squares from overlapping this
  // one.
  if (square->Count < 4) return nullptr;
  for (const auto& cell : square->SelectedCells) cellDict.Add(cell);
  return square;
}

// Tops the list up to _boxSelectCount, so boxes left from an earlier use count: with 3 wanted and
// 1 held, two passes run. Fewer come out when the free cells form no more squares.
void CarnationView::GetNoneMatchedCellGroup(GroupList cellGroups) {
  PATCHABLE(GetNoneMatchedCellGroup, cellGroups);
  if (!cellGroups) return;
  auto used = BoxCells(cellGroups);
  const int needed = _boxSelectCount - cellGroups.Count();
  for (int pass = 0; pass < needed; ++pass) {
    // Each pass tiles the free cells afresh on a copy, because every candidate reserves cells
    // though only one is kept. Scanned row by row, a free 4x4 area gives four candidates, not nine
    // overlapping ones.
    auto taken = CellList::New();
    for (const auto& cell : used) taken.Add(cell);
    std::vector<engine::Ref<CellGroup>> candidates;
    for (const auto& cell : _gridPresenter->ExistingCells) {
      if (Holds(used, cell)) continue;
      if (auto square = GetCellSquareGroup(cell, taken)) candidates.push_back(square);
    }
    if (candidates.empty()) continue;
    auto chosen = _lurvikTools->GetSyncRandomItem(candidates);
    for (const auto& cell : chosen->SelectedCells) used.Add(cell);
    cellGroups.Add(chosen);
  }
}

// ---- Waves

engine::List<BaseSkillView::CellList> CarnationView::SplitSquareCellGroup(GroupList groups) {
  // Yields the cells sharing a row or column with a box, without the box cells, grouped by
  // distance from the rectangle round all the boxes. The first wave holds the rectangle's inside
  // and the ring next to it, each later wave one ring. For a single box on a full board, away from
  // the edges, the inside adds nothing and the first ring adds eight cells, two on each side.
  PATCHABLE(SplitSquareCellGroup, groups);
  auto waves = engine::List<CellList>::New();
  if (!groups || groups.IsEmpty()) return waves;
  const auto boxCells = BoxCells(groups);
  if (boxCells.IsEmpty()) return waves;
  int L = INT_MAX, R = -1, T = INT_MAX, B = -1;
  for (const auto& cell : boxCells) {
    L = std::min(L, cell->X), R = std::max(R, cell->X);
    T = std::min(T, cell->Y), B = std::max(B, cell->Y);
  }
  // Drops what is off the board, belongs to a box, is in this wave already or crosses no box. The
  // test for repeats matters at ring corners, which two sides walk over.
  const auto joins = [&](CellList wave, int x, int y) {
    auto cell = _gridPresenter->GetCell(x, y);
    if (!cell || Holds(boxCells, cell) || Holds(wave, cell)) return;
    for (const auto& group : groups)
      if (group->InCross(cell)) return wave.Add(cell);
  };
  auto first = CellList::New();
  for (int x = L; x <= R; ++x)
    for (int y = T; y <= B; ++y) joins(first, x, y);
  waves.Add(first);
  const int width = _gridPresenter->Width, height = _gridPresenter->Height;
  for (int k = 1;; ++k) {
    // The first ring goes into the list already stored as wave one, so only later rings are added
    // below, and only when they hold cells.
    auto wave = k == 1 ? first : CellList::New();
    for (int x = L - k + 1; x <= R + k; ++x) joins(wave, x, T - k);
    for (int y = T - k + 1; y <= B + k; ++y) joins(wave, R + k, y);
    for (int x = R + k; x >= L - k; --x) joins(wave, x, B + k);
    for (int y = B + k; y >= T - k; --y) joins(wave, L - k, y);
    if (k > 1 && !wave.IsEmpty()) waves.Add(wave);
    // Stops once the ring is past the board on all four sides. On an 8x8 board, a box over X 2 to
    // 3 and Y 4 to 5 ends at k = 5, where T - k is -1 and R + k is 8.
    if (T - k < 0 && L - k < 0 && B + k >= height && R + k >= width) break;
  }
  // An empty wave would still cost an interval when fired.
  if (first.IsEmpty()) waves.RemoveAt(0);
  return waves;
}

// ---- Lights and swelling

void CarnationView::ScaleTriggerCells(CellList cells, glm::vec3 scale) {
  PATCHABLE(ScaleTriggerCells, cells, scale);
  if (!cells) return;
  for (const auto& cell : cells) {
    auto t = ItemTransform(cell);
    if (!t) continue;
    // A swell and the shrink after it can overlap; killing the old tween lets the latest target
    // win.
    engine::TweenEngine::Main().KillTarget(*t);
    engine::tweens::Scale(t, scale, _itemScaleDuration)->SetEase(_itemScaleEase);
  }
}

void CarnationView::LightTriggerCells(CellList cells, bool showScale) {
  PATCHABLE(LightTriggerCells, cells, showScale);
  auto fx = _levelPresenter ? _levelPresenter->FXPresenter : nullptr;
  if (!cells || !fx) return;
  const auto type = IsOwnTurn() ? Types::FXType::FX_CommonLight_Blue : Types::FXType::FX_CommonLight_Red;
  for (const auto& cell : cells) {
    const auto& item = cell->MatchItem;
    // The light is remembered on the item, so one that is already lit gets no second light.
    if (!item || item->FXCommonLight) continue;
    auto light = fx->ShowLight(type, cell->Position(), 0.0f, kLightOrder);
    if (!light || !light->GetSceneObject()) continue;
    item->FXCommonLight = light->GetSceneObject();
    auto t = light->GetSceneObject()->GetTransform();
    if (showScale)
      engine::tweens::Scale(t, _itemScale, _itemScaleDuration)->SetEase(_itemScaleEase);
    else
      t->SetLocalScale(glm::vec3(1.0f));
  }
}

// ---- The use

engine::Routine CarnationView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  HoldSlots();
  co_await engine::WaitSeconds(_skillMoveItemDelay);
  if (!_selectCellGroups) _selectCellGroups = GroupList::New();
  GetNoneMatchedCellGroup(_selectCellGroups);
  co_await IEShowBoxes();
  co_await engine::WaitSeconds(_autoMoveMatchItemDelay);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Carnation_2"));
  co_await engine::WaitSeconds(_selectBoxCellsLightDelay);
  // A turn change during the waits sets the list to null; an empty one stands in, and the routine
  // still runs through to its finish.
  auto groups = _selectCellGroups ? _selectCellGroups : GroupList::New();
  auto waves = SplitSquareCellGroup(groups);
  if (groups.IsEmpty())
    co_await engine::NextFrame();
  else
    co_await IEFire(groups, waves, false);
  co_await engine::WaitSeconds(_destroyAllExistingCellsDelay);
  ShakeCamera();
  co_await engine::NextFrame();
  co_await IEExplodeCells(WaveAndBoxCells(waves, groups));
  // A layout without its back effect used to leave the skill running for ever: it ends regardless.
  co_await IEFinishAnim();
}

engine::Routine CarnationView::IEShowBoxes() {
  if (!_selectCellGroups) co_return;
  // Walks a copy, because the waits below let a turn change or a match alter the list.
  for (const auto& group :
       std::vector<engine::Ref<CellGroup>>(_selectCellGroups.begin(), _selectCellGroups.end())) {
    Raise(SignalBus::OnPlayAudio, std::string("Skill_Carnation_1"));
    // A box kept from an earlier use already has its object: it is only put in place, without
    // growing or waiting.
    if (group->SelectBox) {
      group->SelectBox->GetTransform()->SetPosition(group->Center);
      continue;
    }
    if (_selectBoxTemplate) {
      auto box = engine::SceneObject::Instantiate(_selectBoxTemplate, GetTransform());
      box->SetActive(true);
      box->GetTransform()->SetPosition(group->Center);
      box->GetTransform()->SetLocalScale(glm::vec3(0.0f));
      engine::tweens::Scale(box->GetTransform(), 1.0f, _selectBoxShowScaleDuration)
          ->SetEase(_selectBoxShowScaleEase);
      group->SelectBox = box;
    }
    co_await engine::WaitSeconds(_selectBoxShowInterval);
  }
}

engine::Routine CarnationView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::NextFrame();
  HidePortrait();
  FinishCard();
}

// ---- Firing

engine::Routine CarnationView::IEFire(GroupList groups, engine::List<CellList> waves, bool clearBoxes) {
  const auto boxCells = BoxCells(groups);
  ScaleTriggerCells(boxCells, _itemScale);
  LightTriggerCells(boxCells, false);
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Carnation_3"));
  co_await engine::WaitSeconds(_selectBoxTriggerSpreadDelay);
  ScaleTriggerCells(boxCells, glm::vec3(1.0f));
  auto self = engine::Ref<CarnationView>(this);
  // Each wave shrinks on its own timer, not the loop's, so neighbouring waves overlap when the
  // interval is shorter than _itemScaleDuration. Four waves at 0.05 s hold the loop for 0.2 s.
  for (const auto& wave : waves) {
    LightTriggerCells(wave, false);
    ScaleTriggerCells(wave, _itemScale);
    _lurvikTools->DOLateExec(_itemScaleDuration,
                             [self, wave] { self->ScaleTriggerCells(wave, glm::vec3(1.0f)); });
    co_await engine::WaitSeconds(_selectBoxTriggerSpreadInterval);
  }
  co_await engine::WaitSeconds(_selectBoxTriggerEffectDelay);
  for (const auto& group : groups) Burst(group, clearBoxes);
}

void CarnationView::Burst(const engine::Ref<CellGroup>& group, bool clearBox) {
  engine::Ref<engine::SceneObject> burst;
  if (_selectBoxExplodeTemplate) {
    burst = engine::SceneObject::Instantiate(_selectBoxExplodeTemplate, GetTransform());
    burst->SetActive(true);
    burst->GetTransform()->SetPosition(group->Center);
    if (auto clip = burst->GetComponent<engine::ClipPlayer>()) clip->Play("Default");
  }
  _lurvikTools->DOLateExec(_selectBoxExplodeDelay, [burst] {
    Raise(SignalBus::OnPlayAudio, std::string("Skill_Carnation_4"));
    if (burst) burst->DestroyNow();
  });
  // The lambda holds its own reference, as a box to be cleared has left _selectCellGroups by now.
  if (clearBox) _lurvikTools->DOLateExec(_selectBoxDestroyDelay, [group] { group->Clear(); });
}

void CarnationView::ShakeCamera() {
  auto controller = _match3Controller.Lock();
  auto shaker = controller ? controller->CameraShaker : nullptr;
  if (auto shake = shaker ? shaker->ShakeCamera() : nullptr)
    shake->SetMagnitude(_shakeMultiplier, _shakeMoveRate);
}

BaseSkillView::CellList CarnationView::BoxCells(const GroupList& groups) {
  auto cells = CellList::New();
  if (!groups) return cells;
  for (const auto& group : groups)
    for (const auto& cell : group->SelectedCells) AddOnce(cells, cell);
  return cells;
}

// Needs no test for repeats: waves leave out box cells and share none among themselves, and chosen
// boxes do not overlap. One box on a full 8x8 board gives 24 wave cells and 4 of its own.
BaseSkillView::CellList CarnationView::WaveAndBoxCells(const engine::List<CellList>& waves,
                                                       const GroupList& groups) {
  auto cells = CellList::New();
  for (const auto& wave : waves)
    for (const auto& cell : wave) cells.Add(cell);
  if (groups)
    for (const auto& group : groups)
      for (const auto& cell : group->SelectedCells) cells.Add(cell);
  return cells;
}

// Moves the boxes out of _selectCellGroups, so a box holding several matched cells is taken once
// and later matches no longer find it.
CarnationView::GroupList CarnationView::TakeBoxesHolding(const CellList& cells) {
  auto taken = GroupList::New();
  if (!_selectCellGroups) return taken;
  for (const auto& cell : cells) {
    // The index stays put after a removal, since the next box slides into its place: with A, B, C,
    // taking B leaves C at 1.
    for (int i = 0; i < _selectCellGroups.Count();) {
      auto group = _selectCellGroups[i];
      if (!group->Contains(cell)) {
        ++i;
        continue;
      }
      _selectCellGroups.RemoveAt(i);
      taken.Add(group);
    }
  }
  return taken;
}

// ---- A swap's match

engine::Routine CarnationView::IEOnSwapMatch(ComboList matchCombos, SwapMatchDone onComplete) {
  PATCHABLE_ROUTINE(IEOnSwapMatch, matchCombos, onComplete);
  // Each path that runs to its end calls this once; two nulls mean that no box fired.
  const auto handBack = [&onComplete](CellList cells, ComboList excluded) {
    if (onComplete) onComplete(cells, excluded);
  };
  if (!matchCombos || matchCombos.IsEmpty()) {
    handBack(nullptr, nullptr);
    co_return;
  }
  if (!_selectCellGroups || _selectCellGroups.IsEmpty()) {
    OnTurnOrRoundChange();
    handBack(nullptr, nullptr);
    co_return;
  }
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Carnation_2"));
  auto matchCells = CellList::New();
  for (const auto& combo : matchCombos)
    for (const auto& cell : combo->ComboCells) AddOnce(matchCells, cell);
  auto fired = TakeBoxesHolding(matchCells);
  if (fired.IsEmpty()) {
    co_await engine::NextFrame();
    handBack(nullptr, nullptr);
    co_return;
  }
  // Taken before the display, which clears the fired boxes.
  auto waves = SplitSquareCellGroup(fired);
  auto cells = WaveAndBoxCells(waves, fired);
  auto firedCells = CellList::New();
  for (const auto& group : fired)
    for (const auto& cell : group->SelectedCells) firedCells.Add(cell);
  co_await IEFire(fired, waves, true);
  // The last box has fired, so the slots go too. The null test covers a turn change during the
  // display, which has done this already.
  if (_selectCellGroups && _selectCellGroups.IsEmpty()) OnTurnOrRoundChange();
  // A Line3 is left out even when it touches a fired box; combos of other types that touch one are
  // listed once each.
  auto excluded = ComboList::New();
  for (const auto& cell : firedCells)
    for (const auto& combo : matchCombos)
      if (combo->MatchType != Types::MatchType::Line3 && Holds(combo->ComboCells, cell) &&
          std::ranges::find(excluded, combo) == excluded.end())
        excluded.Add(combo);
  co_await engine::WaitSeconds(_destroyAllExistingCellsDelay);
  ShakeCamera();
  co_await engine::NextFrame();
  // The caller gets the cells here; unlike the card's own use, this routine explodes nothing
  // itself.
  handBack(cells, excluded);
}

// ---- Routines the scripts may start

engine::Routine CarnationView::IEFirstCheckExplodeAllCells() {
  // Display only: the boxes light up and burst but stay in the list, and no cell is exploded.
  PATCHABLE_ROUTINE(IEFirstCheckExplodeAllCells);
  if (!_selectCellGroups || _selectCellGroups.IsEmpty()) {
    co_await engine::NextFrame();
    co_return;
  }
  co_await IEFire(_selectCellGroups, SplitSquareCellGroup(_selectCellGroups), false);
}

// The taken boxes join the caller's explodeGroup before firing. Their cells must be read before
// _selectBoxDestroyDelay runs out after the burst, as the boxes are emptied then.
engine::Routine CarnationView::IECheckExplodeAllCells(CellList matchCells, GroupList explodeGroup) {
  PATCHABLE_ROUTINE(IECheckExplodeAllCells, matchCells, explodeGroup);
  auto taken = matchCells ? TakeBoxesHolding(matchCells) : GroupList::New();
  if (explodeGroup)
    for (const auto& group : taken)
      if (std::ranges::find(explodeGroup, group) == explodeGroup.end()) explodeGroup.Add(group);
  if (taken.IsEmpty()) {
    co_await engine::NextFrame();
    co_return;
  }
  co_await IEFire(taken, SplitSquareCellGroup(taken), true);
}

}  // namespace Pelorin::Match3::Views
