// Settings shared by the network clients. Certificates are always verified against
// the system's authorities; a deployment with its own authority (a test server, a
// private staging host) adds it here rather than switching verification off.
#pragma once

#include <filesystem>

#include "engine/core/script_marks.h"

namespace engine {

class NetSettings {
 public:
  /// A PEM file of further trusted authorities; empty for the system's alone.
  ZIN_HIDDEN static void SetExtraCaFile(const std::filesystem::path& pemFile);
  ZIN_HIDDEN static const std::filesystem::path& ExtraCaFile();
};

}  // namespace engine
