// The display: the window and its GL ES 3 context, the offscreen driver (real
// drawing with no screen, for screenshots and headless tools), or the null back end
// (no GL at all). One display a program. It maps window pixels to the 1080 x 1920
// canvas, turns window events into input events, and presents or captures the picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/script_marks.h"
#include "engine/input/input_event.h"
#include "engine/render/batcher.h"
#include "engine/render/canvas_fit.h"
#include "engine/render/image.h"

namespace engine {

enum class DisplayMode {
  Window,     // a visible, resizable window
  Offscreen,  // SDL's offscreen driver: GL ES with no screen
  Null,       // no GL: nothing is drawn, screenshots are blank
};

struct DisplayOptions {
  DisplayMode mode = DisplayMode::Window;
  glm::ivec2 windowSize{540, 960};
  std::string title = "Zintaro";
};

class Display {
 public:
  /// Opens the display. On failure (no display, no GL) returns false with one clear
  /// message in `error` and leaves nothing open; the caller may then open Null.
  /// A window asked for while SDL's offscreen driver is chosen by name opens offscreen.
  ZIN_HIDDEN static bool Open(const DisplayOptions& options, std::string* error = nullptr);
  /// Opens `preferred`, or the null display when that fails (logging why once).
  static DisplayMode OpenOrFallBack(const DisplayOptions& preferred);
  static void Close();
  static bool IsOpen() noexcept;
  /// The mode actually open (a window may have become offscreen, see `Open`).
  static DisplayMode Mode() noexcept;

  /// The batcher and device of the open display (throws when none is open).
  static Batcher& GetBatcher();
  static RenderDevice& Device();

  static constexpr glm::ivec2 kCanvasSize = CanvasFit::kCanvasSize;
  static CanvasFit Fit() noexcept;
  /// Resizes the window (headless modes just record it), raising a Resized event.
  static void SetWindowSize(glm::ivec2 size);
  /// Vertical blanks to wait per shown frame in a window (0: no vertical sync; any
  /// count above 1 waits one, the most the driver offers).
  static void SetVSyncCount(int count);
  /// The screen's sleep timeout in seconds: `kNeverSleep` keeps the screen awake while
  /// the game runs, `kSystemSleep` (and any other value) leaves it to the system.
  static void SetScreenSleepTimeout(int seconds);
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  /// Window events since the last call as input events in canvas pixels.
  static void PollEvents(std::vector<InputEvent>& out);
  /// Shows the drawn canvas in the window.
  static void Present();
  /// The canvas as last drawn (1080 x 1920), or empty on failure.
  static std::optional<Image> Capture();
  /// Saves the canvas as a PNG file; false with the reason in `error`.
  ZIN_HIDDEN static bool Screenshot(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
