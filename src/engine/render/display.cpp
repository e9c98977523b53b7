/*
 * Opens the program's single display, turns SDL events into input events, and hands the drawn
 * canvas to the window or to an image. All state sits in one `DisplayState` reached through
 * `State()`, and the static `Display` methods work on it. `Open` sets up SDL, the context, the
 * device and then the batcher; `Close` releases them, batcher first. While open, `PollEvents`
 * collects events through `Translate`, and `Present` and `Capture` flush the batcher before they
 * use the device. The null mode has a device and a batcher but no window, so a null window handle
 * skips the SDL steps.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/app/low_memory.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/platform/device_info.h"

namespace engine {
namespace {

struct DisplayState {
  bool open = false;
  DisplayMode mode = DisplayMode::Null;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<RenderDevice> device;
  std::unique_ptr<Batcher> batcher;
  // In SDL window units, the units mouse events use, not drawable pixels; on a high-density screen
  // the two differ.
  glm::ivec2 windowSize{540, 960};
  std::vector<InputEvent> pending;  // raised by the display itself (headless resizes)
  // In canvas coordinates; a wheel event takes its position from here.
  glm::vec2 lastPointer{0.0f};
  bool pointerDown = false;
};

DisplayState& State() {
  static DisplayState state;
  return state;
}

// Copes with a half-finished open, since each handle is checked. The device goes before the
// context because its destructor makes GL calls, and the batcher goes before the device it was
// built on.
void TearDownSdl(DisplayState& s) {
  s.batcher.reset();
  s.device.reset();
  if (s.context) SDL_GL_DeleteContext(s.context);
  if (s.window) SDL_DestroyWindow(s.window);
  s.context = nullptr;
  s.window = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool IsHeadlessDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// SDL falls back to a driver with no screen when it finds no display; a window
// nobody can see is an error, unless that driver was asked for by name.
bool OpenVideo(DisplayMode& mode, std::string& error) {
  // Read before the hint is overwritten below, so it still tells what was asked for from outside.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool askedHeadless = asked && IsHeadlessDriver(asked);
  if (mode == DisplayMode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (mode == DisplayMode::Window && driver && IsHeadlessDriver(driver)) {
    if (!askedHeadless) {
      error = "no display to open a window on (is DISPLAY set?)";
      return false;
    }
    // Changes the caller's mode in place: `OpenGl` passes its own copy of the options and stores
    // the result as the mode in use.
    mode = DisplayMode::Offscreen;
  }
  return true;
}

bool OpenGl(DisplayState& s, DisplayOptions o, std::string& error) {
  if (!OpenVideo(o.mode, error)) return false;
  s.mode = o.mode;
  // SDL uses these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The window needs no depth or stencil of its own: masks work in the device's canvas
  // framebuffer, which has a stencil.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.mode == DisplayMode::Window) flags |= SDL_WINDOW_RESIZABLE;
  s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowSize.x,
                              o.windowSize.y, flags);
  if (!s.window) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    return false;
  }
  s.context = SDL_GL_CreateContext(s.window);
  if (!s.context) {
    error = std::string("no OpenGL ES 3 context (") + SDL_GetError() + ")";
    return false;
  }
  // Creating the device calls GL at once, so the context must be current by then.
  SDL_GL_MakeCurrent(s.window, s.context);
  // The frame loop paces itself; a blocking swap would hold headless runs back.
  SDL_GL_SetSwapInterval(o.mode == DisplayMode::Window ? 1 : 0);
  std::string why;
  s.device = CreateGlDevice(Display::kCanvasSize, &why);
  if (!s.device) {
    error = "no usable OpenGL ES 3: " + why;
    return false;
  }
  DeviceInfo::ReportGraphics(ReadGlGraphicsFacts());
  return true;
}

// The screen is the window's drawable in device pixels (the asked size when there
// is no screen); until a lower resolution is asked for, the picture is rendered at it.
void ReportScreen(const DisplayState& s) {
  glm::ivec2 size = s.windowSize;
  if (s.window && s.mode == DisplayMode::Window) SDL_GL_GetDrawableSize(s.window, &size.x, &size.y);
  DeviceInfo::ReportScreenSize(size.x, size.y);
  DeviceInfo::ReportRenderResolution(size.x, size.y);
}

// `Translate` drops keys that map to Unknown; typed characters arrive separately as text input.
Key MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_TAB: return Key::Tab;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    default: return Key::Unknown;
  }
}

InputEvent Plain(InputEventKind kind) {
  InputEvent e;
  e.kind = kind;
  return e;
}

// The mouse is one pointer, so down, move, up and wheel events share the id 1.
InputEvent Pointer(InputEventKind kind, glm::vec2 canvas) {
  InputEvent e;
  e.kind = kind;
  e.pointerId = 1;
  e.position = canvas;
  return e;
}

// One SDL event as input events; most give none or one.
void Translate(DisplayState& s, const SDL_Event& ev, std::vector<InputEvent>& out) {
  // Worked out anew for each event, so a click queued after a resize is mapped with the new window
  // size.
  const CanvasFit fit = Display::Fit();
  auto at = [&](int x, int y) { return fit.ToCanvas({static_cast<float>(x), static_cast<float>(y)}); };
  switch (ev.type) {
    case SDL_QUIT: out.push_back(Plain(InputEventKind::Quit)); break;
    case SDL_APP_LOWMEMORY:
      if (LowMemory::Raised) LowMemory::Raised();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button != SDL_BUTTON_LEFT) break;
      s.pointerDown = true;
      s.lastPointer = at(ev.button.x, ev.button.y);
      out.push_back(Pointer(InputEventKind::PointerDown, s.lastPointer));
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button != SDL_BUTTON_LEFT) break;
      s.pointerDown = false;
      s.lastPointer = at(ev.button.x, ev.button.y);
      out.push_back(Pointer(InputEventKind::PointerUp, s.lastPointer));
      break;
    case SDL_MOUSEMOTION:
      s.lastPointer = at(ev.motion.x, ev.motion.y);
      out.push_back(Pointer(InputEventKind::PointerMove, s.lastPointer));
      break;
    case SDL_MOUSEWHEEL: {
      InputEvent e = Pointer(InputEventKind::Wheel, s.lastPointer);
      // With flipped scrolling SDL reports the opposite sign. Undoing it turns a preciseY of 1
      // into -1, so the sign keeps one meaning.
      const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      e.wheel = {ev.wheel.preciseX * flip, ev.wheel.preciseY * flip};
      out.push_back(e);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const Key key = MapKey(ev.key.keysym.sym);
      if (key == Key::Unknown) break;
      InputEvent e;
      e.kind = ev.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
      e.key = key;
      out.push_back(e);
      break;
    }
    case SDL_TEXTINPUT: {
      InputEvent e;
      e.kind = InputEventKind::TextInput;
      e.text = ev.text.text;
      out.push_back(e);
      break;
    }
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back(Plain(InputEventKind::FocusGained));
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back(Plain(InputEventKind::FocusLost));
      // SDL sends this for resizes by the user and by the program. The size is stored at once
      // because `Fit` needs it for the next event.
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        s.windowSize = {ev.window.data1, ev.window.data2};
        InputEvent e;
        e.kind = InputEventKind::Resized;
        e.size = s.windowSize;
        out.push_back(e);
      }
      break;
    default: break;
  }
}

}  // namespace

// Replaces a display that is already open, which ends the references handed out by `GetBatcher`
// and `Device`.
bool Display::Open(const DisplayOptions& options, std::string* error) {
  auto& s = State();
  if (s.open) Close();
  std::string why;
  if (options.mode != DisplayMode::Null && !OpenGl(s, options, why)) {
    // `OpenGl` can stop at several steps, so whatever it had made by then is released here.
    TearDownSdl(s);
    if (error) *error = why;
    return false;
  }
  if (options.mode == DisplayMode::Null) {
    s.device = std::make_unique<NullDevice>(kCanvasSize);
    DeviceInfo::ReportGraphics({.renderer = "none"});
  }
  s.batcher = std::make_unique<Batcher>(*s.device);
  if (options.mode == DisplayMode::Null) s.mode = DisplayMode::Null;
  s.windowSize = options.windowSize;
  ReportScreen(s);
  s.open = true;
  return true;
}

DisplayMode Display::OpenOrFallBack(const DisplayOptions& preferred) {
  std::string why;
  if (Open(preferred, &why)) return preferred.mode;
  LogFormat(LogLevel::Warning, "{}; running headless without drawing", why);
  DisplayOptions null = preferred;
  null.mode = DisplayMode::Null;
  // Null skips `OpenGl`, the only step that makes `Open` return false, so the result needs no
  // check.
  Open(null);
  return DisplayMode::Null;
}

// May be called with nothing open. Events still pending are dropped, so they cannot turn up in the
// next display.
void Display::Close() {
  auto& s = State();
  TearDownSdl(s);
  s.pending.clear();
  s.open = false;
}

bool Display::IsOpen() noexcept { return State().open; }
DisplayMode Display::Mode() noexcept { return State().mode; }

// The reference lasts only until the display is closed or reopened.
Batcher& Display::GetBatcher() {
  if (!State().batcher) throw NullReferenceError("no display is open");
  return *State().batcher;
}

RenderDevice& Display::Device() {
  if (!State().device) throw NullReferenceError("no display is open");
  return *State().device;
}

CanvasFit Display::Fit() noexcept { return CanvasFit::For(State().windowSize); }

// Has no effect without a visible window, and a later `Open` of a window sets the interval back to
// 1.
void Display::SetVSyncCount(int count) {
  auto& s = State();
  if (s.window && s.context && s.mode == DisplayMode::Window) SDL_GL_SetSwapInterval(count > 0 ? 1 : 0);
}

void Display::SetScreenSleepTimeout(int seconds) {
  // The desktop has no per-app timeout: the game can only hold the screen saver off.
  if (seconds == kNeverSleep)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void Display::SetWindowSize(glm::ivec2 size) {
  auto& s = State();
  if (s.window) {
    SDL_SetWindowSize(s.window, size.x, size.y);
    // The window system may not grant the asked size, so the size it gave is read back and
    // recorded.
    SDL_GetWindowSize(s.window, &size.x, &size.y);
  }
  if (size == s.windowSize) return;
  s.windowSize = size;
  InputEvent e;
  e.kind = InputEventKind::Resized;
  e.size = size;
  s.pending.push_back(e);
}

// Appends to `out` without clearing it: first the events the display raised itself, then SDL's
// queue until it is empty.
void Display::PollEvents(std::vector<InputEvent>& out) {
  auto& s = State();
  for (auto& e : s.pending) out.push_back(std::move(e));
  s.pending.clear();
  if (!s.window) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) Translate(s, ev, out);
}

void Display::Present() {
  auto& s = State();
  if (!s.open) return;
  // Runs in every mode, so batched drawing reaches the device even when no window shows it.
  s.batcher->Flush();
  if (s.mode != DisplayMode::Window || !s.window) return;
  int w = 0, h = 0;
  // The picture is scaled to real pixels, so the drawable size is used here and not `windowSize`.
  SDL_GL_GetDrawableSize(s.window, &w, &h);
  s.device->Present({w, h});
  SDL_GL_SwapWindow(s.window);
}

std::optional<Image> Display::Capture() {
  auto& s = State();
  if (!s.open) return std::nullopt;
  // Drawing still held in the batcher would otherwise be absent from the image.
  s.batcher->Flush();
  return s.device->ReadPixels();
}

bool Display::Screenshot(const std::string& path, std::string* error) {
  auto image = Capture();
  if (!image) {
    if (error) *error = "no picture to capture";
    return false;
  }
  if (!image->SavePng(path)) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace engine
