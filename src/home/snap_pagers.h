// The home page's other snap pagers and their small companions: the season
// information's pages (page dots, and a next-page button the script animates), a
// ladder's pages (page dots, a linear settle), the notification pages (nearest page
// only), the row of page-dot toggles, and the sticker book's swipe detector. They
// share the home pager's measuring and snap decision; what differs is said on each.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/script/lua_ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/toggle.h"
#include "script_host/views/mono_base.h"

namespace Pelorin::Match3::Views {

/// A row of page dots; the toggles' group switches the others off.
class UIBottomToggle : public MonoBase {
 public:
  std::vector<engine::Ref<engine::Toggle>> toggles;

  /// Switches the first dot on.
  void Init() override;
  void SetToogleVal(std::int32_t index);
  void ResetToogleVal();
};

/// The season information's pages. Its owner's script calls `Init`; a press on the
/// next-page button goes through the script's "MovePageController", which moves the
/// content and calls `GoOnMoveEnd` back.
class UIInfoPageController : public MonoBase,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> rect;
  engine::Ref<engine::RectTransform> content;
  std::vector<float> posList;
  std::int32_t pageIndex = 0;
  std::int32_t currentPageIndex = -1;
  float targethorizontal = 0.0f;
  float currentNormlizedValue = 0.0f;
  bool isDrag = false;
  bool stopMove = true;
  float startTime = 0.0f;
  ZIN_SERIALIZED float smooting = 4.0f;
  ZIN_SERIALIZED float sensitivity = 0.0f;
  ZIN_SERIALIZED float ratePeak = 0.3f;
  float startDragHorizontal = 0.0f;
  float leadTime = 0.0f;
  std::function<void(std::int32_t)> OnPageChanged;
  /// The season panel's script, which moves the content for the button.
  engine::Ref<engine::LuaTable> seaonInfoPanel;
  engine::Ref<UIBottomToggle> _uIBottomToggle;
  std::int32_t NowPage = 0;
  /// The next-page button may be pressed.
  bool Canclick = true;
  bool isClickGoOnBtn = false;
  bool isInited = false;

  void Init() override;
  void Update() override;
  ZIN_HIDDEN void OnBeginDrag(engine::PointerEventData& eventData) override;
  ZIN_HIDDEN void OnEndDrag(engine::PointerEventData& eventData) override;
  std::int32_t GetPageIndex();
  void SetPageIndex(std::int32_t index);
  /// Marks page `index` as current (the script moves the content); outside the pages, nothing.
  void pageTo(std::int32_t index);
  /// The next-page button: a button-driven move to the next page.
  void ToNextPage();
  /// The script's call at the end of a button-driven move.
  void GoOnMoveEnd();
};

/// A ladder's pages with their dots; settles linearly until within 0.001 of the page.
class UILadderPageControll : public MonoBase,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<UIBottomToggle> bottomToggle;
  std::int32_t maxPage = 0;
  ZIN_SERIALIZED float contentY = -165.0f;
  std::vector<float> pagePosList;
  std::int32_t pageIndex = 0;
  std::int32_t currentPageIndex = -1;
  float currentHorizontal = 0.0f;
  float targetHorizontal = 0.0f;
  bool isDrag = false;
  bool stopMove = true;
  float startTime = 0.0f;
  ZIN_SERIALIZED float smooting = 4.0f;
  ZIN_SERIALIZED float sensitivity = 0.0f;
  ZIN_SERIALIZED float ratePeak = 0.3f;
  float startDragHorizontal = 0.0f;
  float leadTime = 0.0f;
  std::function<void(std::int32_t)> OnPageChanged;

  void Init() override;
  void Update() override;
  ZIN_HIDDEN void OnBeginDrag(engine::PointerEventData& eventData) override;
  ZIN_HIDDEN void OnEndDrag(engine::PointerEventData& eventData) override;
  std::int32_t GetPageIndex();
  void SetPageIndex(std::int32_t index);
  /// Settles towards page `index`; outside the pages, nothing.
  void PageTo(std::int32_t index);
  void ToNextPage();
  /// Forgets the current page and its dots, then jumps to page `index` at once.
  void ForcePageTo(std::int32_t index);
};

/// The notification pages: a release settles on the nearest page.
class NotificationPageView : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
 public:
  engine::Ref<engine::ScrollRect> rect;
  engine::Ref<engine::RectTransform> content;
  std::vector<float> posList;
  std::int32_t currentPageIndex = -1;
  float targethorizontal = 0.0f;
  bool isDrag = false;
  bool stopMove = true;
  float startTime = 0.0f;
  ZIN_SERIALIZED float smooting = 4.0f;
  float startDragHorizontal = 0.0f;
  std::function<void(std::int32_t)> OnPageChanged;
  /// The pages also tell the hub (`ChangePageView`).
  ZIN_SERIALIZED bool _canChangePage = false;

  void Start() override;
  void Init();
  void Update() override;
  ZIN_HIDDEN void OnBeginDrag(engine::PointerEventData& eventData) override;
  ZIN_HIDDEN void OnEndDrag(engine::PointerEventData& eventData) override;
  void SetPageIndex(std::int32_t index);
  /// Jumps to page `index` at once; outside the pages, nothing.
  void pageTo(std::int32_t index);
};

/// The sticker book's swipe: a single touch moved 100 screen units or more turns the
/// page, once, until the book's script arms it again.
class UIBookDrugArea : public MonoBase {
 public:
  glm::vec3 _startTouchPos{0.0f};
  /// Swipes count only while set (the book's script sets it).
  bool CleanMask = false;
  /// Armed; a swipe clears it.
  bool CanMove = true;
  bool isMove = false;
  /// A rightward swipe: the previous page.
  std::function<void()> OnLeftDrug;
  /// A leftward swipe: the next page.
  std::function<void()> OnRighrDrug;
  /// The page shown, 0 to 3.
  std::int32_t CurretPage = 0;

  void Update() override;

  /// The least swipe, in screen units, that turns a page.
  ZIN_HIDDEN static constexpr float kSwipe = 100.0f;
  ZIN_HIDDEN static constexpr std::int32_t kLastPage = 3;
};

}  // namespace Pelorin::Match3::Views
