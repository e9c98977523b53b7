// Runs the real game headless with a scenario driving it.
//   drive [--data DIR] [--server URL] [--shots DIR] [--draw] [--timeout SECONDS] [--wall-clock]
//         [--clock-offset MS] [--rewards FILE] SCRIPT.lua
//   drive --print-clock-offset
// A driven game is a repeatable one: its clock is the game's steps (the time of day
// starts at a set moment and then advances a step at a time, so a loaded machine
// changes nothing of what the game sees), the general random source starts from a
// fixed seed, and the local server deals a fixed series of battles. The moment is the
// middle of the running week (see HeldClockOffsetMs), on the game's clock and on its
// own local server's alike, so that no run meets a day's, a week's or a season's end,
// whatever the real time; --clock-offset MS starts it MS from the real time instead
// (and the local server's clock runs as far from the real one). A runner that starts
// the server itself asks for the held offset with --print-clock-offset and gives it to
// both; with --server and no offset the game starts at the real time. --wall-clock puts
// the game on the real clock instead, for runs that meet other processes (two clients
// over the battle link): the time of day runs in real time, and game time never runs
// ahead of it, so that two such clients, like two players, share one clock (a rematch
// countdown of ten seconds lasts ten seconds on both). Such a run is bounded by real
// time only, and takes no offset.
// The game reads its data folder through XDG_DATA_HOME, so --data sets that for
// this process (a fresh temporary folder when absent); --shots is where screenshots
// with a relative name go (the current folder when absent); --server is the game
// server's base address (when absent, a local server on a fresh store of its own). The local
// server leaves the rewards of --rewards FILE on the player's account (the server's --rewards),
// or those of SCRIPT.rewards.json beside a scenario that has one; other runs meet none.
// Scenarios that take screenshots, or --draw, get real drawing offscreen; the rest the null display.
// A scenario that restarts the game (drive.restartGame) has it quit as a player quits it, and
// the driver then replaces its own image with a fresh one (the same process, so a new start
// of the game as on a device) that goes on with the same data folder, server and clock, and
// runs the scenario again from its top; --restart N, --game-clock MS and --own-server LINE
// carry these over and are the driver's own.
// Exit status: 0 when the scenario ran to its end, 1 when it failed, 2 on bad use.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/render/display.h"
#include "engine/render/render_device.h"
#include "frame_meter.h"
#include "local_server.h"
#include "platform/game_start.h"
#include "scenario.h"
#include "script_host/first_scene.h"

