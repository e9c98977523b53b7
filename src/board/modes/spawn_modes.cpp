/*
 * Swaps items waiting in the start cells' queues for mode items just before they drop. For the
 * spawn modes, a drop signal leads to a count of live items, a target number, a list of qualifying
 * candidates, a random pick and an in-place exchange; subclasses change single steps of that path
 * by overriding them. Diamonds follow a similar path of their own, with a callback that settles
 * the colour. Both paths store a candidate as a cell and a queue index, so an exchange must leave
 * every other item's index unchanged. The order of random draws matters too, since both clients
 * have to reach the same board.
 */
#include "board/modes/spawn_modes.h"

#include <algorithm>

#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::ColorType;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

namespace {

// Exploding items are left out, so their places already count as missing in the drop that follows
// them.
std::int32_t CountLive(const Ref<Presenters::ItemPresenter>& presenter, ItemType itemType) {
  std::int32_t count = 0;
  for (const auto& item : presenter->Items)
    if (item && !item->IsExploding && item->ItemType == itemType) ++count;
  return count;
}

}  // namespace

// ---- The shared spawn rule

SpawnMode::SpawnMode(ItemType itemType, std::int32_t initialCount)
    : _initialCount(initialCount), _itemType(itemType) {}

void SpawnMode::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  AssignHook();
  SignalBus::OnPreItemDrop.Add(this, &SpawnMode::OnPreItemDrop);
}

void SpawnMode::Release() {
  PATCHABLE(Release);
  // `AssignHook` and `HookSlot` of a mode must name the same slot, or this would leave the mode's
  // hook behind.
  HookSlot().Clear();
  SignalBus::OnPreItemDrop.Remove(this, &SpawnMode::OnPreItemDrop);
  BaseModeElement::Release();
}

std::int32_t SpawnMode::FindItemCount(ItemType itemType) {
  PATCHABLE(FindItemCount, itemType);
  return CountLive(ItemPresenter, itemType);
}

// Gives the number of items to convert, not the number that should stand. With min 3, max 5 and 1
// standing there are four draws: one success would leave 2, below the minimum, so the result is 3
// - 1 = 2; three successes give 3. With `existing` at or above max nothing is drawn.
int SpawnMode::Target(std::int32_t existing) {
  const std::int32_t min = ModeData->min, missing = ModeData->max - existing;
  int successes = 0;
  // Every drop draws once per missing item, the first fill included.
  for (int i = 0; i < missing; ++i)
    if (RandomTool::Range(0, 10000) <= ModeData->ratio) ++successes;
  // Only whether the marker is above zero matters here; its size does not set how many items the
  // first drop makes.
  if (_initialCount > 0) {
    _initialCount = 0;
    return min;
  }
  return existing + successes < min ? min - existing : successes;
}

bool SpawnMode::Qualifies(const Ref<ItemView>& item) const {
  // Covered items and specials are passed over, so a conversion does not swallow them.
  return item && item->ItemType == ItemType::NormalColor && !item->Cover;
}

std::vector<SpawnMode::Candidate> SpawnMode::Pick(const std::vector<Candidate>& candidates, int count) {
  return Pelorin::Tools::LurvikTools::Instance()->GetSyncRandomItems(candidates, count);
}

Ref<ItemView> SpawnMode::CreateModeItem(const Ref<CellView>& startCell, ColorType colorType) {
  return ItemPresenter->CreateStartColorItem(startCell, _itemType, colorType);
}

void SpawnMode::TakeOver(const Ref<ItemView>& newItem, const Ref<ItemView>& replaced) {}

