/*
 * Finds stretches whose two ends share a colour, paints them in that colour and then blasts the
 * special items left on the board. IEExecuteCard fills _cellGroups through IEFindCell;
 * GetUnIntersectedGroups empties that list into stretches with no common cell, and IEPentu starts
 * one painting routine for each stretch kept. The routine then registers ContinueSkill and raises
 * OnNext, so the second stage waits for the battle's signal. With no stretch found, the card is
 * cancelled instead. _gases, _marks and _animTweeners hold the visible paint, so that cancelling
 * or quitting can remove it midway.
 */
#include "heroes/fox_view.h"

#include "heroes/skill_steps.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "battle/level_presenter.h"
#include "battle/net_service.h"
#include "board_view/cell_view.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/grid_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/core/sort.h"
#include "engine/platform/random.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Views {

using Tools::SignalBus;
using Types::ColorType;
using Types::ItemType;

namespace {
/// Where a spray hangs from the cell it paints: down and to the right (left, mirrored,
/// in the last column, where there is no room on the right).
constexpr glm::vec3 kSprayOffset{1.1f, -1.1f, 0.0f};
constexpr glm::vec3 kLeftSprayOffset{-1.1f, -1.1f, 0.0f};
constexpr int kLeftHandedColumn = 6;
/// Seconds of a spray's move from cell to cell, and the wait after each cell.
constexpr float kSprayMove = 0.2f;
constexpr float kCellPaint = 0.1f;
/// Seconds a repaint waits before the new item replaces the old.
constexpr float kRepaintDelay = 0.1f;
/// Seconds each stretch adds to the painting's end.
constexpr float kPerStretch = 0.5f;
/// Seconds between the painting and the sprays' going, and after.
constexpr float kAfterPaint = 0.3f;
/// Seconds sprays and marks take to go.
constexpr float kPaintGone = 1.0f;
constexpr int kMarkOrder = 10;

bool IsAnyOf(ItemType type, std::initializer_list<ItemType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}
}  // namespace

// ---- FoxMarkView

void FoxMarkView::Awake() {
  // May run more than once, because SetOrder calls it again while a renderer is missing. Renderers
  // already set are kept, and a layout without a drip simply leaves _dripSr null.
  PATCHABLE(Awake);
  _sa = Owner().GetComponent<engine::ClipPlayer>();
  // The layout names the parts: the blot on this object, its drip on the child "Drip".
  if (!_markSr) _markSr = Owner().GetComponent<engine::SpriteRenderer>();
  if (!_dripSr)
    if (auto drip = Owner().GetTransform()->Find("Drip"))
      _dripSr = drip->Owner().GetComponent<engine::SpriteRenderer>();
}

void FoxMarkView::PlayAnim(std::string anim) {
  PATCHABLE(PlayAnim, anim);
  if (_sa) _sa->Play(anim);
}

void FoxMarkView::SetOrder(std::int32_t order) {
  PATCHABLE(SetOrder, order);
  if (!_markSr || !_dripSr) Awake();  // a copy made before its parts were found
  if (_markSr) _markSr->SetSortingOrder(order);
  // The drip lies one step under its own blot, so successive blots need orders two apart to keep
  // each drip off its neighbour's number.
  if (_dripSr) _dripSr->SetSortingOrder(order - 1);
}

// ---- Comparers

int FoxView::CellGroupCountComparer::operator()(const engine::Ref<CellGroup>& a,
                                                const engine::Ref<CellGroup>& b) const {
  // A negative result puts a first, so longer groups lead: for 5 cells against 3 it gives 3 - 5 =
  // -2.
  return b->Cells.Count() - a->Cells.Count();
}

int FoxView::CellGroup1CellComparer::operator()(const engine::Ref<CellGroup>& a,
                                                const engine::Ref<CellGroup>& b) const {
  // Both groups must hold at least one cell; IEFindCell drops the empty ones. The groups sorted
  // here share no cell, so two different groups do not tie.
  const auto& p = a->Cells[0];
  const auto& q = b->Cells[0];
  return p->X != q->X ? p->X - q->X : p->Y - q->Y;
}

// ---- Life cycle