namespace {

using namespace engine;
using Pelorin::Match3::Controllers::FirstScene;
using zintaro::GameStart;
using zintaro::Tools::FrameMeter;
using zintaro::Tools::LocalServer;
using zintaro::Tools::Scenario;

struct Options {
  std::string script;
  std::string data;
  std::string server;
  bool draw = false;
  bool wallClock = false;
  std::optional<std::int64_t> clockOffsetMs;
  std::string rewards;
  double timeout = 600;  // seconds, of game time and of wall time alike: a battle of timed-out turns fits
  // Carried over a restart of the game: the restarts before this start, the game's time of
  // day where the last start left it, and the local server that last start played against.
  int restarts = 0;
  std::optional<std::int64_t> gameClockMs;
  std::string ownServer;
};

/// The general source's seed in a driven run.
constexpr std::uint64_t kRandomSeed = 1;

int Usage(std::string_view why) {
  std::fprintf(stderr,
               "drive: %.*s\nusage: drive [--data DIR] [--server URL] [--shots DIR] [--draw] [--timeout "
               "SECONDS] [--wall-clock] [--clock-offset MS] [--rewards FILE] SCRIPT.lua\n"
               "       drive --print-clock-offset\n",
               static_cast<int>(why.size()), why.data());
  return 2;
}

/// How far from the real clock a driven run holds its clock: to the middle of the running
/// week, mid-afternoon UTC. The game's weeks (its weekly events and its four-week seasons)
/// run from Thursday 00:00 UTC, as 1970-01-01 did, so Sunday 15:00 is over 3 days from a
/// week's or a season's start and end, 9 hours from the day's end and 3 from the edges of
/// the tournament's six-hour windows: far more than any scenario lasts.
std::int64_t HeldClockOffsetMs(std::int64_t realMs) {
  constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour, kWeek = 7 * kDay;
  const std::int64_t weekStart = realMs - realMs % kWeek;
  return weekStart + 3 * kDay + 15 * kHour - realMs;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

/// The data folder for this run: the one asked for, or a fresh temporary one.
bool ChooseDataFolder(const Options& options) {
  std::filesystem::path dir = options.data;
  if (dir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zintaro-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    dir = pattern;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  return !error && setenv("XDG_DATA_HOME", std::filesystem::absolute(dir).c_str(), 1) == 0;
}

/// One turn of the loop. While the frame meter is on, each turn builds a picture, and
/// a turn that stepped is a sample: its main-thread CPU time less the scenario's own.
void RunTurn(const Scenario& scenario) {
  auto& meter = FrameMeter::Instance();
  if (!meter.IsOn()) return Application::RunTurn();
  Application::RequestPicture();
  const std::int64_t frame = Time::FrameCount();
  const double start = FrameMeter::ThreadCpuMs();
  const double scenarioStart = scenario.OwnCpuMs();
  Application::RunTurn();
  const double spent = FrameMeter::ThreadCpuMs() - start - (scenario.OwnCpuMs() - scenarioStart);
  // The turn in which the scenario stopped the meter is not one of the frames it asked about.
  auto* null = dynamic_cast<NullDevice*>(&Display::Device());
  if (meter.IsOn() && Time::FrameCount() != frame) {
    std::vector<std::string> textures;
    if (null)
      for (const auto& call : null->calls) textures.push_back(call.textureName);
    meter.Add(spent, Display::GetBatcher().FrameStats().drawCalls, std::move(textures));
  }
  // The null display keeps every call it was handed, for tests to read: a picture a step
  // would pile them up for ever.
  if (null) null->calls.clear();
}

/// Keeps a headless game's time from running ahead of real time, as on a player's
/// device. A game that falls behind (a held clock, a loaded machine) catches up a few
/// steps at most and lets the rest go, as a visible run does, so that it never races
/// through seconds of its own to make up for them.
class RealTimePace {
 public:
  using Clock = std::chrono::steady_clock;

  /// Sleeps until the next step is due.
  void AwaitStep() {
    const auto now = Clock::now();
    _due = std::max(_due, now - kMostBehind);
    if (_due > now) std::this_thread::sleep_until(_due);
  }
  void Stepped() { _due += kStep; }

 private:
  static constexpr auto kStep =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::kStep));
  static constexpr auto kMostBehind = kStep * Application::kMaxStepsPerPicture;
  Clock::time_point _due = Clock::now();
};

/// Runs the loop until the scenario is over; fails it on a time-out or an early quit.
/// With `realTime` the game keeps to the real clock and only real time bounds the run;
/// otherwise it steps as fast as it may, and game time bounds it too. A scenario that
/// names its own limit (a long one) is held to that instead of `timeout`.
void RunUntilOver(Scenario& scenario, double timeout, bool realTime) {
  const auto startedAt = std::chrono::steady_clock::now();
  const std::int64_t firstFrame = Time::FrameCount();
  RealTimePace pace;
  while (!scenario.Finished()) {
    if (scenario.TimeLimit() > 0) timeout = scenario.TimeLimit();
    const auto deadline = startedAt + std::chrono::duration<double>(timeout);
    const std::int64_t lastFrame = firstFrame + Time::StepsFor(timeout);
    if (Application::IsQuitRequested())
      scenario.Fail("the game quit before the scenario ended");
    else if (!realTime && Time::FrameCount() > lastFrame)
      scenario.Fail(fmt::format("timed out after {} s of game time", timeout));
    else if (std::chrono::steady_clock::now() > deadline)
      scenario.Fail(fmt::format("timed out after {} s of real time (held by {} clock holds)", timeout,
                                Application::HoldCount()));
    else if (!realTime)
      RunTurn(scenario);
    else {
      pace.AwaitStep();
      const std::int64_t frame = Time::FrameCount();
      RunTurn(scenario);
      if (Time::FrameCount() != frame) pace.Stepped();
    }
  }
}

bool ParseMs(std::string_view text, std::int64_t& ms) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
  return error == std::errc() && end == text.data() + text.size();
}

