/*
 * Processor, memory, kernel and model facts are read from the system on each call; graphics, sizes
 * and frame rate live in one static record written by the Report and Request methods. Sizes are 0
 * until something is reported. The record has no lock, so a write must not overlap other access
 * from another thread.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace engine {

namespace {
struct Facts {
  GraphicsFacts graphics;
  int screenWidth = 0, screenHeight = 0;
  int renderWidth = 0, renderHeight = 0;
  int targetFrameRate = 60;
};
Facts& TheFacts() {
  static Facts f;
  return f;
}
}  // namespace

int DeviceInfo::ProcessorCount() {
  const unsigned n = std::thread::hardware_concurrency();
  // The standard library returns 0 when the count is unknown; 1 keeps the result usable as a
  // divisor or thread count.
  return n == 0 ? 1 : static_cast<int>(n);
}

int DeviceInfo::SystemMemoryMB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a figure it cannot supply, so 0 here means unknown.
  if (pages <= 0 || pageSize <= 0) return 0;
  // The product is formed in 64 bits because bytes overflow an int: 4194304 pages of 4096 bytes
  // are 17179869184 bytes, or 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string DeviceInfo::PlatformName() { return "Linux"; }

std::string DeviceInfo::OperatingSystem() {
  utsname u{};
  if (::uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::DeviceModel() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  // A file that is missing or unreadable leaves the string empty, which selects the generic name
  // below.
  std::getline(in, model);
  return model.empty() ? "PC" : model;
}

const GraphicsFacts& DeviceInfo::Graphics() { return TheFacts().graphics; }
int DeviceInfo::ScreenWidth() { return TheFacts().screenWidth; }
int DeviceInfo::ScreenHeight() { return TheFacts().screenHeight; }
int DeviceInfo::RenderWidth() { return TheFacts().renderWidth; }
int DeviceInfo::RenderHeight() { return TheFacts().renderHeight; }
int DeviceInfo::TargetFrameRate() { return TheFacts().targetFrameRate; }

void DeviceInfo::ReportGraphics(GraphicsFacts facts) { TheFacts().graphics = std::move(facts); }
void DeviceInfo::ReportScreenSize(int width, int height) {
  TheFacts().screenWidth = width;
  TheFacts().screenHeight = height;
}
void DeviceInfo::ReportRenderResolution(int width, int height) {
  TheFacts().renderWidth = width;
  TheFacts().renderHeight = height;
}

void DeviceInfo::RequestRenderResolution(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // Stored before the event, so listeners reading the size back get the new one.
  // ReportRenderResolution raises nothing itself, so a listener may call it with the size it
  // settled on without starting a loop.
  ReportRenderResolution(width, height);
  RenderResolutionRequested(width, height);
}

void DeviceInfo::RequestTargetFrameRate(int framesPerSecond) {
  // A zero or negative rate is ignored whole: the old figure stays and no event goes out.
  if (framesPerSecond <= 0) return;
  TheFacts().targetFrameRate = framesPerSecond;
  TargetFrameRateRequested(framesPerSecond);
}

}  // namespace engine
