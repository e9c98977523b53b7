/*
 * Splits a URL into scheme, host, port and request target, and decides whether an unencrypted
 * connection to it may go ahead. Parsing is strict and gives no value at the first thing it can't
 * accept. Scheme and host are stored in lower case, which the scheme table and the loopback test
 * rely on.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>

#include <cctype>
#include <charconv>

namespace engine {

namespace {
struct SchemeInfo {
  std::string_view name;
  std::uint16_t defaultPort;
};
constexpr SchemeInfo kSchemes[] = {{"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ParsePort(std::string_view text, std::uint16_t& port) {
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number from 1 to 65535; "80a" stops early at the 'a' and is refused.
  if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) return false;
  port = static_cast<std::uint16_t>(value);
  return true;
}
}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  const auto sep = text.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  Url url;
  url.scheme = Lower(text.substr(0, sep));
  const SchemeInfo* info = nullptr;
  for (const auto& s : kSchemes)
    if (s.name == url.scheme) info = &s;
  if (!info) return std::nullopt;

  auto rest = text.substr(sep + 3);
  const auto targetAt = rest.find_first_of("/?#");
  auto authority = rest.substr(0, targetAt);
  if (targetAt != std::string_view::npos) {
    auto target = rest.substr(targetAt);
    target = target.substr(0, target.find('#'));  // a fragment never goes on the wire
    // The target must start with a slash: "?q=1" becomes "/?q=1", and a lone "#top", empty once
    // cut, becomes "/".
    url.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
  }
  // User names and passwords in a URL are refused. An '@' in the path or query is fine, as the
  // authority was cut off before it.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

  std::string_view portText;
  if (authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // The brackets are dropped: "[::1]:8080" gives host "::1" and port 8080.
    url.host = Lower(authority.substr(1, close - 1));
    auto after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      portText = after.substr(1);
      if (portText.empty()) return std::nullopt;
    }
  } else {
    // An IPv6 address without brackets is split at its first colon, so "::1" leaves an empty host
    // and is refused below.
    const auto colon = authority.find(':');
    url.host = Lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
      portText = authority.substr(colon + 1);
      // Refused here because an empty port text later means that none was given.
      if (portText.empty()) return std::nullopt;
    }
  }
  if (url.host.empty()) return std::nullopt;
  url.port = info->defaultPort;
  if (!portText.empty() && !ParsePort(portText, url.port)) return std::nullopt;
  return url;
}

bool Url::IsLoopback() const { return IsLoopbackHost(host); }

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  const std::string text(host);
  in_addr v4{};
  if (::inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return false;
}

// An empty text means the connection is allowed. Adding an "s" names the secure scheme: "http" to
// "https", "ws" to "wss".
std::string PlainTransportRefusal(const Url& url) {
  if (url.IsSecure() || url.IsLoopback()) return {};
  return "refused " + url.scheme + "://" + url.host +
         ": unencrypted connections go only to the local machine; use " + url.scheme + "s://";
}

}  // namespace engine
