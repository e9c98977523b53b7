/*
 * Checks how addresses are split into scheme, host, port and target, which malformed ones are
 * refused, and when an unencrypted scheme is allowed. Both tests run tables of cases and need no
 * network.
 */
#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, PartsAndDefaults) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* target;
  };
  // Scheme and host come out in lower case, a missing port follows the scheme, the fragment is
  // dropped, and a query without a path gets "/" in front.
  const Case cases[] = {
      {"https://Example.com", "https", "example.com", 443, "/"},
      {"http://127.0.0.1:8080/a/b?c=d#frag", "http", "127.0.0.1", 8080, "/a/b?c=d"},
      {"WS://[::1]:9000/ws", "ws", "::1", 9000, "/ws"},
      {"wss://chat.example.com?gid=15&tid=12", "wss", "chat.example.com", 443, "/?gid=15&tid=12"},
  };
  for (const auto& c : cases) {
    auto url = Url::Parse(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
  }
  // Ports 0 and 70000 lie outside 1 to 65535; the last entry would smuggle a line break into the
  // request.
  for (const char* bad :
       {"", "example.com", "ftp://example.com", "file:///etc/passwd", "https://",
        "https://user:pw@example.com/", "https://example.com:0", "https://example.com:70000",
        "https://example.com:", "https://exa mple.com", "http://[::1", "https://a.com/\r\nX: y"})
    EXPECT_FALSE(Url::Parse(bad)) << bad;
}

TEST(Url, PlainSchemesOnlyToTheLocalMachine) {
  const std::pair<const char*, bool> cases[] = {
      {"http://localhost:1/", true},         {"http://127.0.0.1/", true},
      {"http://127.9.9.9/", true},           {"ws://[::1]:5/", true},
      {"https://example.com/", true},        {"wss://example.com/", true},
      {"http://example.com/", false},        {"ws://10.0.0.1/", false},
      {"http://128.0.0.1/", false},          {"http://localhost.evil.com/", false},
      {"http://127.0.0.1.evil.com/", false},
  };
  // An empty refusal means the address is allowed.
  for (const auto& [text, allowed] : cases)
    EXPECT_EQ(PlainTransportRefusal(*Url::Parse(text)).empty(), allowed) << text;
}

}  // namespace
}  // namespace engine
