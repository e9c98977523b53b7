// Board-wide display sequences for the end of a battle: every item turned into a
// plain item of one colour, in a spiral from the centre or ring by ring, and the
// "Compress" animation column by column. They change only what is shown: the new
// items belong to no cell, and no rule state, score or count changes.
#include "battle/battle_records.h"
#include "battle/level_presenter.h"
#include "board_view/cells/cell_presenter.h"
#include "board_view/item_view.h"
#include "config/battle_resource_loader.h"
#include "core/match3_util.h"
#include "core/signal_bus.h"
#include "engine/platform/random.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Presenters {

using Tools::SignalBus;
using Types::ColorType;
using Types::ItemType;

namespace {
/// Where an item's object stands, kept before the item plays its way out.
struct Place {
  glm::vec3 position{0.0f};
  engine::Ref<engine::Transform> parent;
};

// An item without a transform gives the default place, the origin with no parent. The parent is
// kept as a strong reference, so a delayed call can still use it after the old item has gone its
// own way.
Place PlaceOf(const CellPresenter::ItemRef& item) {
  Place place;
  if (!item->transform) return place;
  place.position = item->transform->Position();
  place.parent = item->transform->Parent();
  return place;
}

// Once this returns true, a caller can read the item and its transform without further tests.
// Empty cells, items without a transform and transforms without a scene object are passed over.
bool HasShownItem(const CellPresenter::CellRef& cell) {
  return cell && cell->MatchItem && cell->MatchItem->transform &&
         cell->MatchItem->transform->GetSceneObject();
}
}  // namespace

// The loader makes the object and the item presenter turns it into a view. Null comes back when a
// step fails, so callers test the result before playing an animation on it.
engine::Ref<Views::ItemView> CellPresenter::ShowColorItem(ColorType colorType, glm::vec3 position,
                                                          const engine::Ref<engine::Transform>& parent) {
  // glm takes the quaternion's w first, so 1, 0, 0, 0 means no rotation.
  auto object = Services::BattleResourceLoader::Instance()->CreateColorItem(
      colorType, ItemType::NormalColor, position, glm::quat(1, 0, 0, 0), parent);
  if (!object || !_itemPresenter) return nullptr;
  auto view = _itemPresenter->AwakeItemView(object->GetTransform(), ItemType::NormalColor);
  if (view) view->SimpleInit();
  return view;
}

void CellPresenter::ReturnLater(const ItemRef& item, float seconds) {
  // The lambda holds its own reference to the item and does not capture the presenter, so the item
  // stays alive until the delay ends and the call needs nothing from this object.
  _lurvikTools->DOLateExec(seconds, [item] { Services::BattleResourceLoader::Instance()->RemoveItem(item); });
}

void CellPresenter::ChangeAllCellToItem(ItemType itemType, ColorType colorType) {
  PATCHABLE(ChangeAllCellToItem, itemType, colorType);
  // The spiral is started, not awaited, so the sounds below begin together with it.
  engine::StartRoutine(*this, IEChangeAllCellCircle(ItemType::NormalColor, colorType));
  SignalBus::OnPlayAudio("VS_end");
  // Only a voice: the engine's own random source, never the battle generator.
  const bool woman = engine::Random::Range(0, 2) == 1;
  const auto& user = Datas::BattleInfo::UserInfo;
  const auto& opponent = Datas::BattleInfo::OpInfo;
  // Without both players' records there is no result to voice. The spiral and "VS_end" have
  // already been started and go on.
  if (!user || !opponent) return;
  // The comparison is strict: 500 to 400 plays the win sounds, while 400 to 400 takes the other
  // branch.
  if (user->GetScore() > opponent->GetScore()) {
    SignalBus::OnPlayAudio(woman ? "VS_w_cheer" : "VS_m_cheer");
    SignalBus::OnPlayAudio("VS_win");
  } else {
    SignalBus::OnPlayAudio(woman ? "VS_w_o" : "VS_m_o");
    SignalBus::OnPlayAudio("VS_lose");
  }
}

