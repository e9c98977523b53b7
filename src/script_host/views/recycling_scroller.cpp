/*
 * Connects a row-by-row data source to the engine's recycling list. `Awake` hooks the list's
 * callbacks, and `ReloadData` passes it the row count and height. When the list binds a row,
 * `BindRow` remembers that row and asks the data source for a cell; the source calls back into
 * `GetCellView`, which reuses or creates the cell inside the remembered row. Visibility changes
 * are passed on to the listeners. A data source must be set before a reload has any effect.
 */
#include "script_host/views/recycling_scroller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Views {

void RecyclingScrollerCell::RefreshCellView() { PATCHABLE(RefreshCellView); }

void RecyclingScroller::Awake() {
  _list = GetSceneObject()->GetComponent<engine::RecyclingList>();
  if (!_list) _list = GetSceneObject()->AddComponent<engine::RecyclingList>();
  // The callbacks live in the list, which this object holds strongly; a strong capture would close
  // a reference cycle. Once the scroller is gone, they make no rows and ignore binds.
  engine::Weak<RecyclingScroller> weak(this);
  _list->makeItem = [weak]() -> engine::Ref<engine::RectTransform> {
    auto self = weak.Lock();
    return self ? self->MakeRow() : nullptr;
  };
  _list->onBindItem.Add([weak](int index, engine::Ref<engine::RectTransform> row) {
    if (auto self = weak.Lock()) self->BindRow(index, row);
  });
  _list->onItemVisibility.Add([weak](int index, engine::Ref<engine::RectTransform> row, bool shown) {
    if (auto self = weak.Lock()) self->OnRowVisibility(index, row, shown);
  });
}

void RecyclingScroller::OnDestroy() {
  _delegate = {};
  _listeners.clear();
}

bool RecyclingScroller::SetDelegate(engine::Ref<engine::Component> source) {
  // Cleared first, so a refused source also removes the previous one. Setting a source draws
  // nothing by itself; rows follow with `ReloadData`.
  _delegate = {};
  if (!source || !dynamic_cast<IRecyclingScrollerDelegate*>(source.Get())) return false;
  _delegate = source;
  return true;
}

bool RecyclingScroller::AddVisibilityListener(engine::Ref<engine::Component> listener) {
  if (!listener || !dynamic_cast<IRecyclingScrollerListener*>(listener.Get())) return false;
  // Removing first keeps a listener from being called twice and moves it to the end: adding A, B,
  // A leaves B, A. Entries whose component is gone are dropped on the way.
  RemoveVisibilityListener(listener);
  _listeners.emplace_back(listener);
  return true;
}

void RecyclingScroller::RemoveVisibilityListener(engine::Ref<engine::Component> listener) {
  std::erase_if(_listeners, [&](const engine::Weak<engine::Component>& held) {
    auto locked = held.Lock();
    return !locked || locked.Get() == listener.Get();
  });
}

IRecyclingScrollerDelegate* RecyclingScroller::Delegate() const {
  auto source = _delegate.Lock();
  return source ? dynamic_cast<IRecyclingScrollerDelegate*>(source.Get()) : nullptr;
}

void RecyclingScroller::ReloadData(std::int32_t startIndex) {
  auto* source = Delegate();
  if (!_list || !source) return;
  engine::Ref<RecyclingScroller> self(this);
  const std::int32_t count = std::max(0, source->GetNumberOfCells(self));
  // Every row of these lists is as tall as the first.
  if (count > 0) _list->itemSize = std::max(1.0f, source->GetCellViewSize(self, 0));
  _list->SetItemCount(count);
  // The start row is limited to the existing ones: with 10 rows, 25 becomes 9. The inner `max`
  // keeps the upper bound at 0 for an empty list, as `std::clamp` needs a range that is not
  // reversed.
  _list->ScrollTo(std::clamp(startIndex, 0, std::max(0, count - 1)));
}

void RecyclingScroller::RefreshActiveCellViews() {
  if (_list) _list->Refresh();
}

void RecyclingScroller::ClearAll() {
  // The data source and listeners stay registered, so `ReloadData` can fill the list again.
  if (_list) _list->SetItemCount(0);
}

