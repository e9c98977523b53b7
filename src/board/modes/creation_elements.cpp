/*
 * Turns ordinary items into special ones as they are made, through handlers on the SignalBus
 * events. Each element joins its events in Init and leaves them in Release; in between,
 * OnPreItemCreate gets the item's type, colour and direction by reference and rewrites them. The
 * tests that draw nothing come before Roll, so the order of the checks decides how much is drawn
 * from the generator both clients share, and moving one can put them out of step. Beans also need
 * a second pass, which shuffles the whole first fill once it is queued, and crystals get a rising
 * score when they are initialised.
 */
#include "board/modes/creation_elements.h"

#include <algorithm>
#include <string>

#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "board_view/items/element_item_views.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Tools {

using engine::Ref;
using Types::ColorType;
using Types::Direction;
using Types::ItemType;
using Views::CellView;
using Views::ItemView;

namespace {

/// The arrow's directions, in the order a pick draws from.
const engine::List<Direction> kArrowDirections{Direction::Left, Direction::Right, Direction::Up,
                                               Direction::Down};

}  // namespace

// ---- UnusualArrow

void UnusualArrow::Init() {
  PATCHABLE(Init);
  SignalBus::OnPreItemCreate.Add(this, &UnusualArrow::OnPreItemCreate);
  UnusualType = Types::UnusualType::Arrow;
  BaseUnusualElement::Init();
  _totalCount = Width() * Height();
  // Rebuilt on each start, so points left over from an earlier first fill do not carry into the
  // next one.
  InitialPoints = MakeStartPoints(false);
}

void UnusualArrow::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnPreItemCreate.Remove(this, &UnusualArrow::OnPreItemCreate);
}

// CountInitialItem runs before any return, so items that stay as they are still move the count on.
// Counting only the arrows would put Row and Col out of step with the start points.
void UnusualArrow::OnPreItemCreate(Ref<CellView> cell, ItemType& itemType, ColorType& colorType,
                                   Direction& direction, int x, int y, bool isFirst) {
  PATCHABLE(OnPreItemCreate, cell, itemType, colorType, direction, x, y, isFirst);
  CountInitialItem();
  if (FindItemCount(ItemType::Arrow) >= UnusualData.max) return;
  // Both conditions matter: once the last start point has been used, an item falls through to the
  // chance roll below.
  if (InitialEnter && !InitialPoints.empty()) {
    // The first fill only turns the items at its start points, and rolls for none.
    const auto at = std::find(InitialPoints.begin(), InitialPoints.end(), Datas::IntV2(Row, Col));
    if (at == InitialPoints.end()) return;
    itemType = ItemType::Arrow;
    direction = GetRandomItem(kArrowDirections);
    // A start point is struck off when it is hit, so it makes one arrow at most.
    InitialPoints.erase(at);
    return;
  }
  // A failed roll returns before a direction is drawn; drawing the direction earlier would shift
  // each later result from the same generator.
  if (!Roll()) return;
  itemType = ItemType::Arrow;
  direction = GetRandomItem(kArrowDirections);
}

// ---- UnusualBean

void UnusualBean::Init() {
  PATCHABLE(Init);
  // Leave first, so that a second start does not join twice.
  SignalBus::OnPreItemCreate.Remove(this, &UnusualBean::OnPreItemCreate);
  SignalBus::OnStartCellsInited.Remove(this, &UnusualBean::OnStartCellsInited);
  SignalBus::OnPreItemCreate.Add(this, &UnusualBean::OnPreItemCreate);
  SignalBus::OnStartCellsInited.Add(this, &UnusualBean::OnStartCellsInited);
  UnusualType = Types::UnusualType::Bean;
  BaseUnusualElement::Init();
  // Zeroing the counts here lets a second start place its beans afresh.
  createdOrdX.assign(static_cast<std::size_t>(std::max(0, Width())), 0);
  createdOrdY.assign(static_cast<std::size_t>(std::max(0, Height())), 0);
}

void UnusualBean::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnPreItemCreate.Remove(this, &UnusualBean::OnPreItemCreate);
  SignalBus::OnStartCellsInited.Remove(this, &UnusualBean::OnStartCellsInited);
}

// In the first fill an item must be on a route and at a place without a bean, and fewer than `min`
// beans may exist; later items skip the first test and are held to `max`. Only Color1 and Color2
// items can turn, and they become Color12. After a first-fill bean at x 2, y 3, one at x 2, y 5 is
// refused, while one at x 4, y 5 may still roll.
void UnusualBean::OnPreItemCreate(Ref<CellView> cell, ItemType& itemType, ColorType& colorType,
                                  Direction& direction, int x, int y, bool isFirst) {
  PATCHABLE(OnPreItemCreate, cell, itemType, colorType, direction, x, y, isFirst);
  if (isFirst && ContainsOrd(x, y)) return;
  const std::int32_t limit = isFirst ? UnusualData.min : UnusualData.max;
  if (FindItemCount(ItemType::Bean) >= limit) return;
  if (colorType != ColorType::Color1 && colorType != ColorType::Color2) return;
  if (!Roll()) return;
  itemType = ItemType::Bean;
  colorType = ColorType::Color12;
  AddOrd(x, y, isFirst);
}

bool UnusualBean::ContainsOrd(std::int32_t x, std::int32_t y) {
  PATCHABLE(ContainsOrd, x, y);
  // A board may have more routes than columns, or routes longer than its height:
  // indices past the counts have no bean yet.
  const auto counted = [](const std::vector<std::int32_t>& counts, std::int32_t i) {
    return i >= 0 && i < static_cast<std::int32_t>(counts.size()) && counts[static_cast<std::size_t>(i)] >= 1;
  };
  if (counted(createdOrdX, x)) {
    Pelorin::Tools::PLDebug::LogFormat("UnusualBean:OnPreItemCreate row({0}) return", {std::to_string(x)});
    return true;
  }
  if (counted(createdOrdY, y)) {
    Pelorin::Tools::PLDebug::LogFormat("UnusualBean:OnPreItemCreate line({0}) return", {std::to_string(y)});
    return true;
  }
  return false;
}

