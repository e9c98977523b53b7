/*
 * Lets one swap of neighbouring cells be made and, if it gives a match, burns up to three cells to
 * each side of the match's line. The swap comes from the owner's input, a network move or the
 * robot; all three go through ExecSwipe and meet in CheckMatch, which swaps back or starts
 * IEContinueCard. That routine hands the burn cells to the battle and raises OnMatch, and the
 * battle's OnContinueSkill then leads to FinishCard. While the hero waits for the swap it holds
 * the battle's swipe handlers, so finish, cancel and quit each call GiveSwipesBack.
 */
#include "heroes/fire_dragon_view.h"

#include "heroes/skill_steps.h"

#include "battle/battle_stored_data.h"
#include "battle/level_presenter.h"
#include "battle/link/custom_net_data.h"
#include "battle/net_service.h"
#include "board/detect_util.h"
#include "board/swap_records.h"
#include "board_view/cell_view.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/input_manager.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/tweens.h"
#include "ui/battle_hud/ui_battle_presenter.h"
#include "ui/battle_hud/ui_player_view.h"

namespace Pelorin::Match3::Views {

using Presenters::LevelPresenter;
using Tools::SignalBus;
using Types::Direction;
using Types::SkillOrientation;

namespace {
using TransformRef = engine::Ref<engine::Transform>;
using CellSwipe = void (LevelPresenter::*)(TransformRef, TransformRef);
using DirSwipe = void (LevelPresenter::*)(TransformRef, Direction);
using OwnCellSwipe = void (FireDragonView::*)(TransformRef, TransformRef);
using OwnDirSwipe = void (FireDragonView::*)(TransformRef, Direction);

/// Seconds between the flames of two centres, and before the flames show.
constexpr float kFlameInterval = 0.2f;
constexpr float kBeforeFlames = 0.3f;
/// Seconds the flames burn before they go.
constexpr float kFlamesLife = 3.0f;
/// Seconds before the portrait hides, the hide itself, and the wait before finishing.
constexpr float kHideDelay = 1.0f;
constexpr float kHideSeconds = 2.0f;
constexpr float kBeforeFinish = 1.0f;
/// Seconds the cancelled show's parts take to hide.
constexpr float kCancelHide = 0.5f;
/// Seconds of the robot's thinking before its swipe.
constexpr float kRobotDelay = 1.0f;
/// Cells a flame runs each way from its centre.
constexpr int kReach = 3;

/// The two flames of a centre, back to back along its line (degrees about the screen axis).
std::pair<float, float> FlameTurns(SkillOrientation orientation) {
  // The two angles of a pair differ by 180 degrees, so one template serves both halves of the
  // line. Any orientation other than Vertical gets the horizontal pair.
  return orientation == SkillOrientation::Vertical ? std::pair{90.0f, -90.0f} : std::pair{0.0f, 180.0f};
}
}  // namespace

// Either template may be null later on: MarkItem and the flame loop test for it, so a missing one
// costs its effect and not the burn.
void FireDragonView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_maskColorTemplate, "MaskColorTemplate");
  FindPart(_fireTemplate, "FireTemplate");
}

void FireDragonView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
}

void FireDragonView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  // CheckMatch and its swap back read the pair from these fields, so the cells of an earlier use
  // must not stay in them. With nulls ExecSwipe simply refuses.
  _cell0 = _cell1 = nullptr;
  PlaySkillAudio("Music_Priestess", "Skill_Priestess_1");
  RaiseContinueTime();  // the clock runs while the owner chooses the swipe
  SetIsCancelAvailable(true);
  _particleFires.Clear();
  RunSkill(IEExecuteCard());
}

engine::Routine FireDragonView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await IEShowTip();
  // Swipes are taken over only once the portrait and the tip have been shown; this is also the
  // routine's last step, and the rest of the skill is driven by callbacks.
  StartCheckingMove();
}

// ---- Taking the swipe

