// The chain of special items: each pass gives every special its blast cells, shows
// the blasts, waits for the longest of them and hands what they caught to the next
// pass, until a pass finds no special. Blast cells come from the board's area
// helpers, whose random parts both clients draw alike.
#include <algorithm>
#include <memory>
#include <optional>

#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/cover_views.h"
#include "board_view/effects/fx_presenter.h"
#include "board_view/item_view.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"
#include "script_host/lua_binder_behaviour.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Types::ItemType;
using Utilities::Match3Util;

/// The completion one chain's passes share; it is listed while the chain runs.
class CellPresenter::ChainRecall : public engine::Object {
 public:
  // Wrapping the callback in an object gives the chain an identity, so the list of running chains
  // can find and remove it. The callback may be empty and is tested before it is called.
  explicit ChainRecall(CellsAction done) : Done(std::move(done)) {}
  CellsAction Done;
};

// What one pass collects, fresh each time. `wait` holds delays found while firing, and the flags
// tell `PassWait` which configured delays to consider. Cuttlefish and puffer have no flag, since
// they raise `wait` directly.
struct CellPresenter::PassState {
  std::vector<ItemRef> specials;
  float wait = 0;
  bool bomb = false, rocket = false, lightning = false, monster = false, arrow = false, skull = false,
       mushroom = false, musicalNote = false, diamond = false, bat = false, rainbow = false;
};

namespace {
using CellList = CellPresenter::CellList;

/// A's cells in order, then B's cells not yet listed; a new list.
CellList Union(const CellList& a, const CellList& b) {
  // Null inputs count as empty. Repeats within A stay, while B is checked against the growing
  // result: A = 1, 1, 2 with B = 2, 3, 3 gives 1, 1, 2, 3.
  auto out = CellList::New();
  if (a)
    for (const auto& c : a) out.Add(c);
  if (b)
    for (const auto& c : b)
      if (!out.Contains(c)) out.Add(c);
  return out;
}

CellList Concat(const CellList& a, const CellList& b) {
  auto out = Union(a, CellList::New());
  for (const auto& c : b) out.Add(c);
  return out;
}

// Rows and columns must be copied before they are handed out, because the explosion filter erases
// in place and would otherwise take cells out of the board's own lists.
CellList Copy(const CellList& cells) { return Union(cells, CellList::New()); }

using EffectScript = engine::Ref<OrlamEngine::Lua::LuaObjectBehaviour>;

/// How long an effect lasts, asked only while its hub slot has a handler: from the
/// effects presenter's script function when the presenter has a script, else from the
/// slot's handler.
template <class Slot>
float EffectDuration(const EffectScript& script, const char* function, Slot& slot,
                     const CellPresenter::CellRef& cell, const CellList& cells) {
  // With no handler the answer is 0, even if a script could have been asked.
  if (slot.IsEmpty()) return 0.0f;
  if (script && script->InitBinder()) return script->CallFunc<float>(function, cell, cells);
  return slot(cell, cells);
}
}  // namespace

// Null when the level or its effects presenter is gone. `EffectDuration` then falls back to the
// slot's handler.
CellPresenter::EffectScriptRef CellPresenter::FXScript() const {
  const auto level = _levelPresenter.Lock();
  return level && level->FXPresenter ? level->FXPresenter->LuaPresenter() : nullptr;
}

CellList CellPresenter::RowOf(const CellRef& cell) const {
  auto row = Match3Util::GetRow(cell, CellRows);
  return row ? Copy(row->Cells) : CellList::New();
}

CellList CellPresenter::ColumnOf(const CellRef& cell) const {
  auto column = Match3Util::GetColumn(cell, CellColumns);
  return column ? Copy(column->Cells) : CellList::New();
}

void CellPresenter::RemoveCannotExplodeCell(CellList& cells) {
  PATCHABLE(RemoveCannotExplodeCell, cells);
  if (!cells) return;
  // Cells holding a bat or an item without colour are dropped from the list itself. Cells with no
  // item stay, so a blast can still cover an empty place.
  std::erase_if(cells.Items(), [](const CellRef& c) {
    return c->MatchItem &&
           (c->MatchItem->ItemType == ItemType::Bat || c->MatchItem->ColorType == Types::ColorType::None);
  });
}

