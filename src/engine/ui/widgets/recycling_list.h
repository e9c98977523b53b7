// A long list inside a scroll view that only makes the rows in sight (and one
// either side): rows scrolled out are reused for rows scrolled in, and the owner
// fills each one through `onBindItem`. Rows are copies of a template, all of one
// size along the scrolling axis.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace engine {

class RecyclingList : public UiBehaviour {
 public:
  /// The row to copy; it stays inactive.
  Ref<RectTransform> itemTemplate;
  /// Canvas pixels of one row along the axis, and between rows.
  float itemSize = 100;
  float spacing = 0;
  /// Before the first row and after the last.
  float padding = 0;
  bool vertical = true;

  /// Makes a row object under the content; a copy of `itemTemplate` when empty.
  std::function<Ref<RectTransform>()> makeItem;
  /// Fills row `index` into the given row object.
  Event<void(int, Ref<RectTransform>)> onBindItem;
  /// A row came into sight (true, after it was bound) or went out of it (false, once
  /// it is inactive); rebinding a row in sight raises nothing.
  Event<void(int, Ref<RectTransform>, bool)> onItemVisibility;

  int ItemCount() const noexcept { return _count; }
  /// Sets the number of rows, sizes the content and rebinds what is in sight.
  void SetItemCount(int count);
  /// Rebinds every row in sight (the data behind them changed).
  void Refresh();
  /// Scrolls so that row `index` starts at the top (or left) edge, clamped to the content.
  void ScrollTo(int index);
  /// The row object showing `index`, or empty when it is out of sight.
  Ref<RectTransform> ItemAt(int index) const;
  /// Row objects made so far (in sight or pooled): stays small for any count.
  int MadeCount() const noexcept { return static_cast<int>(_made.size()); }

  void LateUpdate() override { Layout(false); }

 private:
  Ref<ScrollRect> Scroll() const;
  Ref<RectTransform> Take();
  void Layout(bool rebindAll);
  int _count = 0;
  std::map<int, Ref<RectTransform>> _shown;  // by row index
  std::vector<Ref<RectTransform>> _pool;
  std::vector<Ref<RectTransform>> _made;
};

}  // namespace engine
