// What the window (or a test, or tools/drive) feeds the engine: pointer, key,
// wheel and window events in canvas pixels. The mouse is a finger; its pointer id
// is 1 (ids are never 0). Screen y grows downwards here; the board's touch phases
// turn it into world space (y up).
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

enum class InputEventKind {
  PointerDown,
  PointerMove,
  PointerUp,
  Wheel,
  KeyDown,
  KeyUp,
  TextInput,
  FocusGained,
  FocusLost,
  Resized,
  Quit,
};

/// Keys the game listens to; everything else arrives as text input.
enum class Key {
  Unknown,
  Escape,
  Back = Escape,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Tab,
  Home,
  End,
  F1,
  F2
};

struct InputEvent {
  InputEventKind kind = InputEventKind::PointerMove;
  int pointerId = 1;
  glm::vec2 position{0.0f};  // canvas pixels, origin top left
  glm::vec2 wheel{0.0f};     // wheel steps, y up
  Key key = Key::Unknown;
  std::string text;    // TextInput: UTF-8
  glm::ivec2 size{0};  // Resized: new window size in window pixels
};

}  // namespace engine
