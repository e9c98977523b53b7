// The request handlers: one Lua file a service under the handlers folder, each
// returning a table of functions named after the methods. A handler reads the
// request body and the game's tables, changes the account document in place and
// returns the answer's data, or nil, an error code and a message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zintaro::server {

class ScriptLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct HandlerCall {
  std::string service;
  std::string method;
  std::string bodyJson = "{}";  // a JSON object
  std::string uid;
  bool isNewAccount = false;
  std::int64_t nowMs = 0;
};

struct HandlerAnswer {
  int code = 200;
  std::string dataJson = "null";
  std::string message;  // for a failure: why, in the server's words
};

class HandlerScripts {
 public:
  /// Loads every service file of `scriptsDir` and every JSON table of `tablesDir`
  /// (which may be missing). Throws `ScriptLoadError` for a script that does not load.
  HandlerScripts(const std::filesystem::path& scriptsDir, const std::filesystem::path& tablesDir);
  ~HandlerScripts();
  HandlerScripts(const HandlerScripts&) = delete;
  HandlerScripts& operator=(const HandlerScripts&) = delete;

  bool Has(std::string_view service, std::string_view method) const;
  /// Runs one handler; `accountDoc` (JSON) takes its changes only when it succeeds.
  /// A script error is answered with code 500 and leaves the document as it was.
  HandlerAnswer Run(const HandlerCall& call, std::string& accountDoc);
  /// Every account as (uid, JSON document), for the handlers that show players to one
  /// another (leaderboards, teams); scripts read it through `players()`, and what they
  /// change there is not kept.
  using PlayerSource = std::function<std::vector<std::pair<std::string, std::string>>()>;
  void SetPlayerSource(PlayerSource source);
  /// Fixes the draws of `random` (tests).
  void Seed(std::uint64_t seed);
  /// Makes every battle settlement win and lose no cups (measurements that compare the
  /// same home page after many battles).
  void HoldCups();
  /// Gives the handlers the operator's rewards to leave on every account: `entriesJson`
  /// is a JSON list of entries (`rid`, `title`, `claimType`, `rewardList`, and an optional
  /// `startTime` and `endTime` in milliseconds). Throws `ScriptLoadError`, saying why,
  /// for a list that is not JSON or holds a bad entry; then none of it is taken.
  void LeaveRewards(std::string_view entriesJson);

 private:
  struct Lua;
  std::unique_ptr<Lua> _lua;
};

}  // namespace zintaro::server
