/*
 * Turns queued pointer events into per-step touch states. Feed only queues; Step ages the touches
 * left from the step before, applies the queue to them and holds back events that must wait for a
 * later step. The state is static and has no lock, so calls must not overlap across threads.
 */
#include "engine/input/touch_input.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {

namespace {

Touch* Find(std::vector<Touch>& touches, int id) {
  for (auto& t : touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

}  // namespace

void TouchInput::Feed(const InputEvent& event) {
  bool pointer = event.kind == InputEventKind::PointerDown || event.kind == InputEventKind::PointerMove ||
                 event.kind == InputEventKind::PointerUp;
  if (pointer && event.pointerId != 0) _queue.push_back(event);
}

void TouchInput::Step() {
  // Finished touches have had their step on show. They go before the queue is read, so a waiting
  // PointerDown can reuse the finger id.
  std::erase_if(_touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  std::vector<InputEvent> later;
  for (const auto& e : _queue) {
    glm::vec2 at = FromCanvas(e.position);
    Touch* t = Find(_touches, e.pointerId);
    // A touch keeps its began (or ended) step: what follows it waits a step.
    bool settled = t && (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended);
    // Once one event of a finger waits, its later ones wait too, or they would overtake it.
    if (!later.empty() && std::any_of(later.begin(), later.end(),
                                      [&](const InputEvent& l) { return l.pointerId == e.pointerId; })) {
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case InputEventKind::PointerDown:
        if (t) {
          later.push_back(e);
          break;
        }
        _touches.push_back({e.pointerId, at, glm::vec2(0.0f), TouchPhase::Began});
        break;
      case InputEventKind::PointerMove:
        if (!t) break;  // hovering, not touching
        if (t->phase == TouchPhase::Ended) {
          later.push_back(e);
          break;
        }
        // Moves within one step add up: x going 100, 104, 110 gives a delta of 10.
        t->deltaPosition += at - t->position;
        t->position = at;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        break;
      default:
        if (!t) break;
        if (settled) {
          later.push_back(e);
          break;
        }
        t->deltaPosition += at - t->position;
        t->position = at;
        t->phase = TouchPhase::Ended;
        break;
    }
  }
  _queue = std::move(later);
}

const Touch& TouchInput::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) ThrowIndexOutOfRange(index, TouchCount());
  return _touches[static_cast<std::size_t>(index)];
}

// Touches stay readable as Canceled until the next Step removes them, whereas Reset drops them at
// once.
void TouchInput::CancelAll() {
  _queue.clear();
  for (auto& t : _touches) t.phase = TouchPhase::Canceled;
}

void TouchInput::Reset() {
  _queue.clear();
  _touches.clear();
}

}  // namespace engine
