// Links that open the application: the one it was launched with, and those that
// activate it while it runs. A desktop has no link handler of its own, so the
// launch link and later activations are handed in (by a tool or a scenario).
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace engine {

class DeepLink {
 public:
  /// The link the application was launched with; none for a plain start.
  static std::optional<std::string> LaunchUrl() { return _launchUrl; }
  static void SetLaunchUrl(std::optional<std::string> url) { _launchUrl = std::move(url); }
  /// Raised with each link that activates the running application.
  static inline Event<void(std::string url)> Activated;
  /// Delivers an activation by `url`.
  static void Activate(const std::string& url) { Activated(url); }

 private:
  static inline std::optional<std::string> _launchUrl;
};

}  // namespace engine
