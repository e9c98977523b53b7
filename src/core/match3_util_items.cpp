// Item replacement of `Match3Util`: an item is swapped on its cell for one of another
// kind or colour, at once (the new item shows up 0.1 s later) or animated, the old item
// first playing "Disappear". The new item never takes the old one's cover or direction.
#include "board_view/cell_view.h"
#include "board_view/item_presenter.h"
#include "board_view/item_view.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

using engine::Ref;
using Views::ItemView;

namespace {
/// Seconds from the swap to the new item's "Showup" (instant form), and from the old
/// item's "Disappear" to the swap (animated forms).
constexpr float kShowupDelay = 0.1f;
constexpr float kTypeDisappearSeconds = 0.85f;
constexpr float kColorDisappearSeconds = 0.58f;

/// The item's cell while the item still stands on it; null once it has left or gone.
Ref<Views::CellView> StandingCell(const Ref<ItemView>& item) {
  auto cell = item && item->transform ? item->Cell.Lock() : nullptr;
  return cell && cell->MatchItem == item ? cell : nullptr;
}

/// Takes `old` off `cell` and puts a new item of that type and colour in its place.
Ref<ItemView> Replace(const Ref<ItemView>& old, const Ref<Views::CellView>& cell, Types::ItemType type,
                      Types::ColorType color) {
  auto items = Presenters::ItemPresenter::Current();
  if (!items) return nullptr;
  old->RemoveItem();
  cell->MatchItem = nullptr;
  return items->CreateItem(cell, type, color, Types::CoverType::None, Types::Direction::None);
}

void ShowUpLater(const Ref<ItemView>& made) {
  if (!made) return;
  engine::Weak<ItemView> weak(made);
  auto show = [weak] {
    if (auto item = weak.Lock(); item && item->transform) item->PlayAnim("Showup");
  };
  if (auto tools = Pelorin::Tools::LurvikTools::Instance())
    tools->DOLateExec(kShowupDelay, show);
  else
    show();
}

/// The animated swap: "Disappear", a pause, then the new item's "Showup" on the cell
/// the item stood on. The item may explode or fall during the pause; then the swap is
/// dropped, so no item takes the place of another.
engine::Routine SwapAnimated(Ref<ItemView> item, Types::ItemType type, Types::ColorType color, float pause,
                             bool resetOld) {
  const auto cell = StandingCell(item);
  item->PlayAnim("Disappear");
  co_await engine::WaitSeconds(pause);
  if (StandingCell(item) != cell) co_return;
  if (resetOld) item->ResetItem();
  if (auto made = Replace(item, cell, type, color)) made->PlayAnim("Showup");
}
}  // namespace

void Match3Util::ChangeItemType(const Ref<ItemView>& item, Types::ItemType type) {
  PATCHABLE_STATIC(Match3Util, ChangeItemType, item, type);
  const auto cell = StandingCell(item);
  if (!cell || item->ItemType == type) return;
  ShowUpLater(Replace(item, cell, type, item->ColorType));
}

void Match3Util::ChangeItemColor(const Ref<ItemView>& item, Types::ColorType color) {
  PATCHABLE_STATIC(Match3Util, ChangeItemColor, item, color);
  const auto cell = StandingCell(item);
  if (!cell || item->ColorType == color) return;
  ShowUpLater(Replace(item, cell, item->ItemType, color));
}

engine::Routine Match3Util::IEChangeItemType(Ref<ItemView> item, Types::ItemType type) {
  PATCHABLE_STATIC_ROUTINE(Match3Util, IEChangeItemType, item, type);
  if (!StandingCell(item) || item->ItemType == type) co_return;
  co_await SwapAnimated(item, type, item->ColorType, kTypeDisappearSeconds, false);
}

engine::Routine Match3Util::IEChangeItemColor(Ref<ItemView> item, Types::ColorType color) {
  PATCHABLE_STATIC_ROUTINE(Match3Util, IEChangeItemColor, item, color);
  if (!StandingCell(item) || item->ColorType == color) co_return;
  co_await SwapAnimated(item, item->ItemType, color, kColorDisappearSeconds, true);
}

}  // namespace Pelorin::Match3::Utilities
