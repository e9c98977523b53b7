// The environment of the in-house analytics channel: its working folder, the
// platform's name and a stable per-installation device id, kept in the file
// "brindlesdk-cs/deviceid.txt" under the working folder and made on first read.
#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace Pelorin::Tools {

class BrindleSDKEnvironment : public engine::Object {
 public:
  BrindleSDKEnvironment(std::string workDir, std::string os);

  const std::string& GetWorkDir() const { return WorkDir; }
  const std::string& GetOS() const { return OS; }
  std::optional<std::string> GetDeviceId();
  /// Reads the id file, or makes it with a new id; none (logged) when that fails.
  std::optional<std::string> ReadDeviceId();

 private:
  std::string WorkDir;
  std::string OS;
  std::optional<std::string> deviceId;
};

}  // namespace Pelorin::Tools