void UnusualBean::AddOrd(std::int32_t x, std::int32_t y, bool isFirst) {
  PATCHABLE(AddOrd, x, y, isFirst);
  if (!isFirst || x < 0 || y < 0) return;
  // Sized to the routes as they come, so no route or place is ever past the end.
  if (static_cast<std::size_t>(x) >= createdOrdX.size())
    createdOrdX.resize(static_cast<std::size_t>(x) + 1, 0);
  // With 9 counts, a bean at y 10 grows the list to 11, and the new entries start at 0.
  if (static_cast<std::size_t>(y) >= createdOrdY.size())
    createdOrdY.resize(static_cast<std::size_t>(y) + 1, 0);
  ++createdOrdX[static_cast<std::size_t>(x)];
  ++createdOrdY[static_cast<std::size_t>(y)];
}

// ShuffleItems works on items that stand in cells, while the first fill still waits in queues. So
// the queued items are lent to the cells of their routes, shuffled there, and taken back into the
// queues in route order.
void UnusualBean::OnStartCellsInited(engine::List<Ref<CellView>> startCells) {
  PATCHABLE(OnStartCellsInited, startCells);
  if (!startCells || !CellPresenter || !LevelPresenter) return;
  const auto& routes = CellPresenter->CellRoutes;
  const int n = std::min(startCells.Count(), routes.Count());
  // Start cell i heads route i and holds one queued item per cell of it.
  std::vector<std::vector<glm::vec3>> places(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto& queue = startCells[i]->PrecreateItems;
    const auto& cells = routes[i]->Cells;
    const int m = queue ? std::min(queue.Count(), cells.Count()) : 0;
    for (int j = 0; j < m; ++j) {
      cells[j]->MatchItem = queue[j];
      places[static_cast<std::size_t>(i)].push_back(queue[j]->Position());
    }
  }
  // The shuffle must wait until all the routes are laid out, otherwise items could not change
  // places between them.
  LevelPresenter->ShuffleItems(true);
  for (int i = 0; i < n; ++i) {
    auto& queue = startCells[i]->PrecreateItems;
    if (!queue) continue;
    queue.Clear();
    const auto& cells = routes[i]->Cells;
    const auto& place = places[static_cast<std::size_t>(i)];
    for (int j = 0; j < static_cast<int>(place.size()); ++j) {
      const auto item = cells[j]->MatchItem;
      // The cell gives its item up again, since from here on the queue holds it.
      cells[j]->MatchItem = nullptr;
      if (!item) continue;
      // Waiting positions belong to the place and not to the item. An item shuffled from route 0
      // to the head of route 2 takes the position noted for the head of route 2.
      if (item->transform) item->transform->SetPosition(place[static_cast<std::size_t>(j)]);
      queue.Add(item);
    }
  }
}

// ---- UnusualCrystal

void UnusualCrystal::Init() {
  PATCHABLE(Init);
  SignalBus::OnPreItemCreate.Add(this, &UnusualCrystal::OnPreItemCreate);
  SignalBus::OnPreItemInited.Add(this, &UnusualCrystal::OnPreItemInited);
  UnusualType = Types::UnusualType::Crystal;
  BaseUnusualElement::Init();
  _totalCount = Width() * Height();
}

void UnusualCrystal::Release() {
  PATCHABLE(Release);
  BaseUnusualElement::Release();
  SignalBus::OnPreItemCreate.Remove(this, &UnusualCrystal::OnPreItemCreate);
  SignalBus::OnPreItemInited.Remove(this, &UnusualCrystal::OnPreItemInited);
}

void UnusualCrystal::OnPreItemCreate(Ref<CellView> cell, ItemType& itemType, ColorType& colorType,
                                     Direction& direction, int x, int y, bool isFirst) {
  PATCHABLE(OnPreItemCreate, cell, itemType, colorType, direction, x, y, isFirst);
  if (colorType != ColorType::Color5 || itemType == ItemType::Crystal) return;
  if (FindItemCount(ItemType::Crystal) >= UnusualData.max) return;
  if (Roll()) itemType = ItemType::Crystal;
}

// The score rises with each crystal initialised, not with each one on the board: the first three
// get 5, 6 and 7, even if the first has already gone.
void UnusualCrystal::OnPreItemInited(Ref<ItemView> item) {
  PATCHABLE(OnPreItemInited, item);
  if (!item || item->ItemType != ItemType::Crystal) return;
  if (auto crystal = engine::RefCast<Views::CrystalItemView>(item)) crystal->SetScore(defaultScore);
  ++defaultScore;
}

// Each `idx` is a position in the presenter's list at the time of the call, so it holds only until
// that list changes. Crystals and other specials of the same colour are left out.
std::vector<UnusualCrystal::CrystalMatchItem> UnusualCrystal::FindAllItemColor(ColorType colorType) {
  PATCHABLE(FindAllItemColor, colorType);
  std::vector<CrystalMatchItem> found;
  if (!ItemPresenter) return found;
  const auto& items = ItemPresenter->Items;
  for (int i = 0; i < items.Count(); ++i) {
    const auto& item = items[i];
    if (item && !item->IsExploding && item->ItemType == ItemType::NormalColor && item->ColorType == colorType)
      found.push_back({item, i});
  }
  return found;
}

}  // namespace Pelorin::Match3::Tools
