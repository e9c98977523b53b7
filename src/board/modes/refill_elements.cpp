/*
 * Puts special items into the queues above the board before they drop, and opens the ones that
 * reach the last row. Crowns, vines and treasure chests work on OnPreItemDrop: they ask
 * RefillCount how many are due, choose among the queued items and swap each for a special, which
 * keeps the queue length the same. Vines also take part in the first fill, where one event picks
 * the special and a later one wraps it. Treasures and conches listen to OnDropEnd, which starts a
 * timed chain in LastRowOpener::Open, and that chain sets the board dropping again when it ends.
 */
#include "board/modes/refill_elements.h"

#include <algorithm>

#include "battle/battle_records.h"
#include "battle/config_state_manager.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/covers/vine_cover_view.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "core/random_tool.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/tween/transform_tweens.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::ColorType;
using Types::CoverType;
using Types::Direction;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

namespace {

/// The vine kinds a draw of 0 to 3 picks: the special and the vine that wraps it.
struct VineKind {
  ItemType item;
  CoverType cover;
};
// The row order is part of the shared random result: a draw of 2 must mean Bomb on both clients. A
// new row also needs a wider range in both places that draw from 0 to 4.
constexpr VineKind kVineKinds[] = {{ItemType::HRocket, CoverType::VineRocketH},
                                   {ItemType::VRocket, CoverType::VineRocketV},
                                   {ItemType::Bomb, CoverType::VineBomb},
                                   {ItemType::Lightning, CoverType::VineLightning}};

const VineKind* VineOf(ItemType item) {
  for (const auto& kind : kVineKinds)
    if (kind.item == item) return &kind;
  return nullptr;
}

// A range test, which holds only while the vine covers stay next to each other in the enum, from
// VineRocketH to VineLightning.
bool IsVine(CoverType type) { return type >= CoverType::VineRocketH && type <= CoverType::VineLightning; }

/// Items of the type standing on a cell of the last row, in the presenter's order.
std::vector<Ref<ItemView>> OnLastRow(const Ref<Presenters::ItemPresenter>& presenter, ItemType type,
                                     int height) {
  std::vector<Ref<ItemView>> found;
  if (!presenter) return found;
  for (const auto& item : presenter->Items) {
    if (!item || item->ItemType != type) continue;
    // An item still waiting in a queue has no cell and is passed over. Rows count downwards from
    // 0, so on a board of height 9 the last row is 8.
    const auto cell = item->Cell.Lock();
    if (cell && cell->Y == height - 1) found.push_back(item);
  }
  return found;
}

constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 6.0f;
constexpr int kEnergyPerOpening = 5;

}  // namespace

// ---- UnusualCrown

void UnusualCrown::Init() {
  PATCHABLE(Init);
  SignalBus::OnPreItemDrop.Add(this, &UnusualCrown::OnPreLastItemCreated);
  UnusualType = Types::UnusualType::Crown;
  BaseUnusualElement::Init();
  _totalCount = Width() * Height();
}

void UnusualCrown::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnPreItemDrop.Remove(this, &UnusualCrown::OnPreLastItemCreated);
}

// Each queued Color4 item is a candidate, remembered with its start cell and its index in the
// queue. If there are fewer candidates than crowns due, the rest are not made in this drop.
void UnusualCrown::OnPreLastItemCreated(StartCells startCells) {
  PATCHABLE(OnPreLastItemCreated, startCells);
  const std::int32_t n = RefillCount(FindItemCount(ItemType::Crown), UnusualData.min);
  if (n < 1 || !startCells) return;
  auto candidates = engine::List<CrownMatchItem>::New();
  for (const auto& cell : startCells) {
    if (!cell || !cell->PrecreateItems) continue;
    for (int j = 0; j < cell->PrecreateItems.Count(); ++j) {
      const auto& item = cell->PrecreateItems[j];
      if (item && item->ColorType == ColorType::Color4) candidates.Add({item, cell, j});
    }
  }
  for (const auto& pick : GetRandomItems(candidates, n)) {
    const auto crown = ItemPresenter->CreateStartCrownItem(nullptr, pick.CellView);
    if (!crown) continue;  // no art for it: the queued item stays
    // Written over the old entry instead of removed and inserted, so the indices of other picks
    // from the same queue stay right: with picks at 1 and 4, replacing 1 does not move 4.
    pick.CellView->PrecreateItems[pick.Index] = crown;
    pick.ItemView->RemoveItem();
    crown->PlayAnim("Idle");
  }
}

