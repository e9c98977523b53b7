// One scenario: a Lua script that runs as a coroutine in the game's interpreter,
// resumed once each step of the game while it waits, taps and looks. It fails on
// a Lua error, on an error line in the log it did not announce, or when it runs
// out of time; `Finished` tells when it is over either way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

struct lua_State;

namespace engine {
class LuaState;
}

namespace zintaro::Tools {

class Scenario : public engine::Object {
 public:
  /// `apiSource` is the scenario API's Lua source; `source` the scenario's own text.
  Scenario(engine::Ref<engine::LuaState> lua, std::string name, std::string source, std::string apiSource);
  ~Scenario() override;

  /// Loads the scenario and runs its first stretch, up to its first wait.
  void Start();
  /// Resumes it after a step of the game.
  void Step();
  /// Fails it from outside (a time-out, the game quitting under it).
  void Fail(std::string reason);
  /// A line of the log: kept for `drive.logged`; an error fails the scenario unless it announced one like it.
  void OnLogLine(engine::LogLevel level, std::string_view text);

  /// Where screenshots with a relative name go (the current folder by default).
  static std::filesystem::path& ScreenshotFolder() {
    static std::filesystem::path folder = ".";
    return folder;
  }

  /// Takes the server the driver started down (false) or brings it back (true); false
  /// with the reason when it cannot. Empty when the scenario plays against a server
  /// named from outside.
  static std::function<bool(bool up, std::string& why)>& ServerSwitch() {
    static std::function<bool(bool, std::string&)> serverSwitch;
    return serverSwitch;
  }

  /// Moves the time of day `ms` milliseconds ahead, on the game's clock and on the clock
  /// of the server the driver started (which comes back on its port and store to take
  /// it); false with the reason when it cannot. Empty when the scenario plays against a
  /// server named from outside or on the real clock.
  static std::function<bool(std::int64_t ms, std::string& why)>& ClockShift() {
    static std::function<bool(std::int64_t, std::string&)> clockShift;
    return clockShift;
  }

  /// How many times the game was started again under this scenario before this start.
  static int& Restarts() {
    static int restarts = 0;
    return restarts;
  }
  /// Most restarts a scenario may ask for: one that asks for more restarts for ever.
  static constexpr int kMostRestarts = 8;

  bool Finished() const noexcept { return _finished; }
  /// Whether the scenario ended this start by asking for the game to start again.
  bool RestartAsked() const noexcept { return _restartAsked; }
  bool Failed() const noexcept { return !_failure.empty(); }
  const std::string& Failure() const noexcept { return _failure; }
  const std::string& Name() const noexcept { return _name; }
  /// The main thread's CPU milliseconds spent running the scenario's own code so far.
  double OwnCpuMs() const noexcept { return _ownCpuMs; }
  /// The seconds the scenario said it may run for in all, in place of the run's time-out; 0 until it says.
  double TimeLimit() const noexcept { return _timeLimit; }

 private:
  void Resume(int argCount);
  static int ExpectError(lua_State* L);
  static int AllowErrors(lua_State* L);
  static int AllowedErrorCount(lua_State* L);
  static int Logged(lua_State* L);
  static int CountErrors(lua_State* L);
  static int ErrorCount(lua_State* L);
  static int SetTimeLimit(lua_State* L);
  static int RestartGame(lua_State* L);
  static constexpr size_t kMaxLines = 100000;
  static constexpr std::int64_t kShownErrors = 20;  // a runaway log stops being kept, not counted

  engine::Ref<engine::LuaState> _lua;
  std::string _name, _source, _apiSource;
  lua_State* _thread = nullptr;
  int _threadRef = 0;
  std::int64_t _lastFrame = -1;  // the step it last ran in
  double _ownCpuMs = 0;
  bool _finished = false;
  bool _restartAsked = false;
  std::string _failure;
  std::vector<std::string> _lines;
  std::vector<std::string> _expectedErrors;  // plain substrings, each allowing one line
  std::vector<std::string> _allowedErrors;   // plain substrings, allowing any number of lines
  std::int64_t _allowedErrorCount = 0;
  bool _countErrors = false;  // unannounced errors are counted, not fatal
  std::int64_t _errorCount = 0;
  double _timeLimit = 0;
};

}  // namespace zintaro::Tools