void SpawnMode::OnPreItemDrop(CellList startCells) {
  PATCHABLE(OnPreItemDrop, startCells);
  const int target = Target(FindItemCount(_itemType));
  // Leaves before `Pick`, so a drop that needs nothing makes no draws for choosing items.
  if (target <= 0) return;
  std::vector<Candidate> candidates;
  for (const auto& cell : startCells) {
    if (!cell || !cell->PrecreateItems) continue;
    for (int j = 0; j < cell->PrecreateItems.Count(); ++j)
      if (Qualifies(cell->PrecreateItems[j])) candidates.push_back({cell->PrecreateItems[j], cell, j});
  }
  // Short queues limit the result: a target of 4 with 2 candidates converts 2, and the shortfall
  // is counted again at the next drop.
  const int count = std::min(target, static_cast<int>(candidates.size()));
  for (const auto& pick : Pick(candidates, count)) {
    const auto newItem = CreateModeItem(pick.cell, pick.item->ColorType);
    if (!newItem) continue;  // no art for it: the queued item stays as it was
    // Overwriting the entry keeps the queue's length, so the indices of later picks in the same
    // cell still hold.
    pick.cell->PrecreateItems[pick.index] = newItem;
    // The cell may already point at the queued item as its match item; without this it would go on
    // pointing at the removed one.
    if (pick.cell->MatchItem.Get() == pick.item.Get()) pick.cell->MatchItem = newItem;
    // Runs before `RemoveItem`, so an override can still read the replaced item as it was.
    TakeOver(newItem, pick.item);
    pick.item->RemoveItem();
    newItem->PlayAnim("Idle");
  }
}

SpawnMode::ScoreSlot& ModeBombing::HookSlot() const { return SignalBus::OnModeBombing; }
void ModeBombing::AssignHook() { SignalBus::OnModeBombing.Assign(this, &ModeBombing::OnBombing); }

int ModeBombing::OnBombing(Ref<Datas::Combo> combo) {
  PATCHABLE(OnBombing, combo);
  return 0;
}

std::vector<SpawnMode::Candidate> ModeBombing::Pick(const std::vector<Candidate>& candidates, int count) {
  std::vector<Candidate> remaining = candidates, picked;
  for (int k = 0; k < count && !remaining.empty(); ++k) {
    const int at = RandomTool::Next(static_cast<int>(remaining.size()));
    picked.push_back(remaining[static_cast<std::size_t>(at)]);
    // Erasing rules out a second pick of the same item and keeps the rest in order, so equal draws
    // give equal picks. From A, B, C, D, a draw of 1 takes B; another 1 then takes C out of A, C,
    // D.
    remaining.erase(remaining.begin() + at);
  }
  return picked;
}

SpawnMode::ScoreSlot& ModeButterflyEffect::HookSlot() const { return SignalBus::OnModeButterflyEffect; }
void ModeButterflyEffect::AssignHook() {
  SignalBus::OnModeButterflyEffect.Assign(this, &ModeButterflyEffect::OnModeButterflyEffect);
}

int ModeButterflyEffect::OnModeButterflyEffect(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeButterflyEffect, combo);
  return 0;
}

bool ModeButterflyEffect::Qualifies(const Ref<ItemView>& item) const {
  // The shared test comes first because it rejects a null item before its colour is read.
  return SpawnMode::Qualifies(item) && item->ColorType != ColorType::Color1 &&
         item->ColorType != ColorType::Color2;
}

SpawnMode::ScoreSlot& ModeMusicalNote::HookSlot() const { return SignalBus::OnModeMusicalNote; }
void ModeMusicalNote::AssignHook() {
  SignalBus::OnModeMusicalNote.Assign(this, &ModeMusicalNote::OnModeMusicalNote);
}

int ModeMusicalNote::OnModeMusicalNote(Ref<Datas::Combo> combo) {
  PATCHABLE(OnModeMusicalNote, combo);
  return 0;
}

void ModeMusicalNote::TakeOver(const Ref<ItemView>& newItem, const Ref<ItemView>& replaced) {
  newItem->SetOneTurn(replaced);
}

// ---- ModeColorDiamonds

void ModeColorDiamonds::Init(const Ref<Datas::ModeData>& modeData) {
  PATCHABLE(Init, modeData);
  BaseModeElement::Init(modeData);
  // Without mode data the member's default of 3 stays as the limit.
  if (ModeData) _maxDiamondsCount = ModeData->max;
  SignalBus::OnPreItemDrop.Add(this, &ModeColorDiamonds::OnPreItemDrop);
  SignalBus::OnStartCellsInited.Add(this, &ModeColorDiamonds::OnStartCellsInited);
}

