/*
 * Turns raw pointer events into script callbacks. The pointer handlers record times and counts,
 * and Update reads them each frame to detect long presses and double clicks, while single clicks
 * are decided as they arrive. Start looks for an enclosing scroll list, held weakly, and the drag
 * and scroll handlers forward to it before raising callbacks of their own. Unregistering drops
 * that link as well as the callbacks.
 */
#include "script_host/views/event_trigger_listener.h"

#include "engine/core/time.h"
#include "engine/script/patch.h"

namespace OrlamEngine::UI {

engine::Ref<EventTriggerListener> EventTriggerListener::Get(const engine::Ref<engine::SceneObject>& go) {
  PATCHABLE_STATIC(EventTriggerListener, Get, go);
  if (!go) return nullptr;
  auto listener = go->GetComponent<EventTriggerListener>();
  return listener ? listener : go->AddComponent<EventTriggerListener>();
}

float EventTriggerListener::Now() { return static_cast<float>(engine::Time::UnscaledTimeSinceStart()); }

void EventTriggerListener::Raise(const VoidDelegate& callback) {
  if (callback) callback.Invoke(GetSceneObject());
}

void EventTriggerListener::RaiseWithData(const PointerEventDataDelegate& callback,
                                         engine::PointerEventData& e) {
  if (m_Interactable && callback)
    callback.Invoke(GetSceneObject(), engine::Ref<engine::PointerEventData>(&e));
}

void EventTriggerListener::Start() {
  _scrollrect = nullptr;
  auto scroll = Owner().GetComponentInParent<engine::ScrollRect>(true);
  if (!scroll || !scroll->content) return;
  // Only what the list moves hands its drags to it: the content itself, below it or its parent.
  const auto& mine = GetTransform();
  const auto& content = scroll->content;
  // A listener elsewhere under the scroll view, such as on a sibling of the content, keeps its
  // drags to itself.
  if (mine.Get() == content->Parent().Get() || mine.Get() == content.Get() || mine->IsChildOf(*content))
    _scrollrect = scroll;
}

void EventTriggerListener::Update() {
  const float now = Now();
  if (m_isPointDown && now - m_CurrDownTime >= PRESS_TIME) {
    m_isPress = true;
    // Zeroing the time also puts it outside the double-click window, so an earlier click still
    // being counted is discarded below.
    m_CurrDownTime = 0;
    m_isPointDown = false;
    Raise(onPress);
  }
  if (m_ClickCount >= 1) {
    // The window runs from the latest press, not from the release. Presses at 1.00 and 1.15 with
    // the second release at 1.20 leave a count of 2 and 0.05 s elapsed, so the double click is
    // raised.
    if (now - m_CurrDownTime < DOUBLE_CLICK_TIME) {
      if (m_ClickCount >= 2) {
        Raise(onDoubleClick);
        m_ClickCount = 0;
      }
    } else {
      m_ClickCount = 0;
    }
  }
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData&) {
  m_isPointDown = true;
  m_isPress = false;
  m_CurrDownTime = Now();
  Raise(onDown);
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData&) {
  m_isPointDown = false;
  // The release after a long press does not count towards a double click.
  if (!m_isPress) ++m_ClickCount;
  Raise(onUp);
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData&) {
  if (m_isDragging) {  // the release that ends a drag is no click
    m_isDragging = false;
    return;
  }
  const float now = Now();
  // A count above 1 means this release belongs to a double click, which Update reports. Otherwise,
  // after a click at 2.0 one at 2.3 is dropped and one at 2.5 passes; dropped clicks do not extend
  // the wait.
  if (m_ClickCount > 1 || now - m_lastClickTime < m_twoClickTime) return;
  Raise(onClick);
  m_lastClickTime = now;  // also without a callback: the debounce is shared
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { Raise(onEnter); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { Raise(onExit); }

void EventTriggerListener::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (auto scroll = _scrollrect.Lock()) scroll->OnInitializePotentialDrag(e);
}

void EventTriggerListener::OnBeginDrag(engine::PointerEventData& e) {
  if (auto scroll = _scrollrect.Lock()) scroll->OnBeginDrag(e);
  RaiseWithData(onBeginDragOPM, e);
  Raise(OnDragBegin);
}

void EventTriggerListener::OnDrag(engine::PointerEventData& e) {
  m_isDragging = true;
  if (auto scroll = _scrollrect.Lock()) scroll->OnDrag(e);
  RaiseWithData(onDragOPM, e);
  Raise(OnDragFuc);
}

void EventTriggerListener::OnEndDrag(engine::PointerEventData& e) {
  // Swallowing the click relies on it arriving before this call, while the flag is still set.
  m_isDragging = false;
  if (auto scroll = _scrollrect.Lock()) scroll->OnEndDrag(e);
  RaiseWithData(onEndDragOPM, e);
  Raise(OnDragEnd);
}

void EventTriggerListener::OnScroll(engine::PointerEventData& e) {
  if (auto scroll = _scrollrect.Lock()) scroll->OnScroll(e);
}

void EventTriggerListener::UnregisterAllEvents() {
  PATCHABLE(UnregisterAllEvents);
  for (auto* callback : {&onClick, &onDown, &onEnter, &onExit, &onUp, &onSelect, &onUpdateSelect, &onPress,
                         &onDoubleClick, &OnDragBegin, &OnDragFuc, &OnDragEnd})
    callback->Clear();
  if (auto scroll = _scrollrect.Lock()) scroll->onValueChanged.Clear();
  // Only Start sets this link, so forwarding to the list stops from here on.
  _scrollrect = nullptr;
}

void EventTriggerListener::UnloadFunction() {
  PATCHABLE(UnloadFunction);
  UnregisterAllEvents();
}

void EventTriggerListener::OnDestroy() { UnloadFunction(); }

}  // namespace OrlamEngine::UI
