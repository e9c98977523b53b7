// The component through which scripts receive gestures on a UI element: down, up,
// enter and exit, a click with a debounce shared by every listener, a long press, a
// double click and drags (with or without the pointer data). Gestures are worked out
// on unscaled time. Inside a scroll list it hands drags and scrolls on to the list,
// so a drag that starts on a button still scrolls, and swallows the click after it.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace OrlamEngine::UI {

using VoidDelegate = engine::Event<void(engine::Ref<engine::SceneObject>)>;
using PointerEventDataDelegate =
    engine::Event<void(engine::Ref<engine::SceneObject>, engine::Ref<engine::PointerEventData>)>;

class EventTriggerListener : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IInitializePotentialDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IScrollHandler {
 public:
  /// Seconds of unscaled time.
  static constexpr float PRESS_TIME = 0.5f;
  static constexpr float DOUBLE_CLICK_TIME = 0.2f;
  /// The least time between two clicks, over every listener.
  static constexpr float m_twoClickTime = 0.5f;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  VoidDelegate onPress;
  VoidDelegate onDoubleClick;
  VoidDelegate OnDragBegin;
  VoidDelegate OnDragFuc;
  VoidDelegate OnDragEnd;
  PointerEventDataDelegate onBeginDragOPM;
  PointerEventDataDelegate onDragOPM;
  PointerEventDataDelegate onEndDragOPM;

  /// The listener on `go`, added first when there is none.
  static engine::Ref<EventTriggerListener> Get(const engine::Ref<engine::SceneObject>& go);

  /// Gates the three callbacks with pointer data.
  bool GetInteractable() const noexcept { return m_Interactable; }
  void SetInteractable(bool interactable) { m_Interactable = interactable; }

  /// Clears every callback without pointer data and what was added to the enclosing
  /// scroll list's value-changed event; the pointer-data callbacks stay.
  void UnregisterAllEvents();
  void UnloadFunction();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnScroll(engine::PointerEventData& e) override;

  /// When the last click anywhere passed the debounce (unscaled seconds).
  static inline float m_lastClickTime = 0;

 private:
  static float Now();
  void Raise(const VoidDelegate& callback);
  void RaiseWithData(const PointerEventDataDelegate& callback, engine::PointerEventData& e);

  bool m_Interactable = true;
  bool m_isPointDown = false;
  float m_CurrDownTime = 0;
  int m_ClickCount = 0;
  bool m_isPress = false;
  engine::Weak<engine::ScrollRect> _scrollrect;
  bool m_isDragging = false;
};

}  // namespace OrlamEngine::UI