void FoxView::FindParts() {
  BaseSkillView::FindParts();
  FindPart(_color3Gas, "Color3Gas");
  FindPart(_color4Gas, "Color4Gas");
  FindPart(_color5Gas, "Color5Gas");
  FindPart(_color6Gas, "Color6Gas");
  FindPart(_color3Mark, "Color3Mark");
  FindPart(_color4Mark, "Color4Mark");
  FindPart(_color5Mark, "Color5Mark");
  FindPart(_color6Mark, "Color6Mark");
}

void FoxView::Init(std::int32_t cardId, std::int32_t skinId) {
  PATCHABLE(Init, cardId, skinId);
  BaseSkillView::Init(cardId, skinId);
}

void FoxView::ExecuteCard() {
  PATCHABLE(ExecuteCard);
  BaseSkillView::ExecuteCard();
  PlaySkillAudio("Music_Mummy", "Skill_Mummy_1");
  _gases.Clear();
  _marks.Clear();
  _animTweeners.Clear();
  RunSkill(IEExecuteCard());
}

engine::Routine FoxView::IEExecuteCard() {
  PATCHABLE_ROUTINE(IEExecuteCard);
  if (_levelPresenter) _levelPresenter->ShowSkillMask();
  co_await IEShowPortraitAnim();
  co_await engine::WaitSeconds(_startSpray);
  _cellGroups.Clear();
  co_await IEFindCell();
  if (_cellGroups.IsEmpty()) {
    // Nothing to paint: the skill gives its charge back. The cancel ends this routine,
    // so it runs once the routine has stepped out.
    if (_lurvikTools)
      _lurvikTools->DOLateExec(0.0f, [self = engine::Weak<FoxView>(this)] {
        if (auto view = self.Lock()) view->CancelCard();
      });
    co_return;
  }
  co_await IEDoodle();
  co_await engine::WaitSeconds(kAfterPaint);

  for (int i = 0; i < _gases.Count(); ++i) {
    Pelorin::Tools::PLDebug::Log(fmt::format("{}关闭", i));
    auto gas = _gases[i];
    // The timer is kept in _animTweeners so that ClearPaint can kill it. The spray may also be
    // destroyed by another path before the second is over, hence the check for life inside.
    _animTweeners.Add(Later(kPaintGone, [gas] {
      if (gas && gas->IsAlive()) gas->Owner().DestroyNow();
    }));
  }
  for (const auto& mark : _marks) {
    mark->PlayAnim("Hide");
    _animTweeners.Add(Later(kPaintGone, [mark] {
      if (mark && mark->IsAlive()) mark->Owner().DestroyNow();
    }));
  }
  co_await engine::WaitSeconds(kAfterPaint);

  // The handler and the flag must be in place before OnNext is raised, since a listener may answer
  // within that very call.
  SignalBus::OnContinueSkill.Assign(this, &FoxView::ContinueSkill);
  if (_levelPresenter) _levelPresenter->IsStraightCheckMatch = true;
  Raise(SignalBus::OnNext);  // the battle explodes the painted lines, then continues us
}

// ---- The search

bool FoxView::IsNormalItem(const CellRef& cell) {
  // An empty cell counts as not normal. Covers are not looked at here: Candidates refuses a
  // covered item as a start, but one lying further along a stretch is still painted.
  if (!cell || !cell->MatchItem) return false;
  return !IsAnyOf(cell->MatchItem->ItemType,
                  {ItemType::Crown, ItemType::Treasure, ItemType::Monster, ItemType::Bean, ItemType::Crystal,
                   ItemType::Butterfly, ItemType::Diamond});
}

BaseSkillView::CellRef FoxView::FindSameNext(CellRef cell, std::int32_t x, std::int32_t y) {
  PATCHABLE(FindSameNext, cell, x, y);
  // Only the starting item must be free of a cover; the item at the far end has to match in colour
  // and nothing more.
  if (!cell || !cell->MatchItem || cell->MatchItem->Cover || !_gridPresenter) return nullptr;
  auto next = _gridPresenter->GetCell(cell->X + x, cell->Y + y);
  if (!next || !next->MatchItem || next->MatchItem->ColorType != cell->MatchItem->ColorType) return nullptr;
  return next;
}

