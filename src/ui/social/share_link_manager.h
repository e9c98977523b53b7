// Shares a link with its description: the text always goes to the clipboard, then to
// the social network's app when it is installed (a script supplies that sharing) or
// to the system share sheet otherwise. Also escapes and parses addresses for scripts.
#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace Pelorin::Match3::Managers {

class ShareLinkManager : public ::Pelorin::Tools::Singleton<ShareLinkManager> {
 public:
  using Action = std::function<void()>;

  /// The social network app's package name.
  static inline const std::string FacebookPackage = "com.facebook.katana";

  static engine::Ref<ShareLinkManager> Instance() { return Singleton::Instance(); }

  void ShareLink(const std::string& url, const std::string& title, const std::string& des, Action onComplete);
  /// Sharing through the social network's app: a script's patch; nothing without one.
  void ShareToFB(const std::string& url, const std::string& title, const std::string& des, Action onComplete);
  /// Hands the text to the share sheet and calls `onComplete` at once, whatever the player picks.
  void ShareToMoreApp(const std::string& url, const std::string& des, Action onComplete);
  /// The address in its checked form ("scheme://host:port/target"); empty for text that
  /// is not an absolute address.
  std::string GetURL(const std::string& url);
  /// Percent-escapes every byte but letters, digits and "-._~".
  std::string EscapeURL(const std::string& str);
  /// Undoes percent escapes (and "+" for a space); a broken escape stays as it is.
  std::string UnEscapeURL(const std::string& str);
};

}  // namespace Pelorin::Match3::Managers
