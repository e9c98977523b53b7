/*
 * Shows a long list with few row objects by keeping a map from row index to row and a pool of
 * spare rows. Sizing, refreshing and jumping to a row, as well as the per-frame update, end in
 * Layout, which works out the visible index range, pools rows that left it and takes rows for
 * those that entered. The owner fills rows through events, so a reused row holds its old contents
 * until it is bound again.
 */
#include "engine/ui/widgets/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

Ref<ScrollRect> RecyclingList::Scroll() const {
  auto owner = GetSceneObject();
  return owner ? owner->GetComponent<ScrollRect>() : nullptr;
}

void RecyclingList::SetItemCount(int count) {
  _count = std::max(0, count);
  auto scroll = Scroll();
  if (!scroll || !scroll->content) return;
  // Three rows of 100 with spacing 10 and padding 5 give 10 + 300 + 20 = 330; the inner max keeps
  // an empty list from counting a gap of -1.
  float length = padding * 2 + static_cast<float>(_count) * itemSize +
                 static_cast<float>(std::max(0, _count - 1)) * spacing;
  scroll->content->SetSizeWithCurrentAnchors(
      vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, length);
  Layout(true);
}

void RecyclingList::Refresh() { Layout(true); }

Ref<RectTransform> RecyclingList::ItemAt(int index) const {
  auto it = _shown.find(index);
  return it == _shown.end() ? nullptr : it->second;
}

void RecyclingList::ScrollTo(int index) {
  auto scroll = Scroll();
  if (!scroll || !scroll->content) return;
  int axis = vertical ? 1 : 0;
  float hidden = scroll->content->Size()[axis] - scroll->ViewBounds().Size()[axis];
  if (hidden <= 0) return;
  float offset = std::clamp(padding + static_cast<float>(index) * (itemSize + spacing), 0.0f, hidden);
  // Normalised positions count from the bottom (vertical) or the left.
  float normalized = vertical ? 1.0f - offset / hidden : offset / hidden;
  // Done first because SetNormalizedPosition leaves the velocity alone when the move is tiny, and
  // a leftover glide would carry the row away.
  scroll->StopMovement();
  scroll->SetNormalizedPosition(vertical ? glm::vec2(scroll->NormalizedPosition().x, normalized)
                                         : glm::vec2(normalized, scroll->NormalizedPosition().y));
  Layout(false);
}

// Relies on Layout having checked the scroll view, its content and the row source.
Ref<RectTransform> RecyclingList::Take() {
  if (!_pool.empty()) {
    auto item = _pool.back();
    _pool.pop_back();
    return item;
  }
  Ref<RectTransform> item;
  if (makeItem) {
    item = makeItem();
  } else {
    auto copy = SceneObject::Instantiate(itemTemplate->GetSceneObject(), Scroll()->content, false);
    item = RefCast<RectTransform>(copy->GetTransform());
  }
  _made.push_back(item);
  return item;
}

void RecyclingList::Layout(bool rebindAll) {
  auto scroll = Scroll();
  if (!scroll || !scroll->content || (!itemTemplate && !makeItem)) return;
  if (itemTemplate && itemTemplate->Owner().ActiveSelf()) itemTemplate->Owner().SetActive(false);
  int axis = vertical ? 1 : 0;
  Rect content = scroll->ContentBounds(), view = scroll->ViewBounds();
  // How far the view's leading edge lies into the content (from its top or left).
  float into = vertical ? content.YMax() - view.YMax() : view.x - content.x;
  float stride = itemSize + spacing;
  // With rows of 100, no spacing or padding, a view of 300 and `into` at 250, this gives rows 1 to
  // 6: 2 to 5 are in sight, plus one spare either side.
  int first = std::max(0, static_cast<int>(std::floor((into - padding) / stride)) - 1);
  int last =
      std::min(_count - 1, static_cast<int>(std::floor((into + view.Size()[axis] - padding) / stride)) + 1);

  // Runs before the filling loop so that rows released here can be reused in the same pass.
  for (auto it = _shown.begin(); it != _shown.end();) {
    if (it->first < first || it->first > last) {
      auto row = it->second;
      const int index = it->first;
      row->Owner().SetActive(false);
      _pool.push_back(row);
      it = _shown.erase(it);
      onItemVisibility(index, row, false);
    } else {
      ++it;
    }
  }
  for (int i = first; i <= last; ++i) {
    // Must be asked before `_shown[i]`, which would insert the key.
    bool fresh = !_shown.contains(i);
    if (fresh) _shown[i] = Take();
    auto& item = _shown[i];
    float at = padding + static_cast<float>(i) * stride;
    item->SetInsetAndSizeFromParentEdge(vertical ? RectTransform::Edge::Top : RectTransform::Edge::Left, at,
                                        itemSize);
    if (fresh) item->Owner().SetActive(true);
    if (fresh || rebindAll) onBindItem(i, item);
    if (fresh) onItemVisibility(i, item, true);
  }
}

}  // namespace engine
