// Sorts the device into a performance level once per process and lowers the
// render resolution and frame rate of weak devices. The screen size before any
// change stays readable: the layout helpers scale safe-area offsets to it.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Utilities {

enum class DevicePerformanceLevel { Low = 0, Mid = 1, High = 2 };

/// The facts the level is decided from (memory in megabytes).
struct ZIN_HIDDEN DeviceFacts {
  std::uint32_t graphicsVendorId = 0;
  int processorCount = 0;
  int graphicsMemoryMB = 0;
  int systemMemoryMB = 0;
  bool isEditor = false;
};

class DevicePerformanceUtil {
 public:
  DevicePerformanceUtil() = delete;

  /// Decided on first use of the class (`AdaptDeviceLevel` in practice), never again.
  static DevicePerformanceLevel Level;
  /// Pixels of the screen's resolution before any change.
  static std::int32_t OldScreenWidth;
  static std::int32_t OldScreenHeight;

  /// Records the old screen size and classifies this device.
  static DevicePerformanceLevel GetDevicePerformanceLevel();
  static void AdaptDeviceLevel();
  /// Asks for the render resolution and target frame rate of `Level`.
  static void AdaptScreenResolution();
  /// The reduced resolution (width, height); a screen already narrower than the standard width stays.
  static glm::ivec2 GetProperResolution(float percent, std::int32_t standardWidth, std::int32_t curWidth,
                                        std::int32_t curHeight);

  /// The classification rule on its own.
  ZIN_HIDDEN static DevicePerformanceLevel Classify(const DeviceFacts& facts);

 private:
  static void EnsureLevel();
  static inline bool _decided = false;
};

}  // namespace Pelorin::Match3::Utilities