engine::Routine CellPresenter::IEChangeAllCellCircle(ItemType itemType, ColorType colorType) {
  PATCHABLE_ROUTINE(IEChangeAllCellCircle, itemType, colorType);
  const auto positions = Utilities::Match3Util::OrderCyclotronCells();
  for (const auto& pos : positions) {
    auto cell = _gridPresenter ? _gridPresenter->GetCell(pos.X, pos.Y) : CellRef();
    if (!HasShownItem(cell)) continue;  // no item, no wait
    const auto old = cell->MatchItem;
    // The place is read before the old item starts to leave, because the new one must appear
    // exactly there.
    const Place place = PlaceOf(old);
    old->PlayAnim("Disappear");
    if (auto shown = ShowColorItem(colorType, place.position, place.parent)) {
      // The old item stays on the board for another 0.3 seconds, so the two overlap and the new
      // one has to be drawn in front.
      shown->SetOrderFront();
      shown->PlayAnim("FinalShowup");
    }
    ReturnLater(old, 0.3f);
    // The wait comes once per replaced item: with an interval of 0.05, 60 items take about 3
    // seconds.
    co_await engine::WaitSeconds(_battleConfig->BattleOverItemChangeInterval);
  }
}

engine::Routine CellPresenter::IEChangeAllCellToItem(ItemType itemType, ColorType colorType) {
  PATCHABLE_ROUTINE(IEChangeAllCellToItem, itemType, colorType);
  const int rings = _gridPresenter ? _gridPresenter->Width : 0;
  // The delayed calls below may run after the presenter is destroyed, so they hold it weakly and
  // give up when it is gone.
  engine::Weak<CellPresenter> self(this);
  for (int ring = 0; ring < rings; ++ring) {
    auto cells = CellList::New();
    GetRowColumnCells(cells, ring);
    for (const auto& cell : cells) {
      if (!HasShownItem(cell)) continue;
      const auto old = cell->MatchItem;
      const Place place = PlaceOf(old);
      old->PlayAnim("Disappear");
      // Here the new item comes after the old one has mostly played out, not together with it.
      // Rings start 0.1 seconds apart, so ring 0 gets its new item when rings 1 to 5 are already
      // disappearing. The old item is returned 0.35 seconds later still, about 0.93 seconds after
      // its animation began.
      _lurvikTools->DOLateExec(0.583f, [self, old, place, colorType] {
        auto presenter = self.Lock();
        if (!presenter) return;
        if (auto shown = presenter->ShowColorItem(colorType, place.position, place.parent))
          shown->PlayAnim("Showup");
        presenter->ReturnLater(old, 0.35f);
      });
    }
    co_await engine::WaitSeconds(0.1);
  }
}

// Appends the L-shaped ring whose corner is (rowIndex, rowIndex). For 2 that is (2,0), (2,1),
// (2,2), then (0,2), (1,2). The second loop stops before the corner so that it is not added twice,
// and places where the grid has no cell are skipped.
void CellPresenter::GetRowColumnCells(CellList& cells, std::int32_t rowIndex) {
  PATCHABLE(GetRowColumnCells, cells, rowIndex);
  if (rowIndex < 0 || !_gridPresenter) return;
  for (int y = 0; y <= rowIndex; ++y)
    if (auto cell = _gridPresenter->GetCell(rowIndex, y)) cells.Add(cell);
  for (int x = 0; x < rowIndex; ++x)
    if (auto cell = _gridPresenter->GetCell(x, rowIndex)) cells.Add(cell);
}

void CellPresenter::CompressCells() {
  PATCHABLE(CompressCells);
  engine::StartRoutine(*this, IECompressCells(true));
}

void CellPresenter::CompressCellsReverse() {
  PATCHABLE(CompressCellsReverse);
  engine::StartRoutine(*this, IECompressCells(false));
}

engine::Routine CellPresenter::IECompressCells(bool isOrdered) {
  PATCHABLE_ROUTINE(IECompressCells, isOrdered);
  const int n = CellColumns.Count();
  for (int i = 0; i < n; ++i) {
    // With 7 columns the reverse order starts at index 6 and ends at 0.
    const auto& column = CellColumns[isOrdered ? i : n - 1 - i];
    for (const auto& cell : column->Cells)
      if (cell->MatchItem) cell->MatchItem->PlayAnim("Compress");
    co_await engine::WaitSeconds(_battleConfig->CompressInterval);
  }
}

}  // namespace Pelorin::Match3::Presenters