BaseSkillView::CellRef FoxView::FindEnd(const CellRef& cell, int dx, int dy) {
  // A neighbour of the same colour already makes a pair: no stretch starts here.
  if (FindSameNext(cell, dx, dy)) return nullptr;
  // The farthest match wins, so a stretch spans three to five cells. For colours A B A C A the
  // first cell pairs with the one four away, although the one two away matches too; for A B A C B
  // it pairs with the one two away.
  for (const int reach : {4, 3, 2})
    if (auto end = FindSameNext(cell, dx * reach, dy * reach)) return end;
  return nullptr;
}

BaseSkillView::CellRef FoxView::FindRight(CellRef cell) {
  PATCHABLE(FindRight, cell);
  return FindEnd(cell, 1, 0);
}

BaseSkillView::CellRef FoxView::FindDown(CellRef cell) {
  PATCHABLE(FindDown, cell);
  return FindEnd(cell, 0, 1);
}

engine::Ref<FoxView::CellGroup> FoxView::WalkStretch(const CellRef& from, const CellRef& to, int dx, int dy) {
  auto group = engine::MakeRef<CellGroup>();
  // FindEnd is called only rightwards or downwards, so the difference is positive. From (1,2) to
  // (5,2) it is 4, and the loop visits five cells because both ends are included.
  const int steps = dx ? to->X - from->X : to->Y - from->Y;
  for (int i = 0; i <= steps; ++i) {
    auto cell = _gridPresenter->GetCell(from->X + dx * i, from->Y + dy * i);
    // One diamond drops the whole stretch, whereas a hole or another item that is not normal is
    // merely left out. With a crown at (3,2), the stretch from (1,2) to (5,2) keeps four cells.
    if (cell && cell->MatchItem && cell->MatchItem->ItemType == ItemType::Diamond) return nullptr;
    if (IsNormalItem(cell)) group->Cells.Add(cell);
  }
  return group;
}

FoxView::Groups FoxView::FindMaxDoodleCells(CellList cells) {
  PATCHABLE(FindMaxDoodleCells, cells);
  auto groups = Groups::New();
  if (!cells || !_gridPresenter) return groups;
  for (const auto& cell : cells) {
    // One cell can begin both a row and a column. The row is added first, and the later stable
    // sort keeps that order between groups of equal length.
    if (auto end = FindRight(cell))
      if (auto row = WalkStretch(cell, end, 1, 0)) groups.Add(row);
    if (auto end = FindDown(cell))
      if (auto column = WalkStretch(cell, end, 0, 1)) groups.Add(column);
  }
  return groups;
}

BaseSkillView::CellList FoxView::Candidates() {
  PATCHABLE(Candidates);
  return BoardCellsWhere([](const CellRef& cell) {
    const auto& item = cell->MatchItem;
    // These limits hold for the start, and through the colour match the end cannot be Color1 or
    // Color2 either. Cells in between may have those colours and are painted over.
    if (!item || item->Cover || item->ColorType == ColorType::Color1 || item->ColorType == ColorType::Color2)
      return false;
    return IsNormalItem(cell);
  });
}

engine::Routine FoxView::IEFindCell() {
  PATCHABLE_ROUTINE(IEFindCell);
  for (const auto& group : FindMaxDoodleCells(Candidates())) {
    if (group->Cells.IsEmpty()) continue;
    const auto& first = group->Cells[0];
    const auto& last = group->Cells[group->Cells.Count() - 1];
    Pelorin::Tools::PLDebug::Log(
        fmt::format("StartCell:({0},{1})   endCell:({2},{3})", first->X, first->Y, last->X, last->Y));
    _cellGroups.Add(group);
  }
  // The search never waits; this statement makes the function a coroutine, which its caller can
  // await.
  co_return;
}

