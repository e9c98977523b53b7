// Facts about the application itself: its version text and its store identifier,
// as the package would report them. The start-up code may set them from the
// build's configuration; the defaults serve tools and tests.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AppInfo {
 public:
  /// "major.minor.patch".
  static const std::string& Version();
  static void SetVersion(std::string_view version);
  /// The reverse-domain identifier that store pages are addressed by.
  static const std::string& Identifier();
  static void SetIdentifier(std::string_view identifier);
};

}  // namespace engine