float CellPresenter::ShowExplodeBatLightning(const CellRef& specialCell, const CellList& calCells) {
  PATCHABLE(ShowExplodeBatLightning, specialCell, calCells);
  // A negative duration is raised to 0, so the bat's wait can never be below zero.
  return std::max(0.0f, EffectDuration(FXScript(), "ShowExplodeBatLightning",
                                       SignalBus::OnExplodeBatLightning, specialCell, calCells));
}

// Tries the groups of item types in turn. A group answers with no value when the type is not its
// own, which differs from an empty blast: an item that hits nothing is still listed as a special,
// and so the chain takes another pass.
void CellPresenter::FireSpecial(const ItemRef& item, const CellRef& cell, PassState& pass) {
  auto blast = LineOrBombBlast(item->ItemType, cell, pass);
  if (!blast) blast = LightningBlast(item->ItemType, cell, pass);
  if (!blast) blast = SignalledBlast(item->ItemType, cell, pass);
  if (!blast) blast = TimedBlast(item, cell, pass);
  if (!blast) blast = BatBlast(item, cell, pass);
  if (!blast) return;  // plain items, crowns, chests, beans, butterflies and the rest: no blast
  item->RelatedCells = *blast;
  pass.specials.push_back(item);
}

CellList CellPresenter::Explodable(CellList cells) {
  RemoveCannotExplodeCell(cells);
  return cells;
}

std::optional<CellList> CellPresenter::LineOrBombBlast(ItemType type, const CellRef& cell, PassState& pass) {
  CellList area;
  // The flag is chosen before the type is known to belong here, but it is set only after the
  // switch, so other types leave the pass unmarked. The mixed rocket and bomb types count as
  // bombs.
  bool& flag = type == ItemType::HRocket || type == ItemType::VRocket || type == ItemType::HVRocket
                   ? pass.rocket
                   : pass.bomb;
  switch (type) {
    case ItemType::Bomb: area = Match3Util::GetBombSquare(cell); break;
    case ItemType::HRocket: area = RowOf(cell); break;
    case ItemType::VRocket: area = ColumnOf(cell); break;
    // The crossing cell is listed once: a column of 9 and a row of 7 give 15 cells before
    // filtering.
    case ItemType::HVRocket: area = Union(ColumnOf(cell), RowOf(cell)); break;
    case ItemType::DoubleBomb: area = Match3Util::GetDoubleBombSquare(cell); break;
    case ItemType::HRocketBomb: area = Union(Match3Util::GetBombSquare(cell), RowOf(cell)); break;
    case ItemType::VRocketBomb: area = Union(Match3Util::GetBombSquare(cell), ColumnOf(cell)); break;
    default: return std::nullopt;
  }
  auto blast = Explodable(area);
  flag = true;
  return blast;
}

std::optional<CellList> CellPresenter::LightningBlast(ItemType type, const CellRef& cell, PassState& pass) {
  // Shows the effect if something listens, and marks the pass either way, so the configured delay
  // applies even without a handler.
  auto lightning = [&](const CellList& targets) {
    if (!SignalBus::OnExplodeLightning.IsEmpty()) SignalBus::OnExplodeLightning(cell, targets);
    pass.lightning = true;
  };
  CellList blast;
  switch (type) {
    case ItemType::Lightning:
      blast = Explodable(Match3Util::GetLightning());
      lightning(blast);
      break;
    case ItemType::DoubleLightning: {
      // Each call is a separate draw. Since both clients must draw alike, the number and order of
      // these calls may not change.
      auto first = Match3Util::GetLightning();
      auto second = Match3Util::GetLightning();
      // `Concat` makes a new list, so filtering the blast leaves `second` as it was drawn.
      blast = Explodable(Concat(first, second));  // repeats kept
      lightning(blast);
      lightning(second);
      break;
    }
    case ItemType::HRocketLightning:
    case ItemType::VRocketLightning:
    case ItemType::BombLightning: {
      auto targets = Match3Util::GetLightning();
      auto other = type == ItemType::HRocketLightning   ? RowOf(cell)
                   : type == ItemType::VRocketLightning ? ColumnOf(cell)
                                                        : Match3Util::GetBombSquare(cell);
      // The union is a new list, which is why the filter does not shrink `targets` before it is
      // shown.
      blast = Explodable(Union(targets, other));
      lightning(targets);  // the effect shows the whole drawn set
      break;
    }
    default: return std::nullopt;
  }
  return blast;
}