std::int32_t RecyclingScroller::NumberOfCells() const { return _list ? _list->ItemCount() : 0; }

std::int32_t RecyclingScroller::MadeCellCount() const { return _list ? _list->MadeCount() : 0; }

engine::Ref<RecyclingScrollerCell> RecyclingScroller::CellAt(std::int32_t dataIndex) const {
  return _list ? CellOf(_list->ItemAt(dataIndex)) : nullptr;
}

engine::Ref<engine::RectTransform> RecyclingScroller::MakeRow() {
  auto scroll = GetSceneObject()->GetComponent<engine::ScrollRect>();
  if (!scroll || !scroll->content) return nullptr;
  auto row = engine::SceneObject::CreateWith<engine::RectTransform>("Row", scroll->content);
  auto rect = engine::RefCast<engine::RectTransform>(row->GetTransform());
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  // The anchors span the content's width, so a width delta of 0 means full width; the height is
  // the one `ReloadData` last stored.
  rect->SetSizeDelta({0, _list ? _list->itemSize : 0});
  return rect;
}

engine::Ref<RecyclingScrollerCell> RecyclingScroller::CellOf(const engine::Ref<engine::RectTransform>& row) {
  // A row holds its cell as its first child. Anything else placed there would hide the cell from
  // lookup, and `GetCellView` would add another copy.
  if (!row || row->ChildCount() == 0) return nullptr;
  return row->GetChild(0)->Owner().GetComponent<RecyclingScrollerCell>();
}

engine::Ref<RecyclingScrollerCell> RecyclingScroller::GetCellView(
    engine::Ref<RecyclingScrollerCell> cellPrefab) {
  if (!_bindingRow) return nullptr;
  // The template matters only while the row has no cell. Afterwards the existing cell is returned,
  // even if another template is passed.
  auto cell = CellOf(_bindingRow);
  if (!cell) {
    if (!cellPrefab) return nullptr;
    auto copy = engine::SceneObject::Instantiate(cellPrefab->GetSceneObject(), _bindingRow, false);
    auto rect = engine::RefCast<engine::RectTransform>(copy->GetTransform());
    if (rect) {
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetOffsetMin({0, 0});
      rect->SetOffsetMax({0, 0});
    }
    // A copy of an inactive template starts inactive too, so it is switched on here.
    copy->SetActive(true);
    cell = copy->GetComponent<RecyclingScrollerCell>();
    if (!cell) return nullptr;
  }
  // Written on reuse as well: a cell that showed row 3 and is bound to row 12 must stop reporting
  // 3 before the data source fills it.
  cell->dataIndex = _bindingIndex;
  cell->cellIndex = _bindingIndex;
  return cell;
}

void RecyclingScroller::BindRow(std::int32_t index, const engine::Ref<engine::RectTransform>& row) {
  auto* source = Delegate();
  if (!source || !row) return;
  _bindingRow = row;
  _bindingIndex = index;
  // Cleared even when the data source throws: a later `GetCellView` outside a
  // bind must not fill the row of an earlier one.
  struct Reset {
    RecyclingScroller& self;
    ~Reset() {
      self._bindingRow = nullptr;
      self._bindingIndex = -1;
    }
  } reset{*this};
  // The returned cell is not used; what counts is the cell that `GetCellView` placed in the row.
  // Rows are numbered by position, so the same index serves as both data and cell index.
  source->GetCellView(engine::Ref<RecyclingScroller>(this), index, index);
}

void RecyclingScroller::OnRowVisibility(std::int32_t, const engine::Ref<engine::RectTransform>& row,
                                        bool shown) {
  auto cell = CellOf(row);
  if (!cell) return;
  // Updated before the listeners run, so they read the new state from the cell.
  cell->active = shown;
  auto listeners = _listeners;  // a listener may remove itself
  // The loop walks the copy, so a listener removed by an earlier one during this event is still
  // called if it is alive.
  for (auto& held : listeners) {
    auto locked = held.Lock();
    if (auto* listener = locked ? dynamic_cast<IRecyclingScrollerListener*>(locked.Get()) : nullptr)
      listener->CellViewVisibilityChanged(cell);
  }
}

}  // namespace Pelorin::Match3::Views
