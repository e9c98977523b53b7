// The request handlers over the real pipeline (store, scripts and API in memory), with
// the two steps every handler test takes: a login by device, and a post under a token;
// and the same pipeline on a clock the test moves, for one player.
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

/// The pipeline on a clock the test moves (`now`), with one player logged in by `device`
/// at `startMs`: every post goes under its token as a new command ("Cmd-Seq") and gives
/// the whole envelope.
class OnePlayerTest : public ::testing::Test {
 protected:
  explicit OnePlayerTest(const std::string& device, std::int64_t startMs = 1'767'225'600'000)
      : _scripts(zintaro::testing::ServerHandlersDir(), _tables.Path()),
        now(startMs),
        _api(_store, _scripts, _content.Path(), [this] { return now; }) {
    _scripts.Seed(7);
    HttpRequestIn login{.method = "POST",
                        .target = "/UserService/login",
                        .headers = {},
                        .body = R"({"deviceId":")" + device + "\"}"};
    token = std::string(boost::json::parse(_api.Handle(login).body).at("data").at("token").as_string());
  }

  boost::json::value Post(const std::string& path, const std::string& body = "{}") {
    HttpRequestIn request{.method = "POST", .target = path, .headers = {}, .body = body};
    request.headers.emplace_back("Authorization", "Bearer " + token);
    request.headers.emplace_back("Cmd-Seq", std::to_string(++_seq));
    return boost::json::parse(_api.Handle(request).body);
  }
  static std::int64_t Code(const boost::json::value& envelope) { return envelope.at("code").as_int64(); }
  static const boost::json::object& Data(const boost::json::value& envelope) {
    return envelope.at("data").as_object();
  }
  /// One robot battle with hero 101 and the two free perks, settled at these scores:
  /// the settlement's envelope.
  boost::json::value SettledBattle(int myScore, int oppositeScore) {
    Post("/MatchService/applyMatch", R"({"cardId":101,"itemList":[201,202]})");
    auto start = Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})");
    const std::string room(start.at("data").at("roomNo").as_string());
    return Post("/BattleService/getMatchSettleInfo",
                R"({"myScore":)" + std::to_string(myScore) + R"(,"oppositeScore":)" +
                    std::to_string(oppositeScore) + R"(,"concedeStatus":false,"roomNo":")" + room + "\"}");
  }

  TempDir _tables, _content;
  Store _store{":memory:"};
  HandlerScripts _scripts;
  std::int64_t now;
  GameApi _api;
  std::string token;
  int _seq = 0;
};

}  // namespace zintaro::server::testing
