/*
 * Places the device in one of three levels from its hardware facts and turns that level into
 * requests for a render resolution and a target frame rate. AdaptDeviceLevel leads to
 * AdaptScreenResolution, which first has the level decided and then looks up its row of settings.
 * On this path the screen size is recorded before the first resolution request, so the old size is
 * that of the unchanged screen.
 */
#include "platform/device_performance_util.h"

#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/script/patch.h"

namespace Pelorin::Match3::Utilities {

namespace {
constexpr std::uint32_t kWeakGraphicsVendor = 0x8086;
constexpr std::int32_t kStandardWidth = 540;

struct LevelSettings {
  float resolutionPercent;  // 1 keeps the resolution
  int frameRate;
};
// Indexed by the numeric value of DevicePerformanceLevel, so the rows must stay in the order Low,
// Mid, High.
constexpr LevelSettings kSettings[] = {
    /* Low  */ {0.5f, 30},
    /* Mid  */ {0.75f, 60},
    /* High */ {1.0f, 60},
};
}  // namespace

DevicePerformanceLevel DevicePerformanceUtil::Level = DevicePerformanceLevel::Low;
std::int32_t DevicePerformanceUtil::OldScreenWidth = 0;
std::int32_t DevicePerformanceUtil::OldScreenHeight = 0;

// The first test that matches wins: the weak vendor gives Low even in the editor, and the editor
// gives High whatever its memory. With 8 processors, 6000 MB of graphics memory and 4000 MB of
// system memory the result is Mid.
DevicePerformanceLevel DevicePerformanceUtil::Classify(const DeviceFacts& facts) {
  using enum DevicePerformanceLevel;
  if (facts.graphicsVendorId == kWeakGraphicsVendor) return Low;
  if (facts.isEditor) return High;
  if (facts.processorCount <= 4) return Low;
  if (facts.graphicsMemoryMB >= 6000) {
    if (facts.systemMemoryMB >= 8000) return High;
    return facts.systemMemoryMB >= 4000 ? Mid : Low;
  }
  // High is out of reach below 6000 MB of graphics memory: 3000 MB with 8000 MB of system memory
  // is still Mid.
  return facts.graphicsMemoryMB < 2000 || facts.systemMemoryMB < 4000 ? Low : Mid;
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
  PATCHABLE_STATIC(DevicePerformanceUtil, GetDevicePerformanceLevel);
  OldScreenWidth = engine::DeviceInfo::ScreenWidth();
  OldScreenHeight = engine::DeviceInfo::ScreenHeight();
  engine::LogFormat(engine::LogLevel::Info, "Old Screen {0} {1}", OldScreenWidth, OldScreenHeight);
  const auto& graphics = engine::DeviceInfo::Graphics();
  return Classify({graphics.vendorId, engine::DeviceInfo::ProcessorCount(), graphics.memoryMB,
                   engine::DeviceInfo::SystemMemoryMB(), engine::DeviceInfo::IsEditor()});
}

void DevicePerformanceUtil::EnsureLevel() {
  if (_decided) return;
  _decided = true;
  Level = GetDevicePerformanceLevel();
}

void DevicePerformanceUtil::AdaptDeviceLevel() {
  PATCHABLE_STATIC(DevicePerformanceUtil, AdaptDeviceLevel);
  AdaptScreenResolution();
}

void DevicePerformanceUtil::AdaptScreenResolution() {
  PATCHABLE_STATIC(DevicePerformanceUtil, AdaptScreenResolution);
  EnsureLevel();
  const LevelSettings& settings = kSettings[static_cast<int>(Level)];
  // A row at 1 asks for no resolution at all, while the frame rate below is requested for every
  // level.
  if (settings.resolutionPercent < 1.0f) {
    const glm::ivec2 size =
        GetProperResolution(settings.resolutionPercent, kStandardWidth, engine::DeviceInfo::ScreenWidth(),
                            engine::DeviceInfo::ScreenHeight());
    engine::DeviceInfo::RequestRenderResolution(size.x, size.y);
  }
  engine::DeviceInfo::RequestTargetFrameRate(settings.frameRate);
}

glm::ivec2 DevicePerformanceUtil::GetProperResolution(float percent, std::int32_t standardWidth,
                                                      std::int32_t curWidth, std::int32_t curHeight) {
  PATCHABLE_STATIC(DevicePerformanceUtil, GetProperResolution, percent, standardWidth, curWidth, curHeight);
  if (curWidth < standardWidth) return {curWidth, curHeight};
  auto width = static_cast<std::int32_t>(static_cast<float>(curWidth) * percent);
  auto height = static_cast<std::int32_t>(static_cast<float>(curHeight) * percent);
  // The standard width is a floor for the reduced size. At 0.5, a 1080x1920 screen becomes
  // 540x960; a 720x1280 one would drop to 360, so it gets 540 and a height of 540 / 0.5625 = 960.
  if (width < standardWidth) {
    // Keeps the aspect ratio at the standard width.
    const double aspect = static_cast<double>(curWidth) / curHeight;
    width = standardWidth;
    height = static_cast<std::int32_t>(standardWidth / aspect);
  }
  return {width, height};
}

}  // namespace Pelorin::Match3::Utilities