void FireDragonView::TakeSwipes() {
  if (!_inputManager || !_levelPresenter) return;
  auto* level = _levelPresenter.Get();
  // The battle's handlers come off before the hero's go on, otherwise one swipe would reach both.
  // HandleSwipe is overloaded in both classes, so the casts choose the version, and the one
  // removed has to be the one that was added.
  _inputManager->OnSwipe.Remove(level, static_cast<CellSwipe>(&LevelPresenter::HandleSwipe));
  _inputManager->OnSwipeDir.Remove(level, static_cast<DirSwipe>(&LevelPresenter::HandleSwipe));
  _inputManager->OnSwipe.Add(this, static_cast<OwnCellSwipe>(&FireDragonView::HandleSwipe));
  _inputManager->OnSwipeDir.Add(this, static_cast<OwnDirSwipe>(&FireDragonView::HandleSwipe));
}

void FireDragonView::GiveSwipesBack() {
  if (_inputManager) {
    _inputManager->OnSwipe.Remove(this, static_cast<OwnCellSwipe>(&FireDragonView::HandleSwipe));
    _inputManager->OnSwipeDir.Remove(this, static_cast<OwnDirSwipe>(&FireDragonView::HandleSwipe));
    if (_levelPresenter) {
      auto* level = _levelPresenter.Get();
      // Taken off first, so a second give-back (a cancel after a quit) never doubles them.
      _inputManager->OnSwipe.Remove(level, static_cast<CellSwipe>(&LevelPresenter::HandleSwipe));
      _inputManager->OnSwipeDir.Remove(level, static_cast<DirSwipe>(&LevelPresenter::HandleSwipe));
      _inputManager->OnSwipe.Add(level, static_cast<CellSwipe>(&LevelPresenter::HandleSwipe));
      _inputManager->OnSwipeDir.Add(level, static_cast<DirSwipe>(&LevelPresenter::HandleSwipe));
    }
  }
  // OnMove is replaced by Assign, not added to, so the battle's handler has to be put back
  // explicitly. The flag is set only when StartCheckingMove took OnMove, and the exchange clears
  // it, so repeated endings assign it at most once per take-over.
  if (std::exchange(_holdsMove, false) && _netService && _levelPresenter)
    _netService->OnMove.Assign(_levelPresenter.Get(), &LevelPresenter::HandleNetMove);
}

void FireDragonView::StartCheckingMove() {
  PATCHABLE(StartCheckingMove);
  TakeSwipes();
  // On the owner's turn the move comes from the finger and OnMove stays with the battle. On the
  // other turn the hero takes OnMove first and only then starts the handling of operation data, so
  // a move that is already waiting finds this hero and not the battle.
  if (IsOwnTurn()) {
    if (_inputManager) _inputManager->StartCheckInput();
  } else {
    if (_netService) {
      _netService->OnMove.Assign(this, &FireDragonView::HandleNetMove);
      _holdsMove = true;
    }
    StartHandleOperationData();
  }
  CheckAIInput();
}

void FireDragonView::HandleSwipe(TransformRef tsfm0, TransformRef tsfm1) {
  PATCHABLE(HandleSwipe, tsfm0, tsfm1);
  auto from = Utilities::Match3Util::GetCellView(tsfm0);
  auto to = Utilities::Match3Util::GetCellView(tsfm1);
  Direction direction = Direction::None;
  // A swipe from or to something that is no cell, or between cells that are not neighbours, ends
  // here without touching the stored pair.
  if (!from || !to || !from->IsNeighbour(to, direction)) return;
  _cell0 = from;
  _cell1 = to;
  const bool taken = ExecSwipe(from, to, [self = engine::Weak<FireDragonView>(this)] {
    if (auto view = self.Lock()) view->CheckMatch();
  });
  // Only a swipe this board takes is sent: one refused here (a cell still held or moving)
  // would be replayed on the opponent's board once it is free, and taken there alone.
  if (taken && _netService) _netService->SyncMove(from->X, from->Y, to->X, to->Y);
}

void FireDragonView::HandleSwipe(TransformRef tsfm0, Direction dir) {
  PATCHABLE(HandleSwipe, tsfm0, dir);
  auto from = Utilities::Match3Util::GetCellView(tsfm0);
  if (!from || !_gridPresenter) return;
  CellRef to;
  // The battle's own mapping: the neighbour in the finger's direction on the screen.
  switch (dir) {
    case Direction::Up: to = _gridPresenter->GetCell(from->X, from->Y + 1); break;
    case Direction::Down: to = _gridPresenter->GetCell(from->X, from->Y - 1); break;
    case Direction::Left: to = _gridPresenter->GetCell(from->X - 1, from->Y); break;
    case Direction::Right: to = _gridPresenter->GetCell(from->X + 1, from->Y); break;
    default: return;
  }
  if (!to) return;
  // Both swipe signals end in the cell version, so the checks, the swap and the sending to the
  // opponent are the same for each.
  HandleSwipe(from->transform, to->transform);
}