// These signals return no duration. The pass is flagged instead, and `PassWait` adds the
// configured delay for that kind.
std::optional<CellList> CellPresenter::SignalledBlast(ItemType type, const CellRef& cell, PassState& pass) {
  CellList blast;
  switch (type) {
    case ItemType::Monster:
      blast = Explodable(Match3Util::GetMonsterRandoms(cell));
      if (!SignalBus::OnMonster.IsEmpty()) SignalBus::OnMonster(cell, blast);
      pass.monster = true;
      break;
    case ItemType::Arrow:
      blast = Explodable(Match3Util::GetArrowCells(cell));
      if (!SignalBus::OnExplodeArrow.IsEmpty()) SignalBus::OnExplodeArrow(cell, blast);
      pass.arrow = true;
      break;
    case ItemType::Skull:
      // Unlike the monster and arrow blasts, this one is not filtered, so cells with bats or
      // colourless items stay in it.
      blast = Match3Util::GetSkullCells(cell);
      if (!SignalBus::OnPreExplodeSkull.IsEmpty()) SignalBus::OnPreExplodeSkull(cell, blast);
      pass.skull = true;
      break;
    default: return std::nullopt;
  }
  return blast;
}

std::optional<CellList> CellPresenter::TimedBlast(const ItemRef& item, const CellRef& cell, PassState& pass) {
  CellList blast;
  switch (item->ItemType) {
    case ItemType::Mushroom:
      blast = Match3Util::GetMushroomSameColor(cell);
      // The effect's length can only extend the pass: with 0.3 so far, an effect of 1.2 gives 1.2,
      // and one of 0.2 changes nothing.
      pass.wait = std::max(
          EffectDuration(FXScript(), "ShowMushroom", SignalBus::OnExplodeMushroom, cell, blast), pass.wait);
      pass.mushroom = true;
      break;
    case ItemType::MusicalNote:
      blast = Match3Util::GetMusicalNoteExplodeCells(cell);
      pass.wait = std::max(
          EffectDuration(FXScript(), "ShowExplodeMusicalNote", SignalBus::OnExplodeMusicalNote, cell, blast),
          pass.wait);
      pass.musicalNote = true;
      break;
    case ItemType::Diamond:
      // Uses the same cell search as the mushroom, but filters the result. The handler is given
      // the items, so cells without one are left out of its list while remaining in the blast.
      blast = Explodable(Match3Util::GetMushroomSameColor(cell));
      if (!SignalBus::OnExplodeDiamond.IsEmpty()) {
        auto items = engine::List<ItemRef>::New();
        for (const auto& c : blast)
          if (c->MatchItem) items.Add(c->MatchItem);
        pass.wait = std::max(SignalBus::OnExplodeDiamond(cell, items), pass.wait);
      }
      pass.diamond = true;
      break;
    case ItemType::Cuttlefish:
      // The blast is the item's own list, emptied first so that cells from earlier use are not
      // hit. It may be null, which the pass allows for when it gathers the blasts.
      if (item->RelatedCells) item->RelatedCells.Clear();
      blast = item->RelatedCells;
      if (!SignalBus::OnExplodeCuttlefish.IsEmpty()) {
        SignalBus::OnExplodeCuttlefish(cell);
        pass.wait = std::max(_battleConfig->CheckCuttlefishDyeDelay, pass.wait);
      }
      break;
    case ItemType::Puffer:
      blast = Match3Util::GetPufferSquare(cell);
      if (!SignalBus::OnExplodePuffer.IsEmpty()) {
        SignalBus::OnExplodePuffer(cell);
        pass.wait = std::max(_battleConfig->CheckPufferExplodeDelay, pass.wait);
      }
      break;
    default: return std::nullopt;
  }
  return blast;
}