void ModeColorDiamonds::Release() {
  PATCHABLE(Release);
  SignalBus::OnPreItemDrop.Remove(this, &ModeColorDiamonds::OnPreItemDrop);
  SignalBus::OnStartCellsInited.Remove(this, &ModeColorDiamonds::OnStartCellsInited);
  BaseModeElement::Release();
}

std::int32_t ModeColorDiamonds::FindDiamondsCount() {
  PATCHABLE(FindDiamondsCount);
  return CountLive(ItemPresenter, ItemType::Diamond);
}

void ModeColorDiamonds::OnStartCellsInited(CellList startCells) {
  PATCHABLE(OnStartCellsInited, startCells);
  BeginChange2Diamond(startCells, [this](Ref<CellView> cell, int index) {
    // The colour is read while the original item is still in the queue, before `CreateDiamond`
    // takes it out.
    CreateDiamond(cell, index, cell->PrecreateItems[index]->ColorType);
  });
}

void ModeColorDiamonds::OnPreItemDrop(CellList startCells) {
  PATCHABLE(OnPreItemDrop, startCells);
  BeginChange2Diamond(startCells, [this](Ref<CellView> cell, int index) {
    CreateDiamond(cell, index, GetRandomDiamondType());
  });
}

void ModeColorDiamonds::BeginChange2Diamond(const CellList& startCells, const CreateAction& onCreate) {
  PATCHABLE(BeginChange2Diamond, startCells, onCreate);
  // With a limit of 3 and 2 live diamonds one is needed; at or over the limit no draw is made.
  const int need = _maxDiamondsCount - FindDiamondsCount();
  if (need <= 0) return;
  std::vector<std::pair<Ref<CellView>, int>> candidates;
  for (const auto& cell : startCells) {
    if (!cell || !cell->PrecreateItems) continue;
    for (int j = 0; j < cell->PrecreateItems.Count(); ++j) {
      const auto& item = cell->PrecreateItems[j];
      if (item && _colorList.Contains(item->ColorType)) candidates.emplace_back(cell, j);
    }
  }
  const int count = std::min(need, static_cast<int>(candidates.size()));
  // All picks draw before any colour does.
  for (const auto& [cell, index] :
       Pelorin::Tools::LurvikTools::Instance()->GetSyncRandomItems(candidates, count))
    onCreate(cell, index);
}

void ModeColorDiamonds::CreateDiamond(const Ref<CellView>& cell, std::int32_t index, ColorType color) {
  PATCHABLE(CreateDiamond, cell, index, color);
  // Keeps its own reference, as the item is still needed after `RemoveAt` drops the queue's entry.
  const auto item = cell->PrecreateItems[index];
  if (!item) return;
  // The diamond is made before the queue is touched, so a failure leaves no gap in it.
  const auto diamond = CreateDiamondItem(color, item->Position());
  if (!diamond) return;  // no art for it: the queued item stays
  cell->PrecreateItems.RemoveAt(index);
  item->RemoveItem();
  // Goes back to the index just vacated. In a queue of three with index 1 replaced, the last item
  // slides to 1 and returns to 2, so the other picks' indices stay right.
  cell->PrecreateItems.Insert(index, diamond);
}

ColorType ModeColorDiamonds::GetRandomDiamondType() {
  PATCHABLE(GetRandomDiamondType);
  // The upper bound is the list's size, so a changed `_colorList` needs no change here, but it
  // must not be empty.
  return _colorList[RandomTool::Range(0, _colorList.Count())];
}

Ref<ItemView> ModeColorDiamonds::CreateDiamondItem(ColorType color, glm::vec3 position) {
  return ItemPresenter->CreateDiamondItem(color, position);
}

}  // namespace Pelorin::Match3::Tools