// Returns true only when a swap was started. On false nothing has changed and onSwapFinished will
// not be called, so a caller that waits for the callback must handle the refusal itself, as
// HandleNetMove does by reopening the queue.
bool FireDragonView::ExecSwipe(CellRef cell0, CellRef cell1, Action onSwapFinished) {
  PATCHABLE(ExecSwipe, cell0, cell1, onSwapFinished);
  Direction direction = Direction::None;
  if (!cell0 || !cell1 || !_cellPresenter) return false;
  if (cell0->IsLocked() || cell1->IsLocked() || cell0->IsMoving || cell1->IsMoving) return false;
  if (!cell0->IsNeighbour(cell1, direction)) return false;
  _cellPresenter->OnlySwapCells(cell0, cell1, std::move(onSwapFinished));
  return true;
}

// Swapping the same two cells again puts their items back, since the cells are positions and only
// the contents change places. CheckMatch passes a null callback for this, so the swap back is not
// checked for matches and cannot start a loop of undos.
void FireDragonView::ReExecSwipe(CellRef cell0, CellRef cell1, Action onSwapFinished) {
  PATCHABLE(ReExecSwipe, cell0, cell1, onSwapFinished);
  StartHandleOperationData();
  ExecSwipe(cell0, cell1, std::move(onSwapFinished));
}

void FireDragonView::HandleNetMove(engine::Ref<Datas::MoveData> moveData) {
  PATCHABLE(HandleNetMove, moveData);
  // One move is handled at a time: the queue stays closed through the finger animation and the
  // swap. It reopens when the move is refused or, by way of ReExecSwipe, when it gives no match;
  // after a match SwipeSuccess keeps it closed.
  StopHandleOperationData();
  auto start =
      moveData && _gridPresenter ? _gridPresenter->GetCell(moveData->FromX, moveData->FromY) : nullptr;
  auto target = moveData && _gridPresenter ? _gridPresenter->GetCell(moveData->ToX, moveData->ToY) : nullptr;
  Pelorin::Tools::PLDebug::LogWarning(
      "Handle Net Move From:" + (start ? start->GetName() : std::string("null")) +
      "  To:" + (target ? target->GetName() : std::string("null")));
  Direction direction = Direction::None;
  // The owner may swipe again after a move its own board refused (off the board, not
  // neighbours, locked or moving): the queue reopens for it.
  if (!start || !target || !start->IsNeighbour(target, direction) || !_levelPresenter) {
    StartHandleOperationData();
    return;
  }
  _cell0 = start;
  _cell1 = target;
  // The swap waits for the finger animation, and by then a cell may have become locked or started
  // moving. That is why the callback tests what ExecSwipe returns, although the cells were checked
  // as neighbours above.
  _levelPresenter->FingerSwipe(start->Position(), target->Position(),
                               [self = engine::Weak<FireDragonView>(this), start, target] {
                                 auto view = self.Lock();
                                 if (!view) return;
                                 const bool swapped = view->ExecSwipe(start, target, [self] {
                                   if (auto v = self.Lock()) v->CheckMatch();
                                 });
                                 if (!swapped) view->StartHandleOperationData();
                               });
}