FoxView::Groups FoxView::GetUnIntersectedGroups() {
  PATCHABLE(GetUnIntersectedGroups);
  auto result = Groups::New();
  try {
    engine::Sort(_cellGroups.Items(), CellGroupCountComparer{});  // stable: both clients agree
    auto overlaps = [](const engine::Ref<CellGroup>& a, const engine::Ref<CellGroup>& b) {
      return std::any_of(a->Cells.begin(), a->Cells.end(),
                         [&b](const CellRef& c) { return b->Cells.Contains(c); });
    };
    while (!_cellGroups.IsEmpty()) {
      // Takes its own reference before RemoveAt, because a reference into the list would no longer
      // name the chosen group afterwards.
      auto chosen = _cellGroups[0];
      _cellGroups.RemoveAt(0);
      auto& rest = _cellGroups.Items();
      // Longest first, each choice strikes out what it crosses. Given a row (0,0) to (4,0), a
      // column (2,0) to (2,3) and a row (3,2) to (5,2), the five-cell row is taken, the column
      // goes because it shares (2,0), and the last row stays.
      std::erase_if(rest, [&](const engine::Ref<CellGroup>& other) { return overlaps(chosen, other); });
      result.Add(chosen);
    }
    // From here position decides, not length: groups run by the column of their first cell, then
    // by its row. IEDoodle applies its limit in this order.
    if (!result.IsEmpty()) engine::Sort(result.Items(), CellGroup1CellComparer{});
  } catch (const std::exception& e) {
    std::string cells;
    for (const auto& group : _cellGroups)
      for (const auto& cell : group->Cells) cells += fmt::format("({},{})", cell->X, cell->Y);
    Pelorin::Tools::PLDebug::LogError(fmt::format("{} {}", e.what(), cells));
    throw;
  }
  return result;
}

// ---- The painting

engine::Routine FoxView::IEDoodle() {
  PATCHABLE_ROUTINE(IEDoodle);
  auto chosen = GetUnIntersectedGroups();
  auto groups = Groups::New();
  for (int i = 0; i < chosen.Count() && i < _maxDoodleCount; ++i)
    if (chosen[i]->Cells.Count() > 1) groups.Add(chosen[i]);  // one cell makes no line: nothing to paint
  co_await IEPentu(groups);
  co_await engine::NextFrame();
}

engine::Routine FoxView::IEPentu(Groups resultGroups) {
  PATCHABLE_ROUTINE(IEPentu, resultGroups);
  for (const auto& group : resultGroups) {
    // Started without being awaited, so a new stretch begins every _pentime seconds while earlier
    // ones may still be painting. The closing wait grows with the number of stretches: three of
    // them add 1.5 s.
    RunSkill(IEPentumove(group->Cells));
    co_await engine::WaitSeconds(_pentime);
  }
  co_await engine::WaitSeconds(kPerStretch * static_cast<float>(resultGroups.Count()));
}

std::pair<engine::Ref<engine::ClipPlayer>, engine::Ref<FoxMarkView>> FoxView::GetColoredTemplates(
    const CellRef& cell) {
  const auto color = cell && cell->MatchItem ? cell->MatchItem->ColorType : ColorType::None;
  switch (color) {
    case ColorType::Color4: return {_color4Gas, _color4Mark};
    case ColorType::Color5: return {_color5Gas, _color5Mark};
    case ColorType::Color6: return {_color6Gas, _color6Mark};
    // Serves Color3 and is also the fallback for a cell that has lost its item. Color1 and Color2
    // need no templates, since Candidates starts no stretch with them.
    default: return {_color3Gas, _color3Mark};
  }
}

glm::vec3 FoxView::Jitter(float reach) const {
  // Look only: the unsynchronised generator never touches the board.
  return glm::vec3(engine::Random::Range(-reach, reach), engine::Random::Range(-reach, reach), 0.0f);
}

engine::Ref<FoxMarkView> FoxView::PlaceMark(const engine::Ref<FoxMarkView>& prefab, glm::vec3 at, int order) {
  if (!prefab) return nullptr;
  auto object = engine::SceneObject::Instantiate(prefab->GetSceneObject(), Owner().GetTransform());
  object->GetTransform()->SetPosition(at);
  object->SetActive(true);
  // Tracked before the component is looked up, so a copy that turns out to have no FoxMarkView is
  // still known to the skill.
  TrackObject(object);
  auto mark = object->GetComponent<FoxMarkView>();
  if (!mark) return nullptr;
  mark->SetOrder(order);
  _marks.Add(mark);
  return mark;
}

