// A three-part version number read from a dotted text such as "1.2.3"; the start-up
// check compares the content's version with the program's with it.
#pragma once

#include <string>

namespace OrlamEngine {

struct Version {
  int Major = -1;
  int Minor = -1;
  int Build = -1;

  Version() = default;
  /// Empty parts are dropped; exactly three parts are read as decimal numbers (a part
  /// that is not one throws `ArgumentError`), any other count leaves all three -1.
  explicit Version(const std::string& verStr);

  /// "<major = 1,minor = 2,build = 3>"
  std::string ToString() const;
};

}  // namespace OrlamEngine
