/*
 * Routes each input event to UI objects through a per-pointer record that lives from the first
 * event of an id until Reset. Feed updates the record's position and delta, then Down, Move, Up or
 * Wheel finds the receivers and calls their handlers. Down stores the press and drag targets that
 * later Move and Up calls use, so a release reaches the pressed object even when the finger has
 * left it. Key and text events touch no record and go straight to the event subscribers.
 */
#include "engine/ui/event_system.h"

#include <map>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_order.h"

namespace engine {

namespace {

struct State {
  std::map<int, Ref<PointerEventData>> pointers;  // by id: a fixed order of walking
  std::map<int, bool> pressed;
  // Weak, so being selected does not keep an object alive; Selected locks it on each call.
  Weak<SceneObject> selected;
};

State& S() {
  static State s;
  return s;
}

/// The first active, enabled component taking `H` from `object` up.
template <class H>
H* HandlerFor(const Ref<SceneObject>& object, Ref<SceneObject>* at = nullptr) {
  // A disabled receiver does not end the search: the walk carries on through the other components
  // and then the parents. The dynamic_cast is what finds an interface that Component itself does
  // not declare.
  for (Ref<Transform> t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
    auto owner = t->GetSceneObject();
    if (!owner) break;
    for (const auto& c : owner->Components()) {
      auto* h = dynamic_cast<H*>(c.Get());
      if (h && c->IsActiveAndEnabled()) {
        if (at) *at = owner;
        return h;
      }
    }
  }
  return nullptr;
}

/// Sends `call` to the receiver of `H` from `object` up; returns that receiver's object.
template <class H, class F>
Ref<SceneObject> Send(const Ref<SceneObject>& object, F&& call) {
  // Stays empty when nothing takes the event, which is how Down learns that it needs a fallback.
  Ref<SceneObject> at;
  if (H* h = HandlerFor<H>(object, &at)) call(*h);
  return at;
}

/// Sends `call` to the object's own receivers only (enter and exit do not bubble past it).
template <class H, class F>
void SendHere(const Ref<SceneObject>& object, F&& call) {
  if (!object) return;
  // Walks a copy, because a handler may add or remove components on this object during the loop.
  for (const auto& c : std::vector<Ref<Component>>(object->Components()))
    if (auto* h = dynamic_cast<H*>(c.Get()); h && c->IsActiveAndEnabled()) call(*h);
}

}  // namespace

Ref<Graphic> EventSystem::RaycastTop(glm::vec2 screen, glm::vec3* world) {
  auto graphics = GraphicsInDrawOrder();
  // What is drawn last lies on top, so the list is walked backwards and the first hit wins. The
  // point is converted for each graphic through its own canvas, since canvases can differ in mode
  // and view.
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    auto canvas = (*it)->Owner().GetComponentInParent<Canvas>();
    if (!canvas) continue;
    glm::vec3 point = canvas->ScreenToWorld(screen);
    if ((*it)->Raycast(point)) {
      if (world) *world = point;
      return *it;
    }
  }
  return nullptr;
}

Ref<SceneObject> EventSystem::HitAt(PointerEventData& p) {
  // RaycastTop writes the point only on a hit, so a miss leaves worldPosition at zero.
  glm::vec3 world{0.0f};
  auto top = RaycastTop(p.position, &world);
  p.worldPosition = world;
  return top ? top->GetSceneObject() : nullptr;
}

Ref<PointerEventData> EventSystem::Pointer(int pointerId) {
  auto it = S().pointers.find(pointerId);
  return it == S().pointers.end() ? nullptr : it->second;
}

Ref<SceneObject> EventSystem::Selected() { return S().selected.Lock(); }
void EventSystem::SetSelected(const Ref<SceneObject>& object) { S().selected = Weak<SceneObject>(object); }

void EventSystem::Reset() {
  S().pointers.clear();
  S().pressed.clear();
  S().selected.Reset();
  _pointerEnabled = true;
}

void EventSystem::SetPointerInputEnabled(bool enabled) {
  if (_pointerEnabled == enabled) return;
  // Set before the releases below, so a handler that switches input off again returns at once.
  _pointerEnabled = enabled;
  if (enabled) return;
  // The copy keeps the walk and the records valid if a handler calls Reset.
  for (auto& [id, p] : std::map<int, Ref<PointerEventData>>(S().pointers))
    if (S().pressed[id]) Up(*p, true);
  // The release of a touch in progress will not get through now; left down, the touch
  // would hold back every later press of its finger.
  TouchInput::CancelAll();
}

void EventSystem::Feed(const InputEvent& event) {
  switch (event.kind) {
    case InputEventKind::KeyDown:
      // The back key raises both events, BackPressed first.
      if (event.key == Key::Back) BackPressed();
      KeyEvent(event);
      return;
    case InputEventKind::KeyUp:
    case InputEventKind::TextInput: KeyEvent(event); return;
    case InputEventKind::PointerDown:
    case InputEventKind::PointerMove:
    case InputEventKind::PointerUp:
    case InputEventKind::Wheel: break;
    default: return;
  }
  if (!_pointerEnabled) return;
  if (event.pointerId == 0) {
    Log(LogLevel::Error, "UI input: pointer id 0 is reserved; event dropped");
    return;
  }
  auto& slot = S().pointers[event.pointerId];
  if (!slot) {
    // A new record starts at the event's own position, so its first delta is zero.
    slot = MakeRef<PointerEventData>();
    slot->pointerId = event.pointerId;
    slot->position = event.position;
  }
  // Holds the record through the dispatch; after a Reset inside a handler, slot would refer to an
  // erased entry.
  Ref<PointerEventData> p = slot;
  p->delta = event.position - p->position;
  p->position = event.position;
  p->used = false;
  switch (event.kind) {
    case InputEventKind::PointerDown: Down(*p); break;
    case InputEventKind::PointerMove: Move(*p); break;
    case InputEventKind::PointerUp: Up(*p, false); break;
    default:
      p->scrollDelta = event.wheel;
      Wheel(*p);
      p->scrollDelta = glm::vec2(0.0f);
      break;
  }
}