engine::Routine FoxView::IEPentumove(CellList cells) {
  PATCHABLE_ROUTINE(IEPentumove, cells);
  if (!cells || cells.Count() < 2) co_return;
  Raise(SignalBus::OnPlayAudio, std::string("Skill_Mummy_2"));
  // The cells may have gaps between them but share a row or a column, so comparing the first two
  // is enough to tell the direction.
  const bool horizontal = cells[0]->X != cells[1]->X;
  const bool leftHanded = !horizontal && cells[0]->X == kLeftHandedColumn;
  // The colour is read before the first wait and stays fixed for the whole stretch, even if the
  // first cell's item changes in the meantime.
  const auto target = cells[0]->MatchItem ? cells[0]->MatchItem->ColorType : ColorType::None;
  const auto [gasTemplate, markTemplate] = GetColoredTemplates(cells[0]);
  const auto offset = leftHanded ? kLeftSprayOffset : kSprayOffset;
  engine::Ref<engine::ClipPlayer> gas;
  if (gasTemplate) {
    auto object = engine::SceneObject::Instantiate(gasTemplate->GetSceneObject(), Owner().GetTransform());
    object->GetTransform()->SetPosition(cells[0]->Position() + offset);
    if (leftHanded) object->GetTransform()->SetLocalScale(glm::vec3(-1.0f, 1.0f, 1.0f));
    object->SetActive(true);
    TrackObject(object);
    gas = object->GetComponent<engine::ClipPlayer>();
    if (gas) _gases.Add(gas);
  }
  co_await engine::WaitSeconds(_rocktime);

  PlaceMark(markTemplate, cells[0]->Position() + Jitter(_offestval), kMarkOrder);
  // The first item gave the stretch its colour, so this call returns at once unless that item was
  // replaced during _rocktime.
  LateCreateItem(cells[0], target);
  for (int j = 1; j < cells.Count(); ++j) {
    const auto& cell = cells[j];
    if (gas) {
      auto move = engine::tweens::Move(gas->Owner().GetTransform(), cell->Position() + offset, kSprayMove);
      move->SetEase(engine::Ease::Linear);
      TrackTween(move);
      gas->Play(horizontal ? "Idle" : "Skill");
    }
    // Steps of two leave room for the drips: the first blot has 10 with its drip at 9, the next 12
    // with its drip at 11. Each later drip therefore lies over the earlier blot.
    const int order = kMarkOrder + 2 * j;
    // Looks up the neighbour on the board, not cells[j - 1], because WalkStretch may have left
    // cells out. For painted cells (1,2) and (3,2) with a crown between them, the neighbour is the
    // crown's cell, so no joining blot is placed.
    auto previous = _gridPresenter ? _gridPresenter->GetCell(horizontal ? cell->X - 1 : cell->X,
                                                             horizontal ? cell->Y : cell->Y - 1)
                                   : nullptr;
    if (IsNormalItem(previous)) {
      const glm::vec3 middle = (previous->Position() + cell->Position()) * 0.5f + Jitter(_midoffestval);
      if (auto between = PlaceMark(markTemplate, middle, order)) {
        // Works in thousandths because the draw is between integers. A _scalevall of 0.25 gives a
        // low end of 750, so the joining blot shrinks to no less than 0.75 of its size.
        const int low = static_cast<int>(1000.0f - 1000.0f * _scalevall);
        const float scale = static_cast<float>(engine::Random::Range(low, 1000)) / 1000.0f;
        between->Owner().GetTransform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
      }
    }
    PlaceMark(markTemplate, cell->Position() + Jitter(_offestval), order);
    LateCreateItem(cell, target);
    co_await engine::WaitSeconds(kCellPaint);
  }
  if (gas) gas->Play("Hide");
}