// ---- UnusualVine

void UnusualVine::Init() {
  PATCHABLE(Init);
  SignalBus::OnPreItemCreate.Add(this, &UnusualVine::OnPreItemCreate);
  SignalBus::OnPreItemInited.Add(this, &UnusualVine::OnPreItemInited);
  SignalBus::OnPreItemDrop.Add(this, &UnusualVine::OnPreItemDrop);
  UnusualType = Types::UnusualType::Vine;
  BaseUnusualElement::Init();
  _totalCount = Width() * Height();
  InitialPoints = MakeStartPoints(true);
}

void UnusualVine::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnPreItemCreate.Remove(this, &UnusualVine::OnPreItemCreate);
  SignalBus::OnPreItemInited.Remove(this, &UnusualVine::OnPreItemInited);
  SignalBus::OnPreItemDrop.Remove(this, &UnusualVine::OnPreItemDrop);
}

// Counts the covers and not the specials, so a bare rocket or bomb does not use up the vine limit.
std::int32_t UnusualVine::FindItemCoverCount() {
  PATCHABLE(FindItemCoverCount);
  std::int32_t count = 0;
  if (!ItemPresenter) return count;
  for (const auto& item : ItemPresenter->Items)
    if (item && item->Cover && IsVine(item->Cover->CoverType)) ++count;
  return count;
}

// Makes vines in the first fill only; after that it just counts, and new vines come from
// OnPreItemDrop. No chance roll is made: an item turns if it lies on a start point and the limit
// leaves room.
void UnusualVine::OnPreItemCreate(Ref<CellView> cell, ItemType& itemType, ColorType& colorType,
                                  Direction& direction, int x, int y, bool isFirst) {
  PATCHABLE(OnPreItemCreate, cell, itemType, colorType, direction, x, y, isFirst);
  if (itemType != ItemType::NormalColor) return;  // not counted either
  CountInitialItem();
  if (FindItemCoverCount() >= UnusualData.max || !InitialEnter || InitialPoints.empty()) return;
  const auto at = std::find(InitialPoints.begin(), InitialPoints.end(), Datas::IntV2(Row, Col));
  if (at == InitialPoints.end()) return;
  // Sets the special only, as there is no item to cover yet. OnPreItemInited finds the matching
  // vine from this type later.
  itemType = kVineKinds[RandomTool::Range(0, 4)].item;
  InitialPoints.erase(at);
}

// The cover hangs under the sprite's object when there is one, so it moves with the sprite, and
// under the item itself otherwise.
void UnusualVine::Wrap(const Ref<ItemView>& item, Types::CoverType coverType) {
  const auto parent = item->SpriteImage && item->SpriteImage->GetSceneObject()
                          ? item->SpriteImage->GetSceneObject()->GetTransform()
                          : item->transform;
  const auto object = Services::BattleResourceLoader::Instance()->CreateCover(
      item, coverType, item->Position(), item->Rotation(), parent);
  if (!object) return;  // no vine template loaded: the special stays bare
  if (auto vine = object->GetComponent<Views::VineCoverView>()) vine->Init(item);
}

// Limited to the first fill, because later rockets, bombs and lightnings may be ordinary specials
// that must stay bare. The cover test stops an item from being wrapped twice.
void UnusualVine::OnPreItemInited(Ref<ItemView> item) {
  PATCHABLE(OnPreItemInited, item);
  if (!InitialEnter || !item || item->Cover) return;
  if (const auto kind = VineOf(item->ItemType)) Wrap(item, kind->cover);
}

// Each plain queued item rolls, and each winner draws its vine kind, before the final picks are
// made. Winners that are not picked have used their draws too, so the loops must visit the queues
// in the same order on both clients.
void UnusualVine::OnPreItemDrop(StartCells startCells) {
  PATCHABLE(OnPreItemDrop, startCells);
  const std::int32_t n = RefillCount(FindItemCoverCount(), UnusualData.min);
  if (n < 1 || !startCells) return;
  auto records = engine::List<PreMatchItem>::New();
  for (const auto& cell : startCells) {
    if (!cell || !cell->PrecreateItems) continue;
    for (int j = 0; j < cell->PrecreateItems.Count(); ++j) {
      const auto& item = cell->PrecreateItems[j];
      if (!item || item->ItemType != ItemType::NormalColor || !Roll()) continue;
      const auto& kind = kVineKinds[RandomTool::Range(0, 4)];
      records.Add({item, cell, kind.item, kind.cover, j});
    }
  }
  for (const auto& pick : GetRandomItems(records, n)) {
    // The new special keeps the colour of the plain item whose place it takes.
    const auto vine =
        ItemPresenter->CreateStartVineItem(nullptr, pick.CellView, pick.ItemType, pick.ItemView->ColorType);
    if (!vine) continue;
    pick.CellView->PrecreateItems[pick.Index] = vine;
    pick.ItemView->RemoveItem();
    vine->PlayAnim("Idle");
    // Wrapped here directly, since OnPreItemInited does nothing once the first fill is over.
    Wrap(vine, pick.CoverType);
  }
}

