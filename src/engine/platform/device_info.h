// Facts about the device for performance levels, analytics and logs. The processor
// and memory figures come from the system; the graphics facts, screen size and
// render resolution are reported by the renderer once its context exists. A game
// request for another render resolution or frame rate goes out as an event that
// the renderer and the frame loop act on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"

namespace engine {

struct GraphicsFacts {
  std::string vendor;  // as the driver names it
  std::string renderer;
  std::uint32_t vendorId = 0;  // PCI vendor id when known (0x8086 Intel), else 0
  int memoryMB = 0;            // video memory, 0 when the driver does not say
};

class DeviceInfo {
 public:
  static int ProcessorCount();
  static int SystemMemoryMB();
  /// "Linux" on this build; the running platform for analytics and logs.
  static std::string PlatformName();
  /// Kernel name and release, e.g. "Linux 6.1.0".
  static std::string OperatingSystem();
  static std::string DeviceModel();
  /// Never true in this engine: there is no editor.
  static constexpr bool IsEditor() { return false; }

  static const GraphicsFacts& Graphics();
  static int ScreenWidth();
  static int ScreenHeight();
  static int RenderWidth();
  static int RenderHeight();
  static int TargetFrameRate();

  // Reported by the renderer.
  static void ReportGraphics(GraphicsFacts facts);
  static void ReportScreenSize(int width, int height);
  static void ReportRenderResolution(int width, int height);

  /// Asks for a render resolution (pixels) or a frame rate (pictures per second);
  /// the figures are kept and the events raised, the renderer applies them.
  static void RequestRenderResolution(int width, int height);
  static void RequestTargetFrameRate(int framesPerSecond);
  static inline Event<void(int width, int height)> RenderResolutionRequested;
  static inline Event<void(int framesPerSecond)> TargetFrameRateRequested;
};

}  // namespace engine
