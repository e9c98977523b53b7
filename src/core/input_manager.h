// Board touch input: turns the first finger's touches on the battle board into a
// press on a cell, a swipe from the pressed cell onto another cell, or a swipe from
// it in a direction. It knows nothing of the rules: the battle driver and the
// tutorial listen, map a direction to a neighbour and decide what a move may do.
// Lives with the battle scene; board input stays off until the battle turns it on.
#pragma once

#include <glm/vec2.hpp>

#include "board/board_types.h"
#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Pelorin::Match3 {

class InputManager : public Pelorin::Tools::SceneSingleton<InputManager> {
 public:
  using CellEvent = engine::Event<void(engine::Ref<engine::Transform>)>;

  /// A press on a cell.
  CellEvent OnDown;
  /// A second press within `_interval` seconds of the last reported one.
  CellEvent OnDoubleClick;
  /// The finger moved from the pressed cell onto another cell.
  engine::Event<void(engine::Ref<engine::Transform>, engine::Ref<engine::Transform>)> OnSwipe;
  /// The finger moved far enough from where it pressed. A finger moving up the screen
  /// reports `Down`, down the screen `Up`: the listeners map directions to the board.
  engine::Event<void(engine::Ref<engine::Transform>, Types::Direction)> OnSwipeDir;

  /// Seconds within which a second press is no new press (0 reports every press).
  float _interval = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Turns board input on (a fresh gesture); nothing when it is on.
  void StartCheckInput();
  /// Turns board input off; nothing when it is off.
  void StopCheckInput();
  /// Forgets the pressed cell and ends the gesture.
  void ResetInput();
  /// Only touches inside this screen area count; none: the whole screen.
  void SetSwallowTransform(const engine::Ref<engine::RectTransform>& rectTransform);

  // The steps of a gesture; positions are screen pixels with y up.
  void MouseDown(glm::vec2 position);
  void MouseUp();
  void ContinueMouseDown(glm::vec2 position);
  void SwipeDir(const engine::Ref<engine::Transform>& cell, Types::Direction direction);

  bool IsInputAvailable() const { return _isInputAvailable; }
  /// Screen pixels a finger must travel for a direction: one sixteenth of the width.
  float DeltaLength() const { return _deltaLength; }

 private:
  engine::Ref<engine::Camera> _cam;
  bool _isContinuouslyAvailable = false;
  engine::Ref<engine::Transform> _clickedTsfm;
  int _cellLayer = -1;
  float _pressTiming = 0.0f;
  bool _isInputAvailable = false;
  glm::vec2 _startMousePos{0.0f};
  float _deltaLength = 0.0f;
  engine::Ref<engine::RectTransform> _swallowTransform;

  /// The cell under a screen position, or none.
  engine::Ref<engine::Transform> CellAt(glm::vec2 position) const;
  bool InsideSwallowArea(glm::vec2 position) const;
};

}  // namespace Pelorin::Match3