// Runs when a swap has finished, whoever made it. It decides between two ways on: swap back and
// keep waiting, or store the matches and go to SwipeSuccess. The first test is needed because the
// skill can be cancelled while the items are still moving.
void FireDragonView::CheckMatch() {
  PATCHABLE(CheckMatch);
  if (!GetIsCancelAvailable() || !GetIsSkillActivating()) {
    ReExecSwipe(_cell0, _cell1, nullptr);  // the skill ended meanwhile: undo the swap
    return;
  }
  auto beans = engine::List<engine::Ref<ItemView>>::New();
  if (_itemPresenter)
    for (const auto& item : _itemPresenter->Items)
      if (item && item->ItemType == Types::ItemType::Bean) beans.Add(item);
  // Beans need their own detection, which also depends on whose turn it is and which client leads.
  // A board without beans, or a battle without a net service, takes the plain check.
  auto matches = !beans.IsEmpty() && _netService
                     ? Utilities::DetectUtil::CheckBeanMatch(beans, _gridPresenter, _netService->IsSelfTurn(),
                                                             _netService->IsLeader())
                     : Utilities::DetectUtil::CheckMatch();
  if (!matches || matches.IsEmpty()) {
    ReExecSwipe(_cell0, _cell1, nullptr);  // swaps back; the owner may swipe again
    return;
  }
  // Applies only while something listens to the signal. The first combo that holds either swapped
  // cell has its items' multiples doubled, so 1 becomes 2 and 2 becomes 4. The break keeps an item
  // shared by two such combos from being doubled twice.
  if (SignalBus::OnDoubleScore) {
    SignalBus::OnDoubleScore();
    for (const auto& combo : matches) {
      if (!combo->ComboCells.Contains(_cell0) && !combo->ComboCells.Contains(_cell1)) continue;
      for (const auto& cell : combo->ComboCells)
        if (cell->MatchItem) cell->MatchItem->Multiple *= 2;
      break;
    }
  }
  if (_levelPresenter) {
    // The matches are left on the battle's presenter because IEContinueCard reads them from there
    // to work out the burn, so this must come before SwipeSuccess.
    _levelPresenter->MatchCombos = matches;
    if (_levelPresenter->BattleStoredData) _levelPresenter->BattleStoredData->AddAvailableMove();
  }
  SwipeSuccess();
}

// Closes the ways in for a further move, both network and finger, before the burn starts. The
// cancel button goes dead here and FinishCard turns it on again.
void FireDragonView::SwipeSuccess() {
  PATCHABLE(SwipeSuccess);
  StopHandleOperationData();
  if (_levelPresenter && _levelPresenter->_uiBattlePresenter)
    if (auto own = _levelPresenter->_uiBattlePresenter->UserView()) own->IneractiveCancelBtn(false);
  if (_inputManager) _inputManager->StopCheckInput();
  RunSkill(IEContinueCard());
}

// ---- The burn

void FireDragonView::Add2Cells(std::int32_t x, std::int32_t y, CellList cells) {
  PATCHABLE(Add2Cells, x, y, cells);
  if (!_gridPresenter) return;
  auto cell = _gridPresenter->GetCell(x, y);  // holes too: the grid has a cell at every position
  // The duplicate check matters twice: lines of neighbouring centres can cross the same cell, and
  // GetFireDragonSquare later removes each matched cell with a single Remove. Positions that give
  // no cell are skipped, so lines are cut at the board's edge.
  if (cell && !cells.Contains(cell)) cells.Add(cell);
}

void FireDragonView::AddLine(CellList cells, CellList burn, DragonCells dragonSkillCells,
                             SkillOrientation orientation) {
  const bool across = orientation == SkillOrientation::Horizontal;
  for (const auto& cell : cells) {
    // Works outwards from the centre, both sides at each distance. A horizontal line through X = 4
    // adds X = 5, 3, 6, 2, 7, 1 in the same row. The centre itself is not added, but the line of
    // another centre may cover it.
    for (int d = 1; d <= kReach; ++d)
      for (const int side : {d, -d})
        Add2Cells(cell->X + (across ? side : 0), cell->Y + (across ? 0 : side), burn);
    auto centre = engine::MakeRef<Datas::DragonSkillCell>();
    centre->CenterCell = cell;
    centre->SkillOrientation = orientation;
    dragonSkillCells.Add(centre);
  }
}

void FireDragonView::AddHorizontals(CellList cells, CellList burn, DragonCells dragonSkillCells) {
  PATCHABLE(AddHorizontals, cells, burn, dragonSkillCells);
  AddLine(cells, burn, dragonSkillCells, SkillOrientation::Horizontal);
}

void FireDragonView::AddVerticals(CellList cells, CellList burn, DragonCells dragonSkillCells) {
  PATCHABLE(AddVerticals, cells, burn, dragonSkillCells);
  AddLine(cells, burn, dragonSkillCells, SkillOrientation::Vertical);
}

