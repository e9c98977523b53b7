// The user's language and region from the system's locale settings, for analytics
// and for picking a server cluster.
#pragma once

#include <string>

namespace engine {

class LocaleInfo {
 public:
  /// Two upper-case letters ("DE"); "US" when the locale names no region.
  static std::string RegionCode();
  /// Two or three lower-case letters ("de"); "en" when the locale names none.
  static std::string LanguageCode();
  /// Parses a locale name such as "pt_BR.UTF-8@euro" (exposed for tests).
  static std::string RegionOf(const std::string& localeName);
  static std::string LanguageOf(const std::string& localeName);
};

}  // namespace engine
