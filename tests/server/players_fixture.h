// The handler tests' players over the real pipeline (a store in memory, the handler
// scripts over a folder of tables, the game's API on the test's clock): a login by
// device with its cups and coins, posts under a player's token, and direct edits and
// reads of an account.
#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "build_paths.h"
#include "game_api.h"
#include "handler_scripts.h"
#include "server_test_support.h"
#include "store.h"

namespace zintaro::server::testing {

class PlayersTest : public ::testing::Test {
 protected:
  PlayersTest(const std::filesystem::path& tables, GameApi::Clock clock)
      : _scripts(zintaro::testing::ServerHandlersDir(), tables),
        _api(_store, _scripts, _content.Path(), std::move(clock)) {}

  struct Player {
    std::string token, uid;
  };
  /// The answer's code and data; every post is a new command ("Cmd-Seq").
  std::pair<std::int64_t, boost::json::value> Post(const Player& who, const std::string& path,
                                                   const std::string& body = "{}") {
    HttpRequestIn request{.method = "POST", .target = path, .headers = {}, .body = body};
    if (!who.token.empty()) request.headers.emplace_back("Authorization", "Bearer " + who.token);
    request.headers.emplace_back("Cmd-Seq", std::to_string(++_seq));
    auto envelope = boost::json::parse(_api.Handle(request).body);
    return {envelope.at("code").as_int64(), envelope.at("data")};
  }
  std::int64_t Code(const Player& who, const std::string& path, const std::string& body = "{}") {
    return Post(who, path, body).first;
  }
  /// A new player by its device, with `cups` (best cups too) and `coins`.
  Player Login(const std::string& device, std::int64_t cups, std::int64_t coins) {
    auto [code, data] = Post({}, "/UserService/login", R"({"deviceId":")" + device + R"("})");
    EXPECT_EQ(code, 200);
    Player player{std::string(data.at("token").as_string()), std::string(data.at("uid").as_string())};
    Edit(player, [&](boost::json::object& doc) {
      doc["cup"] = cups;
      doc["maxCup"] = cups;
      doc["coin"] = coins;
    });
    return player;
  }
  template <class F>
  void Edit(const Player& player, F change) {
    auto account = *_store.FindAccount(player.uid);
    auto doc = boost::json::parse(account.doc).as_object();
    change(doc);
    account.doc = boost::json::serialize(doc);
    _store.SaveAccount(account);
  }
  boost::json::object Doc(const Player& player) {
    return boost::json::parse(_store.FindAccount(player.uid)->doc).as_object();
  }

  TempDir _content;
  Store _store{":memory:"};
  HandlerScripts _scripts;
  GameApi _api;
  int _seq = 0;
};

}  // namespace zintaro::server::testing