std::optional<CellList> CellPresenter::BatBlast(const ItemRef& item, const CellRef& cell, PassState& pass) {
  // The blast is centred on the cell of the item that triggered the bat, or on the bat's own cell
  // if there is no trigger or it has left its cell. The effect below still gets the bat's cell.
  auto trigger = item->TriggerItem ? item->TriggerItem->Cell.Lock() : CellRef();
  if (!trigger) trigger = cell;
  CellList blast;
  switch (item->ItemType) {
    case ItemType::BatNormal:
      blast = Explodable(Match3Util::GetAllSameColorCells(_gridPresenter, item));
      break;
    case ItemType::BatBomb: blast = Explodable(Match3Util::GetBombSquare(trigger)); break;
    case ItemType::BatHRocket: blast = Explodable(RowOf(trigger)); break;
    case ItemType::BatVRocket: blast = Explodable(ColumnOf(trigger)); break;
    case ItemType::BatLightning: blast = Explodable(Match3Util::GetLightning()); break;
    case ItemType::BatArrow: blast = Explodable(Match3Util::GetArrowCells(trigger)); break;
    case ItemType::BatBean: blast = Explodable(Match3Util::GetBatBeanCells(_gridPresenter, item)); break;
    default: return std::nullopt;
  }
  // This also overwrites the common delay the pass began with. A bat reporting no duration
  // therefore leaves 0 here, and that is the value `PassWait` looks for before giving it a second.
  pass.wait = ShowExplodeBatLightning(cell, blast);  // replaces the wait so far
  pass.bat = true;
  return blast;
}

// A rainbow cover adds its cells to whatever the item on it does, and makes even a plain item a
// special. It must run after `FireSpecial`, which would otherwise overwrite the cells added here.
void CellPresenter::AddRainbow(const ItemRef& item, const CellRef& cell, PassState& pass) {
  if (!cell->Cover || cell->Cover->CoverType != Types::CoverType::Rainbow || !cell->IsExplodeCover()) return;
  auto rainbow = Match3Util::GetRainbowCells(cell);
  RemoveCannotExplodeCell(rainbow);
  const bool fired = std::find(pass.specials.begin(), pass.specials.end(), item) != pass.specials.end();
  // If the item has already fired, its own blast is kept and extended. If not, cells left in it
  // from earlier are replaced and it is listed now, so it never enters twice through this method.
  if (fired && item->RelatedCells) {
    item->RelatedCells = Union(item->RelatedCells, rainbow);
  } else {
    item->RelatedCells = rainbow;
    if (!fired) pass.specials.push_back(item);
  }
  if (!SignalBus::OnExplodeRainbow.IsEmpty()) SignalBus::OnExplodeRainbow(cell, rainbow);
  pass.rainbow = true;
}

void CellPresenter::AddCheckSpecials(PassState& pass) {
  if (SignalBus::OnCheckSpecial.IsEmpty()) return;
  // A special element hands over the items it wants to blow up like a puffer.
  // The callback counts only during the raise: a handler that keeps it cannot reach a
  // pass that has ended.
  auto open = std::make_shared<bool>(true);
  engine::Weak<CellPresenter> self(this);
  // The handler gets `pass` by reference, which is valid only while the pass lives. The shared
  // flag is captured by value, so a late call can read it and return before touching `pass`.
  SignalBus::OnCheckSpecial([self, open, &pass](engine::Ref<Views::ItemView> item) {
    auto presenter = self.Lock();
    auto cell = item ? item->Cell.Lock() : CellRef();
    if (!*open || !presenter || !cell) return;
    pass.specials.push_back(item);
    auto blast = Match3Util::GetPufferSquare(cell);
    // The item's own cell must be in the blast, or the item that asked to blow up could be left
    // out.
    if (!blast.Contains(cell)) blast.Add(cell);
    item->RelatedCells = blast;
    if (!SignalBus::OnExplodePuffer.IsEmpty()) {
      SignalBus::OnExplodePuffer(cell);
      pass.wait = std::max(presenter->_battleConfig->CheckPufferExplodeDelay, pass.wait);
    }
  });
  *open = false;
}