void FireDragonView::AddTLs(CellList cells, CellList burn, DragonCells dragonSkillCells) {
  PATCHABLE(AddTLs, cells, burn, dragonSkillCells);
  // An arm: the first cell with any partner at the given offsets along one axis
  // (whatever the other coordinate), its partners in offset order, then the cell.
  auto arm = [&cells](bool alongX) {
    auto found = CellList::New();
    for (const auto& c : cells) {
      for (const int offset : {-1, -2, 1, 2})
        for (const auto& p : cells)
          if ((alongX ? p->X - c->X : p->Y - c->Y) == offset) {
            found.Add(p);
            break;
          }
      if (found.IsEmpty()) continue;
      found.Add(c);
      return found;
    }
    return found;
  };
  // Take an L listed as (2,5), (3,5), (4,5), (2,4), (2,3). Along X the first cell finds (3,5) and
  // (4,5), so the row arm is those two and then (2,5). Along Y it finds (2,4) and (2,3), so the
  // column arm is those and again (2,5). The column burns across and the row burns up and down;
  // the corner is in both arms and so becomes a centre twice, once for each direction.
  auto row = arm(true), column = arm(false);
  // Both arms are needed: with only one of them the combo adds neither burn cells nor centres.
  if (row.IsEmpty() || column.IsEmpty()) return;
  AddHorizontals(column, burn, dragonSkillCells);
  AddVerticals(row, burn, dragonSkillCells);
}

BaseSkillView::CellList FireDragonView::GetFireDragonSquare(Combos matchCombos,
                                                            DragonCells dragonSkillCells) {
  PATCHABLE(GetFireDragonSquare, matchCombos, dragonSkillCells);
  auto burn = CellList::New();
  if (!matchCombos) return burn;
  for (const auto& combo : matchCombos) {
    const auto& cells = combo->ComboCells;
    if (!cells || cells.IsEmpty()) continue;
    // Except for TL matches, the first two cells alone decide the direction. With (4,2) and (4,3)
    // the X is equal, so the run is vertical and burns along its rows; (4,2) and (5,2) differ, so
    // it burns along its columns.
    if (combo->MatchType == Types::MatchType::TL)
      AddTLs(cells, burn, dragonSkillCells);
    else if (cells.Count() >= 2 && cells[0]->X == cells[1]->X)
      AddHorizontals(cells, burn, dragonSkillCells);  // a vertical run burns across
    else
      AddVerticals(cells, burn, dragonSkillCells);
  }
  // Matched cells explode with their own match, so they leave the burn. This waits until every
  // combo has been added, because the line of one combo can run through the cells of another.
  for (const auto& combo : matchCombos)
    if (combo->ComboCells)
      for (const auto& cell : combo->ComboCells) burn.Remove(cell);
  return burn;
}

// Does nothing on a cell without an item, which is normal here since the burn may include holes.
void FireDragonView::MarkItem(const CellRef& cell) {
  const auto& item = cell->MatchItem;
  if (!item || !_maskColorTemplate) return;
  auto mask = engine::SceneObject::Instantiate(_maskColorTemplate, Owner().GetTransform());
  mask->GetTransform()->SetPosition(cell->Position());
  mask->SetActive(true);
  auto parts = engine::List<engine::Ref<engine::Transform>>::New();
  parts.Add(mask->GetTransform());
  item->CreateExternal(parts);  // it moves and goes with the item
}

