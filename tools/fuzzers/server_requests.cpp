// The server's request reader on any request: the input is a method line, a path
// line, header lines up to an empty one, then the body. Half the inputs carry a valid
// login's token, so the handlers behind the reader are reached too. Every request is
// answered; none crashes the server.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "game_api.h"
#include "handler_scripts.h"
#include "store.h"

using namespace zintaro::server;

namespace {

struct Server {
  std::filesystem::path dir;
  std::unique_ptr<Store> store;
  std::unique_ptr<HandlerScripts> scripts;
  std::unique_ptr<GameApi> api;
  std::string token;

  Server() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zintaro-fuzz-XXXXXX").string();
    dir = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    store = std::make_unique<Store>(dir / "store.db");
    scripts = std::make_unique<HandlerScripts>(ZIN_SERVER_HANDLERS, ZIN_SERVER_TABLES);
    api = std::make_unique<GameApi>(*store, *scripts, dir, [] { return std::int64_t{1767000000000}; });
    HttpRequestIn login{
        .method = "POST", .target = "/UserService/login", .headers = {}, .body = R"({"deviceId":"fuzz"})"};
    const auto answer = api->Handle(login);
    const auto at = answer.body.find("\"token\":\"");
    if (at != std::string::npos) token = answer.body.substr(at + 9, answer.body.find('"', at + 9) - at - 9);
  }
  ~Server() {
    api.reset();
    scripts.reset();
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

HttpRequestIn RequestOf(const std::string& text, const std::string& token, bool withToken) {
  std::istringstream in(text);
  HttpRequestIn request;
  std::getline(in, request.method);
  std::getline(in, request.target);
  for (std::string line; std::getline(in, line) && !line.empty();) {
    const auto colon = line.find(':');
    request.headers.emplace_back(line.substr(0, colon),
                                 colon == std::string::npos ? "" : line.substr(colon + 1));
  }
  if (withToken) request.headers.emplace_back("Authorization", "Bearer " + token);
  request.body.assign(std::istreambuf_iterator<char>(in), {});
  return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Server server;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  server.api->Handle(RequestOf(text, server.token, data[0] & 1));
  return 0;
}
