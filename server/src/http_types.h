// One HTTP exchange as the server's handlers see it, apart from the wire.
#pragma once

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

}  // namespace zintaro::server
