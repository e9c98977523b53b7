// The request handlers over the real pipeline (store, scripts and API in memory), with
// the two steps every handler test takes: a login by device, and a post under a token.
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdint>
#include <string>
#include <utility>

#include "build_paths.h"
#include "game_api.h"
#include "handler_scripts.h"
#include "server_test_support.h"
#include "store.h"

namespace zintaro::server::testing {

class HandlersTest : public ::testing::Test {
 protected:
  HandlersTest()
      : _scripts(zintaro::testing::ServerHandlersDir(), _tables.Path()),
        _api(_store, _scripts, _content.Path(), [] { return std::int64_t{1'700'000'000'000}; }) {}

  /// The answer's code and data.
  std::pair<std::int64_t, boost::json::value> Post(const std::string& path, const std::string& body,
                                                   const std::string& token) {
    HttpRequestIn request{.method = "POST", .target = path, .headers = {}, .body = body};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    auto envelope = boost::json::parse(_api.Handle(request).body);
    return {envelope.at("code").as_int64(), envelope.at("data")};
  }
  /// Logs a device in: its token and uid.
  std::pair<std::string, std::string> Login(const std::string& device, const std::string& language = "en") {
    auto [code, data] = Post("/UserService/login",
                             R"({"deviceId":")" + device + R"(","language":")" + language + R"("})", "");
    EXPECT_EQ(code, 200);
    return {std::string(data.at("token").as_string()), std::string(data.at("uid").as_string())};
  }
  static std::string Quoted(const std::string& text) {
    return boost::json::serialize(boost::json::value(text));
  }

  TempDir _tables, _content;
  Store _store{":memory:"};
  HandlerScripts _scripts;
  GameApi _api;
};

}  // namespace zintaro::server::testing
