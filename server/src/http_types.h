// One HTTP exchange as the server's handlers see it, apart from the wire.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zintaro::server {

struct HttpRequestIn {
  std::string method;  // "GET", "POST", ...
  std::string target;  // path and query, as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  /// The first header of that name, compared without case; empty when absent.
  std::string Header(std::string_view name) const;
};

struct HttpResponseOut {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

using HttpHandler = std::function<HttpResponseOut(const HttpRequestIn&)>;

/// WebSocket links, for the paths that take them: each link is a number for as long
/// as it is open. Binary messages unless `isText` says otherwise; every call comes on
/// the listener's thread.
struct LinkHandlers {
  /// Whether an upgrade to this target is taken; false refuses it with 403.
  std::function<bool(std::uint64_t link, const HttpRequestIn& request)> open;
  std::function<void(std::uint64_t link, std::string message)> received;
  std::function<void(std::uint64_t link)> closed;
  /// Whether a link just taken by `open` sends text messages (the chat) rather than binary ones.
  std::function<bool(std::uint64_t link)> isText;
  /// Runs every `tickMs` on the listener's thread.
  std::function<void()> tick;
  int tickMs = 200;
};

/// What a handler may do to a link: send one message, or close it.
struct LinkActions {
  std::function<void(std::uint64_t link, std::string message)> send;
  std::function<void(std::uint64_t link)> close;
};

}  // namespace zintaro::server
