/*
 * Runs the frame loop and its quit sequence on one static LoopState. Run repeats RunTurn until a
 * quit is requested; a turn polls input, runs the steps that are due and draws if there is reason
 * to. A step puts the BeforeStep and AfterStep systems around the scene's own work. Systems are
 * called through Guarded, so an exception in one is logged and the next still runs.
 */
#include "engine/app/application.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_core.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

struct SystemEntry {
  int id;
  int order;
  std::string name;
  Application::System fn;
};

// Indexed by Phase, so the names must stand in the order of the enum; their count also sizes the
// array of system lists.
constexpr const char* kPhaseNames[] = {"Input", "BeforeStep", "Between", "AfterStep", "Draw", "Present"};
constexpr std::size_t kPhaseCount = std::size(kPhaseNames);

struct LoopState {
  std::array<std::vector<SystemEntry>, kPhaseCount> systems;
  int nextId = 1;
  bool headless = false;
  bool pictureRequested = false;
  bool quitRequested = false;
  bool quitting = false;
  int exitCode = 0;
  int holds = 0;
  bool clockStarted = false;
  Clock::time_point lastTurn;
  Clock::duration owed{0};  // real time not yet stepped
};

// Built on first use, so code that runs during static initialization can already add systems.
LoopState& L() {
  static LoopState state;
  return state;
}

const auto kStepDuration =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::kStep));

void Guarded(const std::string& place, const std::function<void()>& fn) {
  detail::CallbackScope scope;
  try {
    fn();
  } catch (const std::exception& e) {
    LogException(place, e);
  } catch (...) {
    LogFormat(LogLevel::Error, "{}: an exception that is not a std::exception", place);
  }
}

// Steps that real time asks of a visible run now; the remainder is owed to the next turn.
int StepsDue(Clock::duration& untilNext) {
  auto& l = L();
  const auto now = Clock::now();
  if (!l.clockStarted) {
    l.clockStarted = true;
    // Backdated by one step, so the first turn finds a step due at once.
    l.lastTurn = now - kStepDuration;
  }
  l.owed += now - l.lastTurn;
  l.lastTurn = now;
  int steps = static_cast<int>(l.owed / kStepDuration);
  // All whole steps are taken off, also those cut below: after 110 ms, 6 steps are due, 4 run, 2
  // are dropped and about 10 ms stay owed.
  l.owed -= steps * kStepDuration;
  if (steps > Application::kMaxStepsPerPicture) steps = Application::kMaxStepsPerPicture;
  untilNext = kStepDuration - l.owed;
  return steps;
}
}  // namespace

ClockHold::ClockHold(std::string reason) : _reason(std::move(reason)) { ++L().holds; }

ClockHold::~ClockHold() { End(); }

// The flag makes the count fall once per hold, although the destructor calls this again after an
// explicit End.
void ClockHold::End() {
  if (!_held) return;
  _held = false;
  --L().holds;
}

int Application::AddSystem(Phase phase, std::string name, System fn, int order) {
  auto& list = L().systems[static_cast<std::size_t>(phase)];
  const int id = L().nextId++;
  // After every entry of a lower or equal order: ties keep the order of adding.
  auto at = std::find_if(list.begin(), list.end(), [order](const SystemEntry& e) { return e.order > order; });
  list.insert(at, SystemEntry{id, order, std::move(name), std::move(fn)});
  return id;
}

void Application::RemoveSystem(int id) {
  for (auto& list : L().systems) std::erase_if(list, [id](const SystemEntry& e) { return e.id == id; });
}

void Application::RunPhase(Phase phase) {
  // A copy: systems may add or remove systems while they run.
  const auto list = L().systems[static_cast<std::size_t>(phase)];
  // A system removed by an earlier one during this pass still runs this time.
  for (const auto& system : list)
    Guarded(fmt::format("{} system '{}'", kPhaseNames[static_cast<std::size_t>(phase)], system.name),
            system.fn);
}

void Application::SetHeadless(bool headless) noexcept { L().headless = headless; }
bool Application::IsHeadless() noexcept { return L().headless; }
void Application::RequestPicture() noexcept { L().pictureRequested = true; }

void Application::RunStep() {
  Time::BeginStep();
  RunPhase(Phase::BeforeStep);
  // Not a callback scope of its own: a load asked for by a hook finishes as that hook returns.
  try {
    // Between is handed over as a callback because its systems belong inside the scene step, not
    // around it.
    SceneManager::Step([] { RunPhase(Phase::Between); });
  } catch (const std::exception& e) {
    LogException("scene step", e);
  }
  RunPhase(Phase::AfterStep);
}

void Application::RunTurn() {
  auto& l = L();
  RunPhase(Phase::Input);
  bool stepped = false;
  if (l.headless) {
    // Holds stop the steps in this branch only; a visible run follows real time and does not look
    // at them.
    stepped = l.holds == 0 && !l.quitRequested;
    if (stepped)
      RunStep();
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // let the sockets catch up
  } else {
    Clock::duration untilNext{};
    const int due = StepsDue(untilNext);
    for (int i = 0; i < due && !l.quitRequested; ++i) RunStep();
    stepped = due > 0;
    // Nothing changed since the last picture: wait for the next step instead of spinning.
    if (!stepped && !l.pictureRequested) std::this_thread::sleep_for(untilNext);
  }
  // The request is cleared before drawing, so one made during Draw counts for the next turn.
  const bool picture = (stepped && !l.headless) || std::exchange(l.pictureRequested, false);
  if (picture) {
    RunPhase(Phase::Draw);
    RunPhase(Phase::Present);
  }
}

int Application::Run() {
  while (!L().quitRequested) RunTurn();
  // The exit code is read after this, so a Quitting handler can still change it through Quit.
  QuitNow();
  return L().exitCode;
}

void Application::Quit(int code) noexcept {
  L().quitRequested = true;
  L().exitCode = code;
}

bool Application::IsQuitRequested() noexcept { return L().quitRequested; }

void Application::QuitNow() {
  auto& l = L();
  if (l.quitting) return;
  // Set before the handlers run, so one that calls QuitNow returns at once.
  l.quitting = true;
  l.quitRequested = true;
  // Guarded apart from the shutdown, so a failing Quitting handler does not keep the scenes from
  // being destroyed.
  Guarded("Application::Quitting", [] { Quitting(); });
  Guarded("SceneManager::Shutdown", [] { SceneManager::Shutdown(); });
}

bool Application::IsQuitting() noexcept { return L().quitting; }

Ref<ClockHold> Application::Hold(std::string reason) { return MakeRef<ClockHold>(std::move(reason)); }

int Application::HoldCount() noexcept { return L().holds; }

void Application::NotifyPause(bool paused) {
  Guarded("AppLifecycle::PauseChanged", [paused] { AppLifecycle::ReportPause(paused); });
}

void Application::NotifyFocus(bool focused) {
  Guarded("AppLifecycle::FocusChanged", [focused] { AppLifecycle::ReportFocus(focused); });
}

void Application::Reset() {
  const int holds = L().holds;  // holds still alive release into the new state harmlessly
  L() = LoopState{};
  // From a count of 0, the release of a live hold would give -1, and a headless run, which steps
  // only at exactly 0, would stand still.
  L().holds = holds;
  Quitting.Clear();
}

}  // namespace engine
