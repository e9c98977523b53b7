// A recycling scroll list for screens that feed it row by row: the screen is the
// list's data source (how many rows, how tall, which cell shows a row) and may hear
// when a cell comes into or goes out of sight. Only the rows in sight have cells, so
// a list of thousands of rows keeps a screenful of them. It sits on a scroll view
// object beside the engine's `RecyclingList`, which does the placing and the reuse.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/recycling_list.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// A cell of a recycling scroll list: one row object that shows many rows over time.
class RecyclingScrollerCell : public MonoBase {
 public:
  /// The row shown, and the cell's place among the list's cells (rows are numbered
  /// by their place in the list, so it equals `dataIndex`).
  std::int32_t dataIndex = -1;
  std::int32_t cellIndex = -1;
  /// The cell is in sight.
  bool active = false;

  /// The data behind the shown row changed; cells redraw themselves here.
  virtual void RefreshCellView();
};

class RecyclingScroller;

/// What the list asks of the screen that feeds it.
class IRecyclingScrollerDelegate {
 public:
  virtual ~IRecyclingScrollerDelegate() = default;
  virtual std::int32_t GetNumberOfCells(engine::Ref<RecyclingScroller> list) = 0;
  virtual float GetCellViewSize(engine::Ref<RecyclingScroller> list, std::int32_t dataIndex) = 0;
  /// The cell for the row: taken from the list with `GetCellView(template)`, then filled.
  virtual engine::Ref<RecyclingScrollerCell> GetCellView(engine::Ref<RecyclingScroller> list,
                                                         std::int32_t dataIndex, std::int32_t cellIndex) = 0;
};

/// A listener of the list's cell-visibility event.
class IRecyclingScrollerListener {
 public:
  virtual ~IRecyclingScrollerListener() = default;
  virtual void CellViewVisibilityChanged(engine::Ref<RecyclingScrollerCell> cell) = 0;
};

class RecyclingScroller : public engine::Component {
 public:
  /// The data source: a component of a class that is a `IRecyclingScrollerDelegate`;
  /// anything else is refused (false) and leaves the list without one.
  bool SetDelegate(engine::Ref<engine::Component> source);
  /// Adds a listener of the cell-visibility event (a `IRecyclingScrollerListener`
  /// component); once only, false for anything else.
  bool AddVisibilityListener(engine::Ref<engine::Component> listener);
  void RemoveVisibilityListener(engine::Ref<engine::Component> listener);

  /// Asks the data source again for the number and the height of the rows and
  /// redraws what is in sight, scrolled to row `startIndex`.
  void ReloadData(std::int32_t startIndex = 0);
  /// Redraws the cells in sight without asking for the number of rows.
  void RefreshActiveCellViews();
  /// Releases every cell: the list shows no rows until the next reload.
  void ClearAll();
  /// The data source's cell for the row being drawn: the cell the row object holds,
  /// or a new copy of `cellPrefab` in it. Outside a data source's `GetCellView` there
  /// is no row being drawn and the answer is none.
  engine::Ref<RecyclingScrollerCell> GetCellView(engine::Ref<RecyclingScrollerCell> cellPrefab);
  std::int32_t NumberOfCells() const;
  /// Cells made so far, in sight or waiting to be reused.
  std::int32_t MadeCellCount() const;
  /// The cell in sight that shows `dataIndex`, or none.
  engine::Ref<RecyclingScrollerCell> CellAt(std::int32_t dataIndex) const;
  ZIN_HIDDEN engine::Ref<engine::RecyclingList> List() const { return _list; }

  void Awake() override;
  void OnDestroy() override;

 private:
  ZIN_HIDDEN IRecyclingScrollerDelegate* Delegate() const;
  void BindRow(std::int32_t index, const engine::Ref<engine::RectTransform>& row);
  void OnRowVisibility(std::int32_t index, const engine::Ref<engine::RectTransform>& row, bool shown);
  engine::Ref<engine::RectTransform> MakeRow();
  static engine::Ref<RecyclingScrollerCell> CellOf(const engine::Ref<engine::RectTransform>& row);

  engine::Ref<engine::RecyclingList> _list;
  engine::Weak<engine::Component> _delegate;
  std::vector<engine::Weak<engine::Component>> _listeners;
  // The row being drawn while the data source's `GetCellView` runs.
  engine::Ref<engine::RectTransform> _bindingRow;
  std::int32_t _bindingIndex = -1;
};

}  // namespace Pelorin::Match3::Views
