/*
 * Sends a link out of the game and converts addresses for scripts. `ShareLink` is the entry point:
 * it fills the clipboard, then takes one of two routes, depending on whether the social app is
 * installed. The address helpers keep no state.
 */
#include "ui/social/share_link_manager.h"

#include <fmt/format.h>

#include "core/lurvik_tools.h"
#include "engine/net/url.h"
#include "engine/script/patch.h"
#include "platform/android_bridge.h"

namespace Pelorin::Match3::Managers {

namespace {

std::string ShareText(const std::string& url, const std::string& des) { return url + "\n" + des; }

// Plain ASCII ranges, so the result does not depend on the locale. Bytes from 0x80 up, as in UTF-8
// letters, are refused and get escaped.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Gives 0 to 15, or -1 for anything that is not a hex digit; `UnEscapeURL` relies on that -1.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ShareLinkManager::ShareLink(const std::string& url, const std::string& title, const std::string& des,
                                 Action onComplete) {
  PATCHABLE(ShareLink, url, title, des, onComplete);
  ::Pelorin::Tools::LurvikTools::Instance()->CopyString2Clipboard(ShareText(url, des));
  // The clipboard is filled before this choice, so the text can be pasted whichever route follows.
  if (::Pelorin::Tools::AndroidBridge::Instance()->IsAppInstalled(FacebookPackage))
    return ShareToFB(url, title, des, std::move(onComplete));
  ShareToMoreApp(url, des, std::move(onComplete));
}

void ShareLinkManager::ShareToFB(const std::string& url, const std::string& title, const std::string& des,
                                 Action onComplete) {
  PATCHABLE(ShareToFB, url, title, des, onComplete);
}

void ShareLinkManager::ShareToMoreApp(const std::string& url, const std::string& des, Action onComplete) {
  PATCHABLE(ShareToMoreApp, url, des, onComplete);
  ::Pelorin::Tools::AndroidBridge::Instance()->ShareTextToMoreApp(ShareText(url, des));
  if (onComplete) onComplete();
}

std::string ShareLinkManager::GetURL(const std::string& url) {
  PATCHABLE(GetURL, url);
  const auto parsed = engine::Url::Parse(url);
  if (!parsed) return {};
  // Only an IPv6 host contains a colon, and it needs brackets to keep it apart from the port: host
  // "::1" with port 8080 becomes "[::1]:8080".
  const bool ipv6 = parsed->host.find(':') != std::string::npos;
  return fmt::format("{}://{}{}{}:{}{}", parsed->scheme, ipv6 ? "[" : "", parsed->host, ipv6 ? "]" : "",
                     parsed->port, parsed->target);
}

std::string ShareLinkManager::EscapeURL(const std::string& str) {
  PATCHABLE(EscapeURL, str);
  std::string escaped;
  escaped.reserve(str.size());
  // Works byte by byte, so a space becomes "%20" and the two UTF-8 bytes of "é" become "%C3%A9".
  // The unsigned type keeps high bytes from turning negative.
  for (const unsigned char c : str) {
    if (Unreserved(c))
      escaped.push_back(static_cast<char>(c));
    else
      escaped += fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string ShareLinkManager::UnEscapeURL(const std::string& str) {
  PATCHABLE(UnEscapeURL, str);
  std::string plain;
  plain.reserve(str.size());
  for (std::size_t i = 0; i < str.size(); ++i) {
    const char c = str[i];
    // Both digits must lie inside the text before either is read. Example: "%41+%4" gives "A %4",
    // since the last escape is cut short and is copied as it stands.
    const int high = c == '%' && i + 2 < str.size() ? HexValue(str[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(str[i + 2]) : -1;
    if (low >= 0) {
      plain.push_back(static_cast<char>(high * 16 + low));
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      plain.push_back(c == '+' ? ' ' : c);
    }
  }
  return plain;
}

}  // namespace Pelorin::Match3::Managers