/// Replaces this program's image with a fresh driver that starts the game again and runs
/// the scenario from its top, on what this start leaves it: the data folder, the server and
/// the time of day. Returns only when that fails.
void StartAgain(const Options& options, LocalServer& server) {
  std::vector<std::string> args = {"zin_drive",
                                   "--data",
                                   std::getenv("XDG_DATA_HOME"),
                                   "--shots",
                                   Scenario::ScreenshotFolder().string(),
                                   "--timeout",
                                   fmt::format("{}", options.timeout),
                                   "--restart",
                                   std::to_string(options.restarts + 1)};
  if (options.draw) args.emplace_back("--draw");
  if (options.wallClock)
    args.emplace_back("--wall-clock");
  else
    args.insert(args.end(), {"--game-clock", std::to_string(Time::NowMs())});
  std::string handedOver;
  if (!options.server.empty())
    args.insert(args.end(), {"--server", options.server});
  else
    args.insert(args.end(), {"--own-server", handedOver = server.HandOver()});
  if (!options.rewards.empty()) args.insert(args.end(), {"--rewards", options.rewards});
  args.push_back(options.script);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // What a normal exit does besides: the preferences set since their last save are written.
  Preferences::SaveIfChanged();
  std::printf("drive: the game starts again (restart %d)\n", options.restarts + 1);
  std::fflush(nullptr);
  execv("/proc/self/exe", argv.data());
  if (!handedOver.empty()) server.TakeOver(handedOver);  // still this one's to stop
}

