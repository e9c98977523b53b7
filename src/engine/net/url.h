// The parts of a network address that the clients check before they connect:
// scheme, host, port and target. Plain (unencrypted) schemes are allowed only to
// the local machine; everything that leaves it goes over verified TLS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  std::string scheme;        // lower-case: "http", "https", "ws", "wss"
  std::string host;          // without the brackets of an IPv6 literal
  std::uint16_t port = 0;    // the scheme's default when the address names none
  std::string target = "/";  // path and query

  /// Empty for anything that is not scheme://host[:port][/target] with a known scheme,
  /// user information, blanks or control characters.
  static std::optional<Url> Parse(std::string_view text);
  bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
  bool IsLoopback() const;
};

/// "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

/// The reason `url` may not be fetched with its scheme, or empty when it may: a
/// plain scheme to a host other than the local machine is refused.
std::string PlainTransportRefusal(const Url& url);

}  // namespace engine
