// Swaps and merges: the two items move with tweens while both cells are locked, then
// the cells exchange their items; a swap of two specials becomes a merge that
// changes their kinds before both cells explode.
#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/item_view.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Types::ItemType;

namespace {
// These four kinds are the ones kMerged covers, so this check must pass before SpecialIndex is
// used on a type.
bool IsBasicSpecial(ItemType t) {
  return t == ItemType::Bomb || t == ItemType::HRocket || t == ItemType::VRocket || t == ItemType::Lightning;
}

/// The merged kind, indexed [item1][item0] over Bomb, HRocket, VRocket, Lightning.
constexpr ItemType kMerged[4][4] = {
    {ItemType::DoubleBomb, ItemType::HRocketBomb, ItemType::VRocketBomb, ItemType::BombLightning},
    {ItemType::HRocketBomb, ItemType::HVRocket, ItemType::HVRocket, ItemType::HRocketLightning},
    {ItemType::VRocketBomb, ItemType::HVRocket, ItemType::HVRocket, ItemType::VRocketLightning},
    {ItemType::BombLightning, ItemType::HRocketLightning, ItemType::VRocketLightning,
     ItemType::DoubleLightning},
};
// Relies on the enum listing Bomb, HRocket, VRocket and Lightning one after another in that order,
// giving 0 to 3. Reordering the enum or passing another kind would read the wrong entry or run
// past the table.
int SpecialIndex(ItemType t) { return static_cast<int>(t) - static_cast<int>(ItemType::Bomb); }

/// The bat's kind when it merges with an item of `other`.
ItemType BatKindFor(ItemType other) {
  // Kinds without a bat form of their own, such as a plain colour item, give BatNormal.
  switch (other) {
    case ItemType::Bomb: return ItemType::BatBomb;
    case ItemType::HRocket: return ItemType::BatHRocket;
    case ItemType::VRocket: return ItemType::BatVRocket;
    case ItemType::Lightning: return ItemType::BatLightning;
    case ItemType::Bean: return ItemType::BatBean;
    case ItemType::Arrow: return ItemType::BatArrow;
    default: return ItemType::BatNormal;
  }
}

void Call(const std::function<void()>& action) {
  if (action) action();
}
}  // namespace

void CellPresenter::SetSwapCells(const CellRef& cell0, const CellRef& cell1) {
  PATCHABLE(SetSwapCells, cell0, cell1);
  // Both cells are stored before the signal goes out, so a listener that acts on them finds the
  // new pair.
  _movedCell0 = cell0;
  _movedCell1 = cell1;
  SignalBus::OnNext();
}

void CellPresenter::ResetMovedCells() {
  PATCHABLE(ResetMovedCells);
  _movedCell0 = nullptr;
  _movedCell1 = nullptr;
}

// An empty cell still gets a sequence, only with no move in it, so callers can attach OnComplete
// without checking for an item first.
engine::Ref<engine::Sequence> CellPresenter::MoveMatchItem(const ItemRef& matchItem, glm::vec3 destPos) {
  PATCHABLE(MoveMatchItem, matchItem, destPos);
  SignalBus::OnPlayAudio("VS_move");
  auto sequence = engine::tweens::MakeSequence();
  if (matchItem && matchItem->transform) {
    auto move = engine::tweens::Move(matchItem->transform, destPos, _battleConfig->SwapMoveDuration);
    move->SetEase(engine::Ease::OutSine);
    sequence->Append(move);
  }
  return sequence;
}

// The caller must have raised LockCount by one on both cells; the end of the move takes that one
// back and leaves other locks in place. The items change cells only when the second move ends, so
// until then each cell still names its old item.
void CellPresenter::ExchangeMoved(const CellRef& cell0, const CellRef& cell1, Action onExchanged) {
  const glm::vec3 p0 = cell0->Position();
  const glm::vec3 p1 = cell1->Position();
  auto first = MoveMatchItem(cell0->MatchItem, p1);
  auto second = MoveMatchItem(cell1->MatchItem, p0);
  second->OnComplete([first, cell0, cell1, onExchanged] {
    // Brings the first move to its end if it is still running, so both items are in place before
    // the cells trade them.
    if (first->IsActive() && !first->IsComplete()) first->Complete();
    --cell0->LockCount;
    --cell1->LockCount;
    std::swap(cell0->MatchItem, cell1->MatchItem);
    // Each item's link back to its cell must follow the trade, since ExplodeMergeItem and the
    // special check find the cell through the item. onExchanged comes last and sees the finished
    // state.
    if (cell0->MatchItem) cell0->MatchItem->Cell = cell0;
    if (cell1->MatchItem) cell1->MatchItem->Cell = cell1;
    Call(onExchanged);
  });
}

