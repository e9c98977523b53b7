// Opens a web address in the user's browser. Only http and https addresses pass,
// and the address goes to the desktop's opener as one argument, never through a
// shell, so a crafted link cannot run a command or open a local file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  /// True when `url` is an http or https address with a host and no blanks or
  /// control characters.
  static bool IsAllowed(std::string_view url);
  /// Opens an allowed address; false (and a warning) for any other.
  static bool Open(std::string_view url);

  /// Replaces the launcher that receives allowed addresses (tests, headless tools);
  /// an empty function restores the desktop opener.
  using Launcher = std::function<bool(const std::string& url)>;
  static void SetLauncher(Launcher launcher);
};

}  // namespace engine