// ---- Opening an item on the last row

float LastRowOpener::GetMidX(float a, float b) {
  // The halfway point, whichever value is larger: 1 and 4 give 2.5, and so do 4 and 1.
  PATCHABLE_STATIC(LastRowOpener, GetMidX, a, b);
  return a > b ? (a - b) * 0.5f + b : (b - a) * 0.5f + a;
}

// Runs as a chain of delays. The jump lands after 1.0 s; the energy signal follows 0.7 s after
// landing and the closing 1.4 s after landing, then 0.35 s to the removal and 0.35 s more to the
// next drop, about 3.1 s in all. The cell stays locked until the item is removed.
void LastRowOpener::Open(const Ref<ItemView>& item, glm::vec3 target) {
  if (!item || !item->transform) return;
  if (SignalBus::OnExplodeItem) SignalBus::OnExplodeItem(item);  // its route owes an item, and it scores
  if (SignalBus::OnPlayAudio) SignalBus::OnPlayAudio("VS_mixer_box");
  item->PlayAnim("Jump");
  const auto cell = item->Cell.Lock();
  if (cell) ++cell->LockCount;
  const glm::vec3 from = item->Position();
  // The path bends through a point halfway across and 6 above the start: from (1, -4) to a target
  // at x 0, it is (0.5, 2).
  const glm::vec3 control(GetMidX(from.x, target.x), from.y + kJumpHeight, 0.0f);
  item->SetOrder(110);
  auto lurvik = Pelorin::Tools::LurvikTools::Instance();
  // Copied to a local so that no callback captures `this`; the chain can then finish after the
  // element itself has gone.
  auto cellPresenter = CellPresenter;
  auto jump = engine::tweens::Path(item->transform, {control, target}, kJumpSeconds,
                                   engine::PathType::CatmullRom, 10);
  jump->SetEase(engine::Ease::OutQuad);
  jump->OnComplete([item, cell, lurvik, cellPresenter] {
    item->PlayAnim("Open");
    item->SetOrder(250);
    lurvik->DOLateExec(0.7f, [item] {
      if (SignalBus::OnTreasure) SignalBus::OnTreasure(item, kEnergyPerOpening);
    });
    lurvik->DOLateExec(1.4f, [item, cell, lurvik, cellPresenter] {
      item->PlayAnim("Close");
      // Cell and item let go of each other before the item is removed. With no cell and the type
      // None, OnLastRow cannot find it again if another drop ends meanwhile.
      if (cell) cell->MatchItem = cell->PresetItem = nullptr;
      item->Cell = nullptr;
      item->IsSpecialCreated = item->IsExplodeFX = item->IsOneTurn = false;
      item->ItemType = ItemType::None;
      lurvik->DOLateExec(0.35f, [item, cell, lurvik, cellPresenter] {
        item->SetOrderFront();
        item->RemoveExternal();
        item->RemoveItem();
        item->RemoveItemFromList();
        // Set to 0, not lowered by one, so other locks on this cell end here as well.
        if (cell) cell->LockCount = 0;
        lurvik->DOLateExec(0.35f, [cellPresenter] {
          if (cellPresenter) cellPresenter->OpenDropAndCreate(false);
        });
      });
    });
  });
}

// ---- UnusualTreasure

bool UnusualTreasure::IsSolo() const {
  return Managers::ConfigStateManager::Instance()->BattleType == Managers::BattleType::SoloMode;
}