// Takes one of three ways: onUnavailable at once if a cell is unset or locked, onSwapComplete
// after a plain exchange, or onMergeSpecial after the dragged item has moved. No lock is taken on
// the first way.
void CellPresenter::SwapCells(Action onUnavailable, Action onSwapComplete, Action onMergeSpecial) {
  PATCHABLE(SwapCells, onUnavailable, onSwapComplete, onMergeSpecial);
  // Local copies keep the pair for the whole move, even if ResetMovedCells or a new SetSwapCells
  // changes the members meanwhile.
  auto cell0 = _movedCell0, cell1 = _movedCell1;
  if (!cell0 || !cell1 || cell0->IsLocked() || cell1->IsLocked()) {
    Call(onUnavailable);
    return;
  }
  ++cell0->LockCount;
  ++cell1->LockCount;
  if (!CanMergeTwoItems(cell0, cell1)) {
    ExchangeMoved(cell0, cell1, std::move(onSwapComplete));
    return;
  }
  // A merge: the dragged item comes to rest on the second item, and both cells stay
  // locked until the merge's explosion releases them.
  engine::Weak<CellPresenter> self(this);
  MoveMatchItem(cell0->MatchItem, cell1->Position())->OnComplete([self, cell0, cell1, onMergeSpecial] {
    auto presenter = self.Lock();
    if (!presenter) return;
    // The cells do not trade items in a merge; the pair is kept for MergeItems, which must not run
    // before this point.
    presenter->_movedItem0 = cell0->MatchItem;
    presenter->_movedItem1 = cell1->MatchItem;
    Call(onMergeSpecial);
  });
}

void CellPresenter::RecoverSwapCells() {
  PATCHABLE(RecoverSwapCells);
  OnlyRecoverSwapCells([] { SignalBus::OnNext(); });
}

// Works on the given pair and leaves _movedCell0 and _movedCell1 alone. It does not look at
// existing locks, and onSwapFinished is called only when both cells are given.
void CellPresenter::OnlySwapCells(const CellRef& cell0, const CellRef& cell1, Action onSwapFinished) {
  PATCHABLE(OnlySwapCells, cell0, cell1, onSwapFinished);
  if (!cell0 || !cell1) return;
  ++cell0->LockCount;
  ++cell1->LockCount;
  ExchangeMoved(cell0, cell1, std::move(onSwapFinished));
}

// Undoes a swap by running the same exchange again: an item that went from cell0 to cell1 returns
// to cell0. With no remembered pair there is nothing to undo, and onComplete comes at once.
void CellPresenter::OnlyRecoverSwapCells(Action onComplete) {
  PATCHABLE(OnlyRecoverSwapCells, onComplete);
  if (!_movedCell0 || !_movedCell1) {
    Call(onComplete);
    return;
  }
  ++_movedCell0->LockCount;
  ++_movedCell1->LockCount;
  ExchangeMoved(_movedCell0, _movedCell1, std::move(onComplete));
}

bool CellPresenter::CanMerge(const CellRef& cell) {
  PATCHABLE(CanMerge, cell);
  if (!cell || !cell->MatchItem) return false;
  const auto& item = cell->MatchItem;
  const auto t = item->ItemType;
  return (IsBasicSpecial(t) || t == ItemType::Mushroom) && item->CanExplode() && !item->IsExplodeCover();
}

// One bat is enough, whichever side it is on, and the partner may be a plain item. Two bats do not
// merge, nor does a bat with a Treasure.
bool CellPresenter::CanMergeVampireBat(const ItemRef& item0, const ItemRef& item1) {
  PATCHABLE(CanMergeVampireBat, item0, item1);
  if (!item0 || !item1) return false;
  if (item0->ItemType == ItemType::Bat)
    return item1->ItemType != ItemType::Bat && item1->ItemType != ItemType::Treasure;
  return item1->ItemType == ItemType::Bat && item0->ItemType != ItemType::Treasure;
}

bool CellPresenter::CanMergeTwoItems(const CellRef& cell0, const CellRef& cell1) {
  PATCHABLE(CanMergeTwoItems, cell0, cell1);
  if (!cell0 || !cell1) return false;
  return (CanMerge(cell0) && CanMerge(cell1)) || CanMergeVampireBat(cell0->MatchItem, cell1->MatchItem);
}

// Needs the two items that SwapCells stores at the end of a merge move; ExplodeMergeItem uses them
// without a null check.
void CellPresenter::MergeItems(Action onStart, Action onComplete) {
  PATCHABLE(MergeItems, onStart, onComplete);
  Call(onStart);
  ExplodeMergeItem(_movedItem0, _movedItem1, std::move(onComplete));
}