engine::Routine FireDragonView::IEContinueCard() {
  PATCHABLE_ROUTINE(IEContinueCard);
  Raise(SignalBus::OnPauseTime);
  // From here on CheckMatch takes no further swap as a success and the robot makes no swipe, as
  // both require the cancel to be available.
  SetIsCancelAvailable(false);
  auto centres = DragonCells::New();
  auto burn = _levelPresenter ? GetFireDragonSquare(_levelPresenter->MatchCombos, centres) : CellList::New();
  // Set before the waits below and well before OnMatch is raised, because the battle takes the
  // burn cells from here when it explodes the matches.
  if (_levelPresenter) _levelPresenter->ExplodeWithMatchCells = burn;
  SkillSteps::FadeOutTip(_tipText, _tipFadeDuration);
  co_await engine::WaitSeconds(_backShowDelay);

  for (const auto& centre : centres) {
    const auto& cell = centre->CenterCell;
    if (cell->MatchItem) {
      MarkItem(cell);
      const auto [a, b] = FlameTurns(centre->SkillOrientation);
      for (const float turn : {a, b}) {
        if (!_fireTemplate) break;
        auto flame = engine::SceneObject::Instantiate(_fireTemplate, Owner().GetTransform());
        flame->GetTransform()->SetPosition(cell->Position());
        flame->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, turn));
        // Flames are made one centre after another but stay hidden, so that they can all be lit
        // together after the last wait.
        flame->SetActive(false);
        _particleFires.Add(flame);
        TrackObject(flame);
      }
    }
    // The wait stands outside the item test, so a centre without an item takes its 0.2 s too. The
    // length of this part depends only on the number of centres: an L of five cells has six, which
    // makes 1.2 s.
    co_await engine::WaitSeconds(kFlameInterval);
  }
  // The burn holds no matched cells and every centre is one, so these marks never fall on an item
  // already marked above.
  for (const auto& cell : burn)
    if (cell->MatchItem) MarkItem(cell);
  auto flames = _particleFires;
  // The 3 s are counted from here, before the 0.3 s wait, so the flames are seen for about 2.7 s
  // at most. The life test covers flames that were destroyed earlier with the skill's tracked
  // objects.
  TrackTween(engine::tweens::DelayedCall(kFlamesLife, [flames] {
    for (const auto& flame : flames)
      if (flame && flame->IsAlive()) flame->DestroyNow();
  }));
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Priestess_2"));
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Skill");
  co_await engine::WaitSeconds(kBeforeFlames);

  for (const auto& flame : _particleFires)
    if (flame && flame->IsAlive()) flame->SetActive(true);
  // The skill ends once the battle has settled the burn, at that point of the flow on
  // both clients: ended on a timer, it ended before or after the battle took its next
  // move, depending on how fast each board settled, and that move went to the battle
  // on one client and to this hero (which undoes it) on the other.
  SignalBus::OnContinueSkill.Assign(this, &FireDragonView::ContinueSkill);
  // ContinueSkill has to be assigned before this raise. If the battle settled the burn with no
  // handler in place, nothing would start IEEndSkill and the skill would stay open.
  Raise(SignalBus::OnMatch);  // the battle explodes the matches with the burn cells
}

void FireDragonView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  // Cleared first, so that a later signal from the battle cannot start the ending a second time.
  SignalBus::OnContinueSkill.Clear();
  RunSkill(IEEndSkill());
}

engine::Routine FireDragonView::IEEndSkill() {
  PATCHABLE_ROUTINE(IEEndSkill);
  Later(kHideDelay, [self = engine::Weak<FireDragonView>(this)] {
    auto view = self.Lock();
    if (!view) return;
    if (view->_backFXAnim) view->_backFXAnim->Play("Hide");
    if (view->_halfPortraitAnim) view->_halfPortraitAnim->SetTrigger("Hide");
    if (!view->_lurvikTools) return;
    // The parts are switched off about 3 s after the ending starts, while FinishCard is called
    // after 1 s. This second delay therefore runs past the end of the skill, and the weak
    // reference covers a view destroyed in between.
    view->_lurvikTools->DOLateExec(kHideSeconds, [self] {
      auto v = self.Lock();
      if (!v) return;
      if (v->_backFXAnim) v->_backFXAnim->Owner().SetActive(false);
      if (v->_halfPortraitAnim) v->_halfPortraitAnim->Owner().SetActive(false);
      if (v->_levelPresenter) v->_levelPresenter->HideSkillMask();
    });
  });
  co_await engine::WaitSeconds(kBeforeFinish);
  FinishCard();
}

// ---- The robot

