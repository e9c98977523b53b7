/*
 * Follows pointer events from the display loop into TouchInput. InputReceived only takes an event
 * in; the touch and its phase appear once a step has run. Connect links the loop to the touches,
 * and Disconnect or the EventSystem's pointer switch cuts them off. All of this is static state,
 * so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/input/touch_input.h"
#include "engine/render/display_loop.h"
#include "engine/ui/event_system.h"

namespace engine::testing {
namespace {

InputEvent Pointer(InputEventKind kind, glm::vec2 canvas) {
  InputEvent e;
  e.kind = kind;
  e.position = canvas;
  return e;
}

class DisplayLoopTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    TouchInput::Reset();
    DisplayLoop::Connect();
  }
  void TearDown() override {
    DisplayLoop::Disconnect();
    // Puts the switch back even when a test stops while it is off, so later tests still get
    // pointers.
    EventSystem::SetPointerInputEnabled(true);
    TouchInput::Reset();
    Application::Reset();
  }
};

TEST_F(DisplayLoopTouchTest, WindowPointersBecomeTouchesStepByStep) {
  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerDown, {100, 1800}));
  EXPECT_EQ(TouchInput::TouchCount(), 0) << "a touch shows from the next step";
  Application::RunStep();
  ASSERT_EQ(TouchInput::TouchCount(), 1);
  EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Began);
  // Touch positions count y from the bottom of the 1920-high canvas, pointer events from the top:
  // 1920 - 1800 = 120.
  EXPECT_EQ(TouchInput::GetTouch(0).position, glm::vec2(100, 120));
  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerMove, {160, 1800}));
  Application::RunStep();
  EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Moved);

  DisplayLoop::Disconnect();
  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerUp, {160, 1800}));
  // Steps the touches directly, as the loop is disconnected. The release never arrived, so the
  // finger counts as still down and unmoved.
  TouchInput::Step();
  EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Stationary) << "a disconnected loop feeds nothing";
}

// A button that turns the pointer switch off on its release (a request in flight) takes
// that release from the touches: the touch is cancelled, and the finger's next press counts.
TEST_F(DisplayLoopTouchTest, ThePointerSwitchCancelsTouchesAndLaterPressesStillCount) {
  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerDown, {100, 1800}));
  Application::RunStep();
  EventSystem::SetPointerInputEnabled(false);
  ASSERT_EQ(TouchInput::TouchCount(), 1);
  // The cancel shows at once, without a step in between; the next step then removes the touch.
  EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Canceled);
  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerMove, {300, 1800}));
  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerUp, {300, 1800}));
  Application::RunStep();
  EXPECT_EQ(TouchInput::TouchCount(), 0) << "the pointer switch blocks touches";
  EventSystem::SetPointerInputEnabled(true);

  DisplayLoop::InputReceived(Pointer(InputEventKind::PointerDown, {500, 900}));
  Application::RunStep();
  ASSERT_EQ(TouchInput::TouchCount(), 1);
  EXPECT_EQ(TouchInput::GetTouch(0).phase, TouchPhase::Began);
  // 1920 - 900 = 1020.
  EXPECT_EQ(TouchInput::GetTouch(0).position, glm::vec2(500, 1020));
}

}  // namespace
}  // namespace engine::testing
