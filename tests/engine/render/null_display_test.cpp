/*
 * A display in null mode opens, reports its facts, takes events and gives a blank capture without
 * drawing. The display is one shared object, so each test opens it and closes it again.
 */
#include <gtest/gtest.h>

#include "engine/platform/device_info.h"
#include "engine/render/display.h"
#include "engine/render/render_pass.h"

namespace engine {
namespace {

TEST(NullDisplay, ReportsItsSizeAndNoGraphicsToTheDeviceFacts) {
  // Planted so that the checks below prove opening replaces old facts.
  DeviceInfo::ReportGraphics({.vendor = "stale", .renderer = "stale"});
  ASSERT_TRUE(Display::Open({.mode = DisplayMode::Null, .windowSize = {300, 640}}));
  EXPECT_EQ(DeviceInfo::ScreenWidth(), 300);
  EXPECT_EQ(DeviceInfo::ScreenHeight(), 640);
  EXPECT_EQ(DeviceInfo::RenderWidth(), 300);
  EXPECT_EQ(DeviceInfo::RenderHeight(), 640);
  EXPECT_EQ(DeviceInfo::Graphics().vendor, "");
  EXPECT_EQ(DeviceInfo::Graphics().renderer, "none");
  Display::Close();
}

TEST(NullDisplay, OpensWithoutGlDrawsNothingAndCapturesABlankCanvas) {
  ASSERT_TRUE(Display::Open({.mode = DisplayMode::Null}));
  EXPECT_EQ(Display::Device().Name(), "null");
  RenderPass::Render(Display::GetBatcher());
  Display::Present();
  auto image = Display::Capture();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Size(), Display::kCanvasSize);
  EXPECT_EQ(image->Pixel(540, 960), (Color32{0, 0, 0, 255}));

  std::vector<InputEvent> events;
  // The new size reaches the reader as one queued event at the next poll.
  Display::SetWindowSize({800, 960});
  Display::PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, InputEventKind::Resized);
  EXPECT_EQ(events[0].size, glm::ivec2(800, 960));
  // The scale is 960 / 1920 = 0.5, so the canvas is 540 wide and (800 - 540) / 2 = 130 is left on
  // each side.
  EXPECT_FLOAT_EQ(Display::Fit().offset.x, 130.0f);
  Display::Close();
  EXPECT_FALSE(Display::IsOpen());
  EXPECT_THROW(Display::GetBatcher(), std::logic_error);
}

}  // namespace
}  // namespace engine