// Changes the kinds so that the pair fires as intended, then explodes both cells. A Bomb dragged
// onto an HRocket reads kMerged[1][0], so item1 becomes HRocketBomb and item0 turns into
// NormalColor and fires nothing itself. A Mushroom paired with a basic special leaves both kinds
// as they are, and each fires on its own.
void CellPresenter::ExplodeMergeItem(const ItemRef& item0, const ItemRef& item1, Action onComplete) {
  PATCHABLE(ExplodeMergeItem, item0, item1, onComplete);
  auto c0 = item0->Cell.Lock();
  auto c1 = item1->Cell.Lock();
  if (IsBasicSpecial(item0->ItemType) && IsBasicSpecial(item1->ItemType))
    item1->ItemType = kMerged[SpecialIndex(item1->ItemType)][SpecialIndex(item0->ItemType)];
  const bool bat0 = item0->ItemType == ItemType::Bat;
  const bool bat1 = item1->ItemType == ItemType::Bat;
  // SwapCells does not bring two bats here, since CanMergeVampireBat refuses them; for a direct
  // caller, only item1 stays a bat.
  if (bat0 && bat1) {
    item0->ItemType = ItemType::NormalColor;
  } else if (bat0 || bat1) {
    const auto& bat = bat0 ? item0 : item1;
    const auto& other = bat0 ? item1 : item0;
    // Must be read before the partner is turned into NormalColor below, or the bat would lose the
    // kind it merged with.
    bat->ItemType = BatKindFor(other->ItemType);
    if (bat->ItemType == ItemType::BatArrow) bat->Direction = other->Direction;
    // In effect only BatBean and BatNormal take over the partner's colour.
    if (bat->ItemType != ItemType::BatBomb && bat->ItemType != ItemType::BatHRocket &&
        bat->ItemType != ItemType::BatVRocket && bat->ItemType != ItemType::BatLightning &&
        bat->ItemType != ItemType::BatArrow)
      bat->ColorType = other->ColorType;
    if (other->Cover) other->RemoveCover();
    // A butterfly keeps its kind so that OnlyExplodeCells can still find it and pass it to the
    // butterfly handler.
    if (other->ItemType != ItemType::Butterfly) other->ItemType = ItemType::NormalColor;
    // Aimed at the merge cell, whichever item the bat was.
    bat->TriggerItem = item1;
    if (c0 && c0->Cover) c0->Cover->IsExplodeAvailable = false;
  } else if (item0->ItemType != ItemType::Mushroom && item1->ItemType != ItemType::Mushroom) {
    item0->ItemType = ItemType::NormalColor;
  }
  auto cells = CellList::New();
  if (c0) cells.Add(c0);
  if (c1) cells.Add(c1);
  ExplodeCells(std::move(onComplete), cells);
}

// Picks by priority: a random Cuttlefish cell, then the moved cell found in the list (or the first
// cell if neither is there), then the first usable cell. The list must not be empty, because
// cells[0] may be read.
CellPresenter::CellRef CellPresenter::GetTargetCell(const CellList& cells) {
  PATCHABLE(GetTargetCell, cells);
  std::vector<CellRef> cuttlefish;
  for (const auto& c : cells)
    if (c->MatchItem && c->MatchItem->ItemType == ItemType::Cuttlefish) cuttlefish.push_back(c);
  if (!cuttlefish.empty())
    return cuttlefish[static_cast<std::size_t>(
        Tools::RandomTool::Range(0, static_cast<int>(cuttlefish.size())))];
  auto usable = [](const CellRef& c) {
    const auto& item = c ? c->MatchItem : ItemRef();
    return item && item->CanExplode() && item->ItemType != ItemType::Treasure && !item->Cover;
  };
  CellRef candidate, fallback;
  if (cells.Contains(_movedCell0)) {
    candidate = _movedCell0;
    fallback = _movedCell1;
  } else if (cells.Contains(_movedCell1)) {
    candidate = _movedCell1;
    fallback = _movedCell0;
  } else {
    candidate = cells[0];
    fallback = _movedCell0;
  }
  if (usable(candidate)) return candidate;
  for (const auto& c : cells)
    if (usable(c)) return c;
  // Nothing was usable. The fallback is returned unchecked and may lie outside the list: if only
  // _movedCell0 is in it, the answer is _movedCell1.
  return fallback ? fallback : cells[0];
}

bool CellPresenter::IsSpecial(ItemType itemType) {
  PATCHABLE(IsSpecial, itemType);
  return IsBasicSpecial(itemType) || itemType == ItemType::Mushroom || itemType == ItemType::Bat;
}

bool CellPresenter::IsNeedPreLock(ItemType itemType) {
  PATCHABLE(IsNeedPreLock, itemType);
  return IsSpecial(itemType);
}

}  // namespace Pelorin::Match3::Presenters
