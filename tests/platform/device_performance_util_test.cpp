/*
 * Checks the sorting of devices into performance levels and the choice of a render size, both from
 * plain numbers.
 */
#include "platform/device_performance_util.h"

#include <gtest/gtest.h>

namespace Pelorin::Match3::Utilities {
namespace {

TEST(DevicePerformanceUtil, ClassifiesByVendorCoresAndMemory) {
  using enum DevicePerformanceLevel;
  struct Case {
    DeviceFacts facts;
    DevicePerformanceLevel expected;
  };
  // With 6 cores, 4000 MB of system memory is enough for Mid and 3999 is not. The flag set in the
  // last row gives High despite 2 cores and no memory.
  const Case cases[] = {
      {{0, 8, 8192, 8192, false}, High}, {{0, 8, 8192, 6000, false}, Mid},
      {{0, 8, 8192, 3000, false}, Low},  {{0, 4, 8192, 8192, false}, Low},
      {{0, 6, 3000, 4000, false}, Mid},  {{0, 6, 1500, 4000, false}, Low},
      {{0, 6, 3000, 3999, false}, Low},  {{0x8086, 8, 8192, 8192, true}, Low},
      {{0, 2, 0, 0, true}, High},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DevicePerformanceUtil::Classify(c.facts), c.expected)
        << c.facts.processorCount << " cores, " << c.facts.graphicsMemoryMB << "/" << c.facts.systemMemoryMB;
}

TEST(DevicePerformanceUtil, ProperResolutionKeepsTheStandardWidth) {
  using R = glm::ivec2;
  // The scale is at least 540 / width but never above 1: for 720 wide, 0.75 beats the requested
  // 0.5 and 1600 becomes 1200; 480 stays as it is.
  EXPECT_EQ(DevicePerformanceUtil::GetProperResolution(0.5f, 540, 1080, 2340), (R{540, 1170}));
  EXPECT_EQ(DevicePerformanceUtil::GetProperResolution(0.5f, 540, 720, 1600), (R{540, 1200}));
  EXPECT_EQ(DevicePerformanceUtil::GetProperResolution(0.75f, 540, 1080, 2340), (R{810, 1755}));
  EXPECT_EQ(DevicePerformanceUtil::GetProperResolution(0.5f, 540, 480, 854), (R{480, 854}));
}

}  // namespace
}  // namespace Pelorin::Match3::Utilities
