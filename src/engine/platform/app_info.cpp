/*
 * Keeps two process-wide strings in function-local statics built on first use; the getters return
 * references to them, so a reference taken earlier shows the text of a later set call.
 */
#include "engine/platform/app_info.h"

namespace engine {

namespace {
std::string& VersionText() {
  static std::string text = "1.0.0";
  return text;
}
std::string& IdentifierText() {
  static std::string text = "com.pelorin.zintaro";
  return text;
}
}  // namespace

const std::string& AppInfo::Version() { return VersionText(); }
void AppInfo::SetVersion(std::string_view version) { VersionText() = version; }
const std::string& AppInfo::Identifier() { return IdentifierText(); }
void AppInfo::SetIdentifier(std::string_view identifier) { IdentifierText() = identifier; }

}  // namespace engine