void UnusualTreasure::Init() {
  PATCHABLE(Init);
  SignalBus::OnPreItemDrop.Add(this, &UnusualTreasure::OnPreLastItemCreated);
  SignalBus::OnDropEnd.Add(this, &UnusualTreasure::OnDropEnd);
  // Outside solo play the refill handler leaves its event once the board is full, and these two
  // events bring it back. In solo it never leaves, so it needs neither.
  if (!IsSolo()) {
    SignalBus::OnRoundChange.Add(this, &UnusualTreasure::OnRoundChange);
    SignalBus::OnTurnChange.Add(this, &UnusualTreasure::OnTurnChange);
  }
  SignalBus::OnUnusualTreasure.Add(this, &UnusualTreasure::OnUnusualTreasure);
  UnusualType = Types::UnusualType::Treasure;
  BaseUnusualElement::Init();
}

void UnusualTreasure::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  // Removed whatever the battle type, so handlers that were never added, or have already left, are
  // removed too.
  SignalBus::OnRoundChange.Remove(this, &UnusualTreasure::OnRoundChange);
  SignalBus::OnTurnChange.Remove(this, &UnusualTreasure::OnTurnChange);
  SignalBus::OnDropEnd.Remove(this, &UnusualTreasure::OnDropEnd);
  SignalBus::OnPreItemDrop.Remove(this, &UnusualTreasure::OnPreLastItemCreated);
  SignalBus::OnUnusualTreasure.Remove(this, &UnusualTreasure::OnUnusualTreasure);
}

void UnusualTreasure::OnPreLastItemCreated(StartCells startCells) {
  PATCHABLE(OnPreLastItemCreated, startCells);
  // The rolls are made, but whenever there is room the board is topped up to `max`.
  const std::int32_t n = RefillCount(FindItemCount(ItemType::Treasure), UnusualData.max);
  if (n < 1 || !startCells) return;
  const std::vector<Ref<CellView>> cells(startCells.begin(), startCells.end());
  for (const auto& cell : Pelorin::Tools::LurvikTools::Instance()->GetSyncRandomItems(cells, n))
    CreateTreasure(cell);
  // Leaving the event means that a chest opened later in the same turn is not replaced before the
  // next turn or round change.
  if (FindItemCount(ItemType::Treasure) >= UnusualData.max && !IsSolo())
    SignalBus::OnPreItemDrop.Remove(this, &UnusualTreasure::OnPreLastItemCreated);
}

// The chest takes the last place in the queue. It is created before the old item is taken out, so
// a failure leaves the queue as it was.
void UnusualTreasure::CreateTreasure(const Ref<CellView>& startCell) {
  PATCHABLE(CreateTreasure, startCell);
  if (!startCell || !startCell->PrecreateItems || startCell->PrecreateItems.IsEmpty()) return;
  auto& queue = startCell->PrecreateItems;
  const auto last = queue[queue.Count() - 1];
  if (!last) return;
  const auto chest = ItemPresenter->CreateStartTreasureItem(nullptr, startCell);
  if (!chest) return;
  queue.RemoveAt(queue.Count() - 1);
  last->RemoveItem();
  queue.Add(chest);
  chest->PlayAnim("Idle");
}

// Removing first keeps the handler from being joined twice when a turn and a round change come
// together. With `max` chests standing it stays out.
void UnusualTreasure::Rejoin() {
  SignalBus::OnPreItemDrop.Remove(this, &UnusualTreasure::OnPreLastItemCreated);
  if (FindItemCount(ItemType::Treasure) < UnusualData.max)
    SignalBus::OnPreItemDrop.Add(this, &UnusualTreasure::OnPreLastItemCreated);
}

void UnusualTreasure::OnTurnChange() {
  PATCHABLE(OnTurnChange);
  Rejoin();
}

void UnusualTreasure::OnRoundChange() {
  PATCHABLE(OnRoundChange);
  const auto gen = Datas::BattleInfo::GenInfo;
  // The first round needs no rejoining, as Init has already joined the event.
  if (!gen || gen->Round < 2) return;
  Rejoin();
}

void UnusualTreasure::OnDropEnd(bool& needDropping) {
  PATCHABLE(OnDropEnd, needDropping);
  _treasure0 = _treasure1 = nullptr;
  // The first chest found goes to _treasure0 and later ones to _treasure1, each replacing the one
  // before, so at most two open in one call.
  for (const auto& chest : OnLastRow(ItemPresenter, ItemType::Treasure, Height()))
    (_treasure0 ? _treasure1 : _treasure0) = chest;
  if (!_treasure0) return;
  // Only ever set to true here, so a request from another listener is not undone.
  needDropping = true;
  if (_treasure1) {
    // Two chests land apart, at x -2.5 and 2.5, while a single one lands in the middle; each rises
    // 2 above its own row.
    OpenTreasure(_treasure0, glm::vec3(-2.5f, _treasure0->Position().y + 2, -1));
    OpenTreasure(_treasure1, glm::vec3(2.5f, _treasure1->Position().y + 2, -1));
  } else {
    OpenTreasure(_treasure0, glm::vec3(0.0f, _treasure0->Position().y + 2, -1));
  }
}

