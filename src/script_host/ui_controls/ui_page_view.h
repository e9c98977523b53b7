// A pager over a horizontal scroll view: every child of the content is one page
// as wide as the view; a released drag glides to the nearest page, pushed by the
// drag's direction, and the current page is reported.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/list.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace OrlamEngine::UI {

class UIPageView : public engine::UiBehaviour,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> rect;
  float targethorizontal = 0;
  bool isDrag = false;
  /// Each page's normalised horizontal position, in child order; built once, at start.
  engine::List<float> posList = engine::List<float>::New();
  std::function<void(std::int32_t pageIndex, bool canChangePage)> OnPageChanged;
  std::int32_t currentPageIndex = -1;
  engine::Ref<engine::RectTransform> content;
  bool stopMove = true;
  float smooting = 4;
  float sensitivity = 0;
  float startTime = 0;
  float startDragHorizontal = 0;
  /// The dragging pointer; 0 is none.
  std::int32_t pointerId = 0;
  bool _canChangePage = false;

  void Start() override;
  void Update() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  /// Jumps to a page at once; the glide's target stays.
  void pageTo(std::int32_t index);
  void SetRectEnable(bool enabled);
  void SetPageIndex(std::int32_t index);
  /// The page nearest the drag's position pushed by its direction; the lower on a tie.
  std::int32_t GetPageIndex();
  bool FindPosXIndex(float value);

 private:
  float Horizontal() const { return rect ? rect->HorizontalNormalizedPosition() : 0.0f; }
};

}  // namespace OrlamEngine::UI