void FireDragonView::CheckAIInput() {
  PATCHABLE(CheckAIInput);
  // The robot plays only on the opponent's turn. The delayed call then asks whether the battle is
  // networked, and if so does nothing, because there the move arrives through HandleNetMove.
  if (IsOwnTurn()) return;
  RaiseContinueTime();
  if (_aiTweener) _aiTweener->Kill(false);
  _aiTweener = nullptr;
  if (!_lurvikTools) return;
  _aiTweener = _lurvikTools->DOLateExec(kRobotDelay, [self = engine::Weak<FireDragonView>(this)] {
    auto view = self.Lock();
    if (!view) return;
    // The call has fired, so the handle is dropped; a later CheckAIInput then has no finished
    // tween to kill.
    view->_aiTweener = nullptr;
    if (view->_netService && !view->_netService->IsNetwork()) view->ExecAIInput();
  });
}

void FireDragonView::ExecAIInput() {
  PATCHABLE(ExecAIInput);
  // The choice is not random: the loop keeps overwriting its pick, so the last suitable swap in
  // the list wins. If the final entry is a SingleSpecial, the nearest suitable one before it is
  // used.
  auto swaps = Utilities::DetectUtil::DetectPossibleSwaps();
  engine::Ref<Datas::Combo> chosen;
  if (swaps)
    for (const auto& combo : swaps)
      if (combo && combo->ComboType != Types::ComboType::SingleSpecial) chosen = combo;  // the last one
  if (!chosen || !GetIsCancelAvailable() || !GetIsSkillActivating() || !chosen->MovedCell ||
      !chosen->NativeCell || !_levelPresenter)
    return;  // no swipe: the turn's time-up cancels the skill
  auto moved = chosen->MovedCell, native = chosen->NativeCell;
  _levelPresenter->FingerSwipe(moved->Position(), native->Position(),
                               [self = engine::Weak<FireDragonView>(this), moved, native] {
                                 auto view = self.Lock();
                                 // Tested again because the skill may have been cancelled during
                                 // the finger animation; the swap must not be made on a board that
                                 // is back with the battle.
                                 if (!view || !view->GetIsCancelAvailable() || !view->GetIsSkillActivating())
                                   return;
                                 view->_cell0 = moved;
                                 view->_cell1 = native;
                                 view->ExecSwipe(moved, native, [self] {
                                   if (auto v = self.Lock()) v->CheckMatch();
                                 });
                               });
}

// Checks once a frame and has no time limit: it stays pending until there is a net service whose
// socket is open.
engine::Routine FireDragonView::IECheckWSState() {
  PATCHABLE_ROUTINE(IECheckWSState);
  while (!_netService || _netService->WSState() != Types::WebSocketState::Open) co_await engine::NextFrame();
  ExecAIInput();
}

// ---- Endings

void FireDragonView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
  // Without this the battle would receive no more swipes, and after an opponent's turn no network
  // moves either.
  GiveSwipesBack();
  if (_levelPresenter && _levelPresenter->_uiBattlePresenter)
    if (auto own = _levelPresenter->_uiBattlePresenter->UserView()) own->IneractiveCancelBtn(true);
}

void FireDragonView::CancelCard() {
  PATCHABLE(CancelCard);
  BaseSkillView::CancelCard();
  Pelorin::Tools::PLDebug::Log("Dragon取消");
  GiveSwipesBack();
  SkillSteps::FadeOutTip(_tipText, _tipFadeDuration);
  if (_backFXAnim) _backFXAnim->Play("Hide");
  // The triggers only start the hide animations; the objects and the mask stay up for another half
  // second, so that the hide can be seen before they are switched off.
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Hide");
  if (!_lurvikTools) return;
  // Not a tween of the skill: the cancel has already cleared those.
  _lurvikTools->DOLateExec(kCancelHide, [self = engine::Weak<FireDragonView>(this)] {
    auto view = self.Lock();
    if (!view) return;
    if (view->_backFXAnim) view->_backFXAnim->Owner().SetActive(false);
    if (view->_halfPortraitAnim) view->_halfPortraitAnim->Owner().SetActive(false);
    if (view->_levelPresenter) view->_levelPresenter->HideSkillMask();
  });
}

void FireDragonView::QuitCard() {
  PATCHABLE(QuitCard);
  BaseSkillView::QuitCard();
  // Stops a routine still waiting between its steps. Otherwise IEContinueCard could resume after
  // the battle has ended and raise OnMatch.
  engine::StopAllRoutines(*this);
  GiveSwipesBack();
  _particleFires.Clear();
}

}  // namespace Pelorin::Match3::Views
