/*
 * Keeps one process-wide path, empty until the setter replaces it; the getter returns a reference
 * to it.
 */
#include "engine/net/net_settings.h"

namespace engine {

namespace {
std::filesystem::path& CaFile() {
  static std::filesystem::path file;
  return file;
}
}  // namespace

void NetSettings::SetExtraCaFile(const std::filesystem::path& pemFile) { CaFile() = pemFile; }
const std::filesystem::path& NetSettings::ExtraCaFile() { return CaFile(); }

}  // namespace engine
