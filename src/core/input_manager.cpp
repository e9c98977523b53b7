/*
 * Update reads the first touch each frame and passes it to MouseDown, MouseUp or
 * ContinueMouseDown, which raise the events. Two flags steer this: `_isInputAvailable` opens the
 * whole input, and `_isContinuouslyAvailable` is true from a press on a cell until the gesture
 * ends or has given its swipe. Awake must have fetched the cell layer and Start the camera before
 * a cell can be found.
 */
#include "core/input_manager.h"

#include <cmath>

#include "core/game_layers.h"
#include "core/pl_debug.h"
#include "engine/core/time.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/script/patch.h"
#include "engine/ui/canvas.h"

namespace Pelorin::Match3 {

using engine::Ref;
using engine::TouchInput;
using engine::TouchPhase;
using Pelorin::Tools::PLDebug;
using Types::Direction;

namespace {

/// The direction of a finger's travel (dx, dy in pixels, y up) past `threshold`; a
/// tie between the axes goes to the vertical, and travel up the screen is `Down`.
Direction SwipeDirection(float dx, float dy, float threshold) {
  const auto vertical = [&] { return dy > 0 ? Direction::Down : Direction::Up; };
  // Once dx passes the threshold the longer axis decides, so for a threshold of 60, (80, 50) is
  // `Right` but (80, -100) is `Up`. The vertical case cannot meet dy == 0 here, since |dy| is then
  // at least |dx|.
  if (dx > threshold) return std::abs(dx) > std::abs(dy) ? Direction::Right : vertical();
  if (dx < -threshold) return std::abs(dx) > std::abs(dy) ? Direction::Left : vertical();
  if (dy > threshold) return Direction::Down;
  if (dy < -threshold) return Direction::Up;
  return Direction::None;
}

}  // namespace

void InputManager::Awake() {
  SceneSingleton::Awake();
  _cellLayer = Tools::GameLayers::Cell();
}

void InputManager::Start() {
  _cam = engine::Camera::Main();
  // On a screen 1080 pixels wide this gives 67.5 pixels.
  _deltaLength = engine::Canvas::ScreenSize().x * 0.125f * 0.5f;
  // StartCheckInput has to come after this, or its effect is undone.
  _isInputAvailable = false;
}

void InputManager::Update() {
  if (!_isInputAvailable || TouchInput::TouchCount() == 0) return;
  const engine::Touch& touch = TouchInput::GetTouch(0);
  if (_swallowTransform && !InsideSwallowArea(touch.position)) return;
  if (touch.phase == TouchPhase::Began)
    MouseDown(touch.position);
  else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
    MouseUp();
  // The flag and the touch are read again because the handlers above, and the listeners they call,
  // may have ended the gesture or switched input off.
  if (_isContinuouslyAvailable && TouchInput::TouchCount() > 0) {
    const engine::Touch& finger = TouchInput::GetTouch(0);
    if (finger.phase == TouchPhase::Moved) ContinueMouseDown(finger.position);
  }
}

void InputManager::StartCheckInput() {
  PATCHABLE(StartCheckInput);
  if (_isInputAvailable) return;
  // A finger that is already down when input opens cannot swipe: only a `Began` touch on a cell
  // sets the flag again.
  ResetInput();
  _isInputAvailable = true;
  PLDebug::Log("Start Input");
}

void InputManager::StopCheckInput() {
  PATCHABLE(StopCheckInput);
  if (!_isInputAvailable) return;
  _isInputAvailable = false;
  ResetInput();
  PLDebug::Log("Stop Input");
}

void InputManager::ResetInput() {
  PATCHABLE(ResetInput);
  _clickedTsfm = nullptr;
  _isContinuouslyAvailable = false;
}

void InputManager::SetSwallowTransform(const Ref<engine::RectTransform>& rectTransform) {
  PATCHABLE(SetSwallowTransform, rectTransform);
  _swallowTransform = rectTransform;
}

// The point goes from screen to canvas to world before the physics query. The layer is checked on
// the collider found, so one from another layer counts as no cell, as does everything while
// `_cellLayer` is still -1.
Ref<engine::Transform> InputManager::CellAt(glm::vec2 position) const {
  if (!_cam) return nullptr;
  const glm::vec2 canvas = TouchInput::ToCanvas(position);
  const auto hit = engine::Physics2D::OverlapPoint(_cam->ScreenToWorldPoint({canvas, 0.0f}));
  if (!hit || _cellLayer < 0 || hit->GetSceneObject()->Layer() != _cellLayer) return nullptr;
  return hit->GetTransform();
}

// Needs `_swallowTransform` to be set; Update checks that first.
bool InputManager::InsideSwallowArea(glm::vec2 position) const {
  const glm::vec2 canvas = TouchInput::ToCanvas(position);
  const auto holder = _swallowTransform->GetSceneObject();
  const auto uiCanvas = holder ? holder->GetComponentInParent<engine::Canvas>() : nullptr;
  // A rectangle on a canvas is tested in its canvas's space, any other through the camera.
  const glm::vec3 world = uiCanvas ? uiCanvas->ScreenToWorld(canvas)
                          : _cam   ? _cam->ScreenToWorldPoint({canvas, 0.0f})
                                   : glm::vec3(canvas, 0.0f);
  return _swallowTransform->ContainsWorldPoint(world);
}

void InputManager::MouseDown(glm::vec2 position) {
  PATCHABLE(MouseDown, position);
  const auto cell = CellAt(position);
  if (!cell) return;
  _startMousePos = position;
  _clickedTsfm = cell;
  _isContinuouslyAvailable = true;
  const auto now = static_cast<float>(engine::Time::TimeSinceStart());
  // The time is kept only for presses reported through OnDown. With an interval of 0.3, presses at
  // 1.0, 1.2 and 1.4 seconds are measured against 1.0 each time after the first, so the third (0.4
  // later) is a new press.
  if (now - _pressTiming > _interval) {
    _pressTiming = now;
    OnDown(cell);
  } else if (_clickedTsfm.Get() == cell.Get()) {
    OnDoubleClick(cell);
  }
}

void InputManager::MouseUp() {
  PATCHABLE(MouseUp);
  _clickedTsfm = nullptr;
  _isContinuouslyAvailable = false;
}

void InputManager::ContinueMouseDown(glm::vec2 position) {
  PATCHABLE(ContinueMouseDown, position);
  if (const auto cell = CellAt(position); cell && cell.Get() != _clickedTsfm.Get()) {
    // Cleared before the event, so one press yields one swipe at most. Reaching another cell is
    // tested ahead of the distance and wins over a direction.
    _isContinuouslyAvailable = false;
    OnSwipe(_clickedTsfm, cell);
    return;
  }
  const glm::vec2 travel = position - _startMousePos;
  const Direction direction = SwipeDirection(travel.x, travel.y, _deltaLength);
  if (direction != Direction::None) SwipeDir(_clickedTsfm, direction);
}

void InputManager::SwipeDir(const Ref<engine::Transform>& cell, Direction direction) {
  PATCHABLE(SwipeDir, cell, direction);
  OnSwipeDir(cell, direction);
  _isContinuouslyAvailable = false;
}

}  // namespace Pelorin::Match3