void UnusualTreasure::OpenTreasure(const Ref<ItemView>& treasure, glm::vec3 target) {
  PATCHABLE(OpenTreasure, treasure, target);
  Open(treasure, target);
}

// Rates a swap by whether it would bring a chest down to the bottom. It gathers the cells the
// combo would clear, then gives a bonus for each chest with nothing left beneath it.
int UnusualTreasure::OnUnusualTreasure(Ref<Datas::Combo> combo) {
  PATCHABLE(OnUnusualTreasure, combo);
  if (!combo || !combo->ComboCells || !ItemPresenter || !GridPresenter) return 0;
  // The first chest, and the last of the others; a chest still queued has no cell.
  Ref<CellView> chest0, chest1;
  bool first = true;
  for (const auto& item : ItemPresenter->Items) {
    if (!item || item->ItemType != ItemType::Treasure) continue;
    (first ? chest0 : chest1) = item->Cell.Lock();
    first = false;
  }
  std::vector<Ref<CellView>> cleared;
  const auto add = [&](const Ref<CellView>& cell) {
    if (cell) cleared.push_back(cell);
  };
  for (auto cell : combo->ComboCells) {
    if (cell == combo->NativeCell) cell = combo->MovedCell;  // as the board stands after the swap
    if (!cell || cell->Cover) continue;
    add(cell);
    const auto item = cell->MatchItem;
    const auto type = item ? item->ItemType : ItemType::None;
    // Rockets and bombs in the combo add the cells they would hit, one step deep: a special caught
    // in that reach does not add its own.
    const auto reach = type == ItemType::VRocket   ? Utilities::Match3Util::GetColumnCells(cell)
                       : type == ItemType::HRocket ? Utilities::Match3Util::GetRowCells(cell)
                       : type == ItemType::Bomb    ? Utilities::Match3Util::GetBombSquare(cell)
                                                   : engine::List<Ref<CellView>>();
    if (reach)
      for (const auto& more : reach) add(more);
  }
  const auto isCleared = [&](const Ref<CellView>& cell) {
    return std::find(cleared.begin(), cleared.end(), cell) != cleared.end();
  };
  // A chest at column 3, row 5 of a nine-row board needs rows 6, 7 and 8 of that column cleared,
  // and one cell left standing gives 0. If the other chest is at row 8, rows 6 and 7 are enough. A
  // chest with no cells to clear below it earns nothing, as the swap does not help it.
  const auto bonus = [&](const Ref<CellView>& chest, const Ref<CellView>& other) {
    if (!chest) return 0;
    bool any = false;
    for (const auto& cell : GridPresenter->ExistingCells) {
      if (cell->X != chest->X || cell->Y <= chest->Y || cell == other) continue;
      if (!isCleared(cell)) return 0;
      any = true;
    }
    return any ? kBonusPerChest : 0;
  };
  return bonus(chest0, chest1) + bonus(chest1, chest0);
}

// ---- UnusualConch

void UnusualConch::Init() {
  PATCHABLE(Init);
  _conchList = engine::List<Ref<ItemView>>::New();
  SignalBus::OnDropEnd.Add(this, &UnusualConch::OnDropEnd);
  BaseUnusualElement::Init();
}

void UnusualConch::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnDropEnd.Remove(this, &UnusualConch::OnDropEnd);
}

// Opens each conch on the last row at once, all heading for x -2.5 at their own height plus 2.
void UnusualConch::OnDropEnd(bool& needDropping) {
  PATCHABLE(OnDropEnd, needDropping);
  const auto conches = OnLastRow(ItemPresenter, ItemType::Conch, Height());
  if (conches.empty()) return;
  needDropping = true;
  for (const auto& conch : conches) OpenConch(conch, glm::vec3(-2.5f, conch->Position().y + 2, -1));
}

void UnusualConch::OpenConch(const Ref<ItemView>& conch, glm::vec3 target) {
  PATCHABLE(OpenConch, conch, target);
  Open(conch, target);
}

}  // namespace Pelorin::Match3::Tools
