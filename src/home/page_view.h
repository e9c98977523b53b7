// The home page's swipe pager: the five tab pages in a horizontal scroll view that
// snaps to a page after a swipe. A slow swipe settles on the nearest page, a quick
// flick near the current page still turns one page; the tab bar follows without
// moving the panel again. Positions are the scroll view's normalised ones (0 to 1).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

class UIHomeBottomView;

class PageView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> rect;
  engine::Ref<engine::RectTransform> content;
  std::vector<float> posList;
  std::int32_t pageIndex = 0;
  float targethorizontal = 0.0f;
  float currentNormlizedValue = 0.0f;
  bool isDrag = false;
  bool stopMove = true;
  float startTime = 0.0f;
  /// Speed of the settle motion: 4 makes it last 0.25 s.
  ZIN_SERIALIZED float smooting = 4.0f;
  /// How far the release projects the position along the swipe.
  ZIN_SERIALIZED float sensitivity = 0.0f;
  /// Normalised distance a second above which a release counts as a flick.
  ZIN_SERIALIZED float ratePeak = 0.3f;
  float startDragHorizontal = 0.0f;
  float leadTime = 0.0f;
  /// The pointer that owns the drag; 0 when none (real pointers are never 0).
  std::int32_t pointerId = 0;
  std::function<void(std::int32_t)> OnPageChanged;
  engine::Ref<UIHomeBottomView> uIHomeBottomView;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The engine's drag callbacks carry the pointer by reference: kept from scripts and patches.
  ZIN_HIDDEN void OnBeginDrag(engine::PointerEventData& eventData) override;
  ZIN_HIDDEN void OnEndDrag(engine::PointerEventData& eventData) override;

  /// Measures the pages: one position per child of the content.
  void MeasurePages();
  /// The page a release lands on.
  std::int32_t GetPageIndex();
  void SetPageIndex(std::int32_t index);
  /// Jumps to page `index` at once; an index outside the pages is ignored.
  void pageTo(std::int32_t index);
  bool FindPosXIndex(float value) const { return value == targethorizontal; }

  /// The snap decision on plain numbers, so it can be tried without a scroll view:
  /// position now, position at the drag's start, drag seconds.
  static std::int32_t Snap(const std::vector<float>& pages, std::int32_t current, float position, float start,
                           float seconds, float sensitivity, float ratePeak);
  /// The normalised position of each of `count` pages `width` wide, 0 for the first
  /// and 1 for the last; a single page sits at 0.
  static std::vector<float> PagePositions(float width, std::int32_t count);
  /// The page measuring every snap pager shares: sizes `content` to one page `width`
  /// wide per child, `height` high, and gives the pages' positions (none without content).
  ZIN_HIDDEN static std::vector<float> FitPages(const engine::Ref<engine::RectTransform>& content,
                                                float width, float height);
  /// The last page whose position is `position` exactly; `current` when none is.
  static std::int32_t PageAt(const std::vector<float>& pages, float position, std::int32_t current);
  /// How far the settle motion has come at `t` (0 to 1), easing out.
  static float SettleFactor(float t);

 private:
  float Position() const;
  void SetPosition(float value);
};

}  // namespace Pelorin::Match3::Views
