/*
 * Registers four systems that carry a frame from window events to the presented picture.
 * `PollInput` drains the display's events, sends each to the application or the UI, then raises
 * `InputReceived`, through which `FeedTouches` passes it on to the touch input. The ids in
 * `SystemIds` are the shared state: they tell whether the loop is connected and what `Disconnect`
 * must remove.
 */
#include "engine/render/display_loop.h"

#include <vector>

#include "engine/app/application.h"
#include "engine/input/touch_input.h"
#include "engine/render/display.h"
#include "engine/render/render_pass.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

std::vector<int>& SystemIds() {
  static std::vector<int> ids;
  return ids;
}

void PollInput() {
  std::vector<InputEvent> events;
  Display::PollEvents(events);
  // The events were moved to a local list first, so a handler that resizes the display queues its
  // event for the next poll.
  for (const auto& e : events) {
    switch (e.kind) {
      case InputEventKind::Quit: Application::Quit(); break;
      case InputEventKind::FocusGained: Application::NotifyFocus(true); break;
      case InputEventKind::FocusLost: Application::NotifyFocus(false); break;
      case InputEventKind::Resized: break;  // the canvas keeps its size; only the letterbox moves
      default: EventSystem::Feed(e); break;
    }
    DisplayLoop::InputReceived(e);
  }
}

// Its address, not its value, makes the key by which `Disconnect` finds the handler again.
const char kTouchFeedTag = 0;
const HandlerKey kTouchFeed = HandlerKey::Of(&kTouchFeedTag);

/// Pointer events reach the touch phases only while the pointer switch lets them through.
void FeedTouches(const InputEvent& e) {
  if (EventSystem::PointerInputEnabled()) TouchInput::Feed(e);
}

}  // namespace

void DisplayLoop::Connect() {
  if (IsConnected()) return;
  // Reads the mode now, so the display should be opened before connecting.
  Application::SetHeadless(Display::Mode() != DisplayMode::Window);
  auto& ids = SystemIds();
  ids.push_back(Application::AddSystem(Phase::Input, "window events", PollInput));
  // Every window event, from the display or a driver, passes `InputReceived`.
  InputReceived.Add(kTouchFeed, FeedTouches);
  ids.push_back(Application::AddSystem(Phase::BeforeStep, "touches", [] { TouchInput::Step(); }, -10));
  ids.push_back(
      Application::AddSystem(Phase::Draw, "render pass", [] { RenderPass::Render(Display::GetBatcher()); }));
  ids.push_back(Application::AddSystem(Phase::Present, "present", [] { Display::Present(); }));
}

void DisplayLoop::Disconnect() {
  InputReceived.Remove(kTouchFeed);
  for (int id : SystemIds()) Application::RemoveSystem(id);
  SystemIds().clear();
}

bool DisplayLoop::IsConnected() noexcept { return !SystemIds().empty(); }

bool DisplayLoop::TakeScreenshot(const std::string& path, std::string* error) {
  if (!Display::IsOpen()) {
    if (error) *error = "no display is open";
    return false;
  }
  // `Capture` reads only what was drawn, so a fresh picture is rendered first.
  RenderPass::Render(Display::GetBatcher());
  return Display::Screenshot(path, error);
}

}  // namespace engine
