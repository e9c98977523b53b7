/*
 * Supplies the device id on demand: GetDeviceId serves a cached copy, and ReadDeviceId fills it
 * from the id file or, when there is none, writes a new random GUID there. File errors while
 * making the id are logged and end as an empty optional, not as an exception.
 */
#include "platform/analytics/brindle_sdk_environment.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/pl_debug.h"
#include "engine/platform/guid.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace fs = std::filesystem;

namespace {

/// Closes the id file whatever happened before; a failed close is logged apart.
void CloseIdFile(std::ofstream& out) {
  try {
    // The stream has exceptions switched on, so close itself may throw; catching that here lets
    // ReadDeviceId still return its result.
    if (out.is_open()) out.close();
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("BrindleSDKEnvironment.ReadDeviceId().finally->{0}", {e.what()}));
  }
}

}  // namespace

BrindleSDKEnvironment::BrindleSDKEnvironment(std::string workDir, std::string os)
    : WorkDir(std::move(workDir)), OS(std::move(os)) {}

std::optional<std::string> BrindleSDKEnvironment::GetDeviceId() {
  PATCHABLE(GetDeviceId);
  if (!deviceId) deviceId = ReadDeviceId();  // a failure is tried again at the next request
  return deviceId;
}

std::optional<std::string> BrindleSDKEnvironment::ReadDeviceId() {
  PATCHABLE(ReadDeviceId);
  const fs::path dir = fs::path(WorkDir) / "brindlesdk-cs";
  const fs::path path = dir / "deviceid.txt";
  std::error_code error;
  // With the error code, a check that fails counts as "not there" instead of throwing. An existing
  // file is returned byte for byte, without trimming.
  if (fs::exists(path, error)) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::ofstream out;
  // Set before open, so that a failed open, write or flush lands in the catch below.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  std::optional<std::string> id;
  try {
    if (!fs::is_directory(dir, error)) fs::create_directories(dir);
    const std::string fresh = engine::Guid::NewRandom().ToString();
    out.open(path, std::ios::binary | std::ios::trunc);
    out << fresh;
    out.flush();
    // Assigned only after the flush, so an id that could not be written is never handed out.
    id = fresh;
  } catch (const std::exception& e) {
    PLDebug::LogError(PLDebug::FillFormat("BrindleSDKEnvironment.ReadDeviceId()->{0}", {e.what()}));
  }
  CloseIdFile(out);
  return id;
}

}  // namespace Pelorin::Tools