int Drive(const Options& options) {
  std::string source, api;
  if (!ReadFile(options.script, source)) return Usage("cannot read " + options.script);
  if (!ReadFile(ZIN_DRIVE_API, api)) return Usage("cannot read the scenario API at " ZIN_DRIVE_API);
  if (!ChooseDataFolder(options)) return Usage("cannot make the data folder");
  // The server named by --server keeps its own clock; the local one runs with the game's.
  const std::int64_t offset = options.clockOffsetMs.value_or(
      options.server.empty() && !options.wallClock ? HeldClockOffsetMs(Time::NowMs()) : 0);
  LocalServer server(offset);
  if (!options.rewards.empty()) server.LeaveRewards(std::filesystem::absolute(options.rewards));
  if (!options.server.empty())
    FirstScene::ServerUri = options.server;
  else if (!options.ownServer.empty() ? server.TakeOver(options.ownServer) : server.Start())
    FirstScene::ServerUri = server.Url();
  else
    return Usage(server.Failure());
  if (options.server.empty())
    Scenario::ServerSwitch() = [&server](bool up, std::string& why) {
      if (!up) {
        server.GoDown();
        return true;
      }
      if (server.ComeBack()) return true;
      why = server.Failure();
      return false;
    };

  if (!options.wallClock) Time::SetWallClockMs(options.gameClockMs.value_or(Time::NowMs() + offset));
  Scenario::Restarts() = options.restarts;
  if (options.server.empty() && !options.wallClock)
    Scenario::ClockShift() = [&server](std::int64_t ms, std::string& why) {
      if (!server.ShiftClock(ms)) return why = server.Failure(), false;
      Time::SetWallClockMs(Time::NowMs() + ms);
      return true;
    };
  Random::InitState(kRandomSeed);
  const bool draw = options.draw || source.find("drive.screenshot") != std::string::npos;
  auto scenario = MakeRef<Scenario>(GameStart::Lua(), options.script, source, api);
  int sink =
      AddLogSink([scenario](LogLevel level, std::string_view line) { scenario->OnLogLine(level, line); });
  Application::AddSystem(Phase::AfterStep, "scenario", [scenario] { scenario->Step(); }, 100);
  GameStart::Ready.Add([scenario] { scenario->Start(); });

  if (!GameStart::Open(draw ? DisplayMode::Offscreen : DisplayMode::Null))
    scenario->Fail("the game did not start");
  else
    RunUntilOver(*scenario, options.timeout, options.wallClock);
  GameStart::Close();
  Scenario::ServerSwitch() = nullptr;  // the server goes with this frame
  Scenario::ClockShift() = nullptr;
  RemoveLogSink(sink);

  if (scenario->RestartAsked() && !scenario->Failed()) {
    StartAgain(options, server);
    scenario->Fail(fmt::format("the game could not start again: {}", std::strerror(errno)));
  }
  std::fflush(stdout);  // the game's log goes there; the verdict comes after it
  if (scenario->Failed()) {
    std::fprintf(stderr, "FAILED %s: %s\n", options.script.c_str(), scenario->Failure().c_str());
    return 1;
  }
  std::fprintf(stderr, "passed %s (%.1f s of game time)\n", options.script.c_str(),
               Time::UnscaledTimeSinceStart());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--data" && hasValue)
      options.data = argv[++i];
    else if (arg == "--server" && hasValue)
      options.server = argv[++i];
    else if (arg == "--timeout" && hasValue)
      options.timeout = std::atof(argv[++i]);
    else if (arg == "--shots" && hasValue)
      Scenario::ScreenshotFolder() = argv[++i];
    else if (arg == "--draw")
      options.draw = true;
    else if (arg == "--wall-clock")
      options.wallClock = true;
    else if (arg == "--clock-offset" && hasValue) {
      const std::string_view text = argv[++i];
      std::int64_t offset = 0;
      if (!ParseMs(text, offset)) return Usage(fmt::format("not a clock offset in milliseconds: {}", text));
      options.clockOffsetMs = offset;
    } else if (arg == "--game-clock" && hasValue) {
      const std::string_view text = argv[++i];
      std::int64_t at = 0;
      if (!ParseMs(text, at)) return Usage(fmt::format("not a time in milliseconds: {}", text));
      options.gameClockMs = at;
    } else if (arg == "--restart" && hasValue)
      options.restarts = std::atoi(argv[++i]);
    else if (arg == "--own-server" && hasValue)
      options.ownServer = argv[++i];
    else if (arg == "--rewards" && hasValue)
      options.rewards = argv[++i];
    else if (arg == "--print-clock-offset") {
      std::printf("%lld\n", static_cast<long long>(HeldClockOffsetMs(Time::NowMs())));
      return 0;
    } else if (arg.starts_with("--"))
      return Usage(fmt::format("unknown option {}", arg));
    else if (options.script.empty())
      options.script = arg;
    else
      return Usage("one scenario at a time");
  }
  if (options.script.empty()) return Usage("no scenario given");
  if (!(options.timeout > 0)) return Usage("the time-out must be a positive number of seconds");
  if (options.wallClock && options.clockOffsetMs)
    return Usage("--wall-clock runs on the real time, with no offset");
  if (!options.rewards.empty() && !options.server.empty())
    return Usage("--rewards is for the local server, not one named by --server");
  if (const auto beside = std::filesystem::path(options.script).replace_extension(".rewards.json");
      options.rewards.empty() && options.server.empty() && std::filesystem::exists(beside))
    options.rewards = beside.string();
  return Drive(options);
}