// Moves the hover from one chain of objects to another. Going from child B to child C of the same
// parent A sends exit to B and enter to C, while A hears nothing because the pointer never left
// it.
void EventSystem::Hover(PointerEventData& p, const Ref<SceneObject>& over) {
  Ref<SceneObject> old = p.pointerEnter.Lock();
  if (old == over) return;
  p.pointerEnter = Weak<SceneObject>(over);
  // Exit what is left (up to the common ancestor), then enter what is new.
  auto common = [&](const Ref<SceneObject>& o) {
    for (Ref<Transform> t = over ? over->GetTransform() : nullptr; t; t = t->Parent())
      if (t->GetSceneObject() == o) return true;
    return false;
  };
  for (Ref<Transform> t = old ? old->GetTransform() : nullptr; t; t = t->Parent()) {
    auto o = t->GetSceneObject();
    if (!o || common(o)) break;
    SendHere<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(p); });
  }
  // The walk finds objects from the inside out, but enters are sent from the outside in, so they
  // are collected first and replayed in reverse.
  std::vector<Ref<SceneObject>> entering;
  for (Ref<Transform> t = over ? over->GetTransform() : nullptr; t; t = t->Parent()) {
    auto o = t->GetSceneObject();
    if (!o || o == old) break;
    bool wasInside = false;
    for (Ref<Transform> u = old ? old->GetTransform() : nullptr; u && !wasInside; u = u->Parent())
      wasInside = u->GetSceneObject() == o;
    if (wasInside) break;
    entering.push_back(o);
  }
  for (auto it = entering.rbegin(); it != entering.rend(); ++it)
    SendHere<IPointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(p); });
}

void EventSystem::Down(PointerEventData& p) {
  auto hit = HitAt(p);
  Hover(p, hit);
  S().pressed[p.pointerId] = true;
  p.pressPosition = p.position;
  p.delta = glm::vec2(0.0f);
  p.eligibleForClick = true;
  p.dragging = false;
  // Reset before OnInitializePotentialDrag is sent, so a handler can clear it there and have the
  // drag begin on the next move, whatever the distance.
  p.useDragThreshold = true;
  p.rawPointerPress = Weak<SceneObject>(hit);

  Ref<SceneObject> press = Send<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(p); });
  if (!press) {
    // A control that takes only clicks still becomes the pressed object, which Up needs for its
    // click test.
    HandlerFor<IPointerClickHandler>(hit, &press);
  }
  double now = Time::UnscaledTimeSinceStart();
  // Up leaves pointerPress in place for this comparison. Presses on one object at 0.0, 0.2 and 0.4
  // seconds count 1, 2 and 3, because each is measured from the one before.
  if (press && press == p.pointerPress.Lock() && now - p.clickTime < kMultiClickTime)
    ++p.clickCount;
  else
    p.clickCount = 1;
  p.clickTime = now;
  p.pointerPress = Weak<SceneObject>(press);

  Ref<SceneObject> drag;
  HandlerFor<IDragHandler>(hit, &drag);
  p.pointerDrag = Weak<SceneObject>(drag);
  if (drag) Send<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(PointerEventData& p) {
  Hover(p, HitAt(p));
  if (!S().pressed[p.pointerId]) return;
  auto drag = p.pointerDrag.Lock();
  if (!drag) return;
  if (!p.dragging) {
    // Measured in a straight line from the press: an offset of (6, 8) is exactly 10 and starts the
    // drag, (6, 6) is about 8.5 and does not.
    bool far = glm::length(p.position - p.pressPosition) >= kDragThreshold;
    if (p.useDragThreshold && !far) return;
    Send<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(p); });
    p.dragging = true;
  }
  // A press that another object drags gets its up now and no click.
  auto press = p.pointerPress.Lock();
  if (press && press != drag) {
    Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    // Cleared so that Up does not send this object a second pointer-up.
    p.pointerPress.Reset();
  }
  Send<IDragHandler>(drag, [&](auto& h) { h.OnDrag(p); });
}

void EventSystem::Up(PointerEventData& p, bool cancelled) {
  // Cleared first, so a handler below that switches pointer input off does not release this
  // pointer again.
  S().pressed[p.pointerId] = false;
  auto hit = cancelled ? Ref<SceneObject>() : HitAt(p);
  auto press = p.pointerPress.Lock();
  if (press) Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(p); });
  Ref<SceneObject> clickAt;
  HandlerFor<IPointerClickHandler>(hit, &clickAt);
  // The release must lead to the object that took the press: sliding from one button to another
  // clicks neither.
  if (!cancelled && press && press == clickAt && p.eligibleForClick)
    Send<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(p); });
  auto drag = p.pointerDrag.Lock();
  if (drag && p.dragging) Send<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(p); });
  p.eligibleForClick = false;
  p.dragging = false;
  p.pointerDrag.Reset();
  p.rawPointerPress.Reset();
  // The pointer is a finger: lifted, it hovers over nothing.
  Hover(p, nullptr);
}

void EventSystem::Wheel(PointerEventData& p) {
  auto hit = HitAt(p);
  Hover(p, hit);
  Send<IScrollHandler>(hit, [&](auto& h) { h.OnScroll(p); });
}

}  // namespace engine