void FoxView::LateCreateItem(CellRef cell, ColorType targetColor) {
  PATCHABLE(LateCreateItem, cell, targetColor);
  auto old = cell ? cell->MatchItem : nullptr;
  if (!old || old->ColorType == targetColor) return;
  // Type, direction and cover are noted before the delay and given to the new item, so a repaint
  // changes the colour alone.
  const auto type = old->ItemType;
  const auto direction = old->Direction;
  const auto cover = old->Cover ? old->Cover->CoverType : Types::CoverType::None;
  // The callback holds the old item itself, which lets it tell by identity whether the cell still
  // contains it. If a blast or a fall has changed the cell within the delay, nothing is created.
  Later(kRepaintDelay, [self = engine::Weak<FoxView>(this), cell, old, type, direction, cover, targetColor] {
    auto view = self.Lock();
    if (!view || !view->_itemPresenter || cell->MatchItem != old) return;  // the item went meanwhile
    auto fresh = view->_itemPresenter->CreateItem(cell, type, targetColor, cover, direction);
    if (!fresh) return;  // no picture for it: the old item stays rather than leave a hole
    fresh->PlayAnim("Idle");
    old->RemoveItem();
  });
}

// ---- Second stage

void FoxView::ContinueSkill() {
  PATCHABLE(ContinueSkill);
  Raise(SignalBus::OnPauseTime);
  // Unregistered before the second stage starts, so another continue signal cannot start it twice.
  SignalBus::OnContinueSkill.Clear();
  RunSkill(IEContinueSkill());
}

engine::Routine FoxView::IEContinueSkill() {
  PATCHABLE_ROUTINE(IEContinueSkill);
  // Collected only now, after the battle has dealt with the painted lines, so the list reflects
  // the board as it stands. With none left the card finishes at once, without the _endDelay that
  // follows a blast.
  auto specials = SkillSteps::UncoveredSpecials(_gridPresenter);
  if (specials.IsEmpty()) {
    FinishAnim();
    co_return;
  }
  co_await SkillSteps::IEBlastSpecials(engine::Ref<BaseSkillView>(this), specials, "Skill_Mummy_3", _boomtime,
                                       "Skill_Mummy_4");
  co_await IEFinishAnim();
}

engine::Routine FoxView::IEFinishAnim() {
  PATCHABLE_ROUTINE(IEFinishAnim);
  co_await engine::WaitSeconds(_endDelay);
  HidePortrait();
  FinishCard();
}

void FoxView::FinishAnim() {
  PATCHABLE(FinishAnim);
  if (_halfPortraitAnim) _halfPortraitAnim->SetTrigger("Out");
  HidePortrait();
  FinishCard();
}

// ---- Endings

void FoxView::ClearPaint() {
  // Each list is swapped for an empty one before its contents are touched, so a call that comes
  // back here during the clearing finds nothing to clear twice. The timers go first, as they refer
  // to the sprays and marks destroyed below.
  for (const auto& tween : std::exchange(_animTweeners, engine::List<engine::Ref<engine::Tween>>::New()))
    if (tween) tween->Kill(false);
  for (const auto& gas : std::exchange(_gases, engine::List<engine::Ref<engine::ClipPlayer>>::New()))
    if (gas && gas->IsAlive()) gas->Owner().DestroyNow();
  for (const auto& mark : std::exchange(_marks, engine::List<engine::Ref<FoxMarkView>>::New()))
    if (mark && mark->IsAlive()) mark->Owner().DestroyNow();
}

void FoxView::FinishCard() {
  PATCHABLE(FinishCard);
  BaseSkillView::FinishCard();
  // The timers are dropped from the list here but not killed, unlike in ClearPaint, which
  // cancelling and quitting use.
  _animTweeners.Clear();
}

void FoxView::CancelCard() {
  PATCHABLE(CancelCard);
  _cellGroups.Clear();
  HidePortrait();
  BaseSkillView::CancelCard();
  ClearPaint();
  SettleBoardItems();
  // Raised last, once the paint is cleared and the items are settled. Its argument tells whether
  // the turn is our own, and is false without a net service.
  Raise(SignalBus::OnCardWilllingCancel, _netService && _netService->IsSelfTurn());
}

void FoxView::QuitCard() {
  PATCHABLE(QuitCard);
  ClearPaint();
  _cellGroups.Clear();
  HidePortrait();
  BaseSkillView::QuitCard();
  engine::StopAllRoutines(*this);  // no repaint and no "Next" after the battle ended
  SettleBoardItems();
}

}  // namespace Pelorin::Match3::Views