// Starts from the wait gathered while firing and only lengthens it. With 0.4 gathered, a rainbow
// delay of 0.6 and a bomb delay of 0.5, the pass waits 0.6. An arrow hides the skull's delay.
float CellPresenter::PassWait(const PassState& pass) const {
  const auto& c = *_battleConfig;
  float wait = pass.wait;
  auto raise = [&wait](float delay) { wait = std::max(wait, delay); };
  if (pass.arrow)
    raise(c.CheckArrowUnitDelay);
  else if (pass.skull)
    raise(c.CheckSpecialSkullDelay);
  if (pass.rainbow) raise(c.CheckRainbowDelay);
  if (pass.monster) raise(c.CheckSpecialMonsterDelay);
  // Only the first kind that applies counts.
  if (pass.mushroom)
    raise(c.CheckSpecialCupidHeartDelay);
  else if (pass.lightning)
    raise(c.CheckSpecialLightningDelay);
  else if (pass.bomb)
    raise(c.CheckSpecialBombDelay);
  else if (pass.rocket)
    raise(c.CheckSpecialRocketDelay);
  else if (pass.musicalNote)
    raise(c.CheckSpecialMusicalNoteDelay);
  else if (pass.diamond)
    raise(c.CheckSpecialDiamondDelay);
  else if (pass.bat && wait == 0)
    wait = 1;  // a bat whose flight reports no duration still takes a second
  return wait;
}

// Starts the first pass and returns only when the last has ended. The callback is wrapped once
// here, so the passes share one completion.
engine::Routine CellPresenter::IECheckSpecial(ItemList items, CellList explodeCells, CellsAction onComplete) {
  PATCHABLE_ROUTINE(IECheckSpecial, items, explodeCells, onComplete);
  co_await IECheckSpecialPass(std::move(items), std::move(explodeCells),
                              engine::MakeRef<ChainRecall>(std::move(onComplete)));
}

engine::Routine CellPresenter::IECheckSpecialPass(ItemList items, CellList explodeCells,
                                                  engine::Ref<ChainRecall> recall) {
  // Later passes carry the same object and find it listed, so a chain has one entry however many
  // passes it takes.
  if (!_checkSpecialRecalls.Contains(recall)) _checkSpecialRecalls.Add(recall);
  PassState pass;
  pass.wait = _battleConfig->CheckCommonDelay;
  for (int i = 0; i < items.Count(); ++i) {
    const auto item = items[i];
    auto cell = item->Cell.Lock();
    // Items that cannot explode, are held by a cover or have lost their cell do not fire.
    if (!item->CanExplode() || item->IsExplodeCover() || !cell) continue;
    FireSpecial(item, cell, pass);
    AddRainbow(item, cell, pass);
  }
  AddCheckSpecials(pass);
  // Even a pass that fired nothing waits the common delay before the chain reports its end.
  co_await engine::WaitSeconds(PassWait(pass));

  // The chain ends here, the one place where the callback runs. It receives the cells gathered
  // over the passes, and the chain is still listed during the call.
  if (pass.specials.empty()) {
    if (recall->Done) recall->Done(explodeCells);
    _checkSpecialRecalls.Remove(recall);
    co_return;
  }
  auto related = ItemList::New();
  for (const auto& special : pass.specials) {
    if (!special->RelatedCells) continue;
    // The union builds a new list, so the caller's list is not changed and a cell hit by several
    // blasts appears once.
    explodeCells = Union(explodeCells, special->RelatedCells);
    for (const auto& cell : special->RelatedCells) {
      const auto& caught = cell->MatchItem;
      // Only items in the normal state are passed on. An item already exploding is not queued
      // again, which is what lets the chain run out.
      if (!caught || !caught->CanExplode() || caught->ItemState != States::ItemState::Normal) continue;
      caught->PreExplode(!caught->IsSkillSelected);
      related.Add(caught);
    }
  }
  // A bomb that catches a rocket fires in pass 1, the rocket in pass 2, and if its row holds only
  // plain items, pass 3 finds no special and reports both blasts. With nothing caught, the next
  // pass still runs, to ask `OnCheckSpecial` and finish the chain.
  co_await IECheckSpecialPass(std::move(related), std::move(explodeCells), std::move(recall));
}

}  // namespace Pelorin::Match3::Presenters
