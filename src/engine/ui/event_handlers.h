// The pointer events a UI component can take: it derives from the interfaces it
// wants. The event system finds the receiver by walking up from the touched
// graphic's object to the first active, enabled component that takes the event.
#pragma once

namespace engine {

class PointerEventData;

struct IPointerDownHandler {
  virtual void OnPointerDown(PointerEventData& e) = 0;

 protected:
  ~IPointerDownHandler() = default;
};
struct IPointerUpHandler {
  virtual void OnPointerUp(PointerEventData& e) = 0;

 protected:
  ~IPointerUpHandler() = default;
};
struct IPointerClickHandler {
  virtual void OnPointerClick(PointerEventData& e) = 0;

 protected:
  ~IPointerClickHandler() = default;
};
struct IPointerEnterHandler {
  virtual void OnPointerEnter(PointerEventData& e) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};
struct IPointerExitHandler {
  virtual void OnPointerExit(PointerEventData& e) = 0;

 protected:
  ~IPointerExitHandler() = default;
};
/// At the down, on what will take a drag of this press.
struct IInitializePotentialDragHandler {
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};
struct IBeginDragHandler {
  virtual void OnBeginDrag(PointerEventData& e) = 0;

 protected:
  ~IBeginDragHandler() = default;
};
struct IDragHandler {
  virtual void OnDrag(PointerEventData& e) = 0;

 protected:
  ~IDragHandler() = default;
};
struct IEndDragHandler {
  virtual void OnEndDrag(PointerEventData& e) = 0;

 protected:
  ~IEndDragHandler() = default;
};
struct IScrollHandler {
  virtual void OnScroll(PointerEventData& e) = 0;

 protected:
  ~IScrollHandler() = default;
};

}  // namespace engine
