// The frame loop. The game advances in fixed steps of 1/60 s; a visible run draws
// a picture each turn of the loop and runs as many steps as real time asks (several
// when drawing is slow), a headless run steps as fast as it can, except while
// something holds the clock (a network request in flight, so steps never outrun
// real sockets). Engine modules plug in by phase; every callback is guarded, so a
// failing one is logged with its place and the loop goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

/// Where a system runs. Input runs every turn of the loop, also while the headless
/// clock is held or no step is due: poll devices and sockets there. The next four
/// run once per step, in this order around the scene's own hooks; Draw and Present
/// once per picture.
enum class Phase {
  Input,       // every turn: window events, pointer and keys, network completions
  BeforeStep,  // after the clock moved, before Start/FixedUpdate/Update
  Between,     // after Update, before LateUpdate: routines and tweens
  AfterStep,   // after LateUpdate and the step's destructions
  Draw,        // once per picture: cameras, canvases; never what game logic needs (layout goes in AfterStep)
  Present,     // once per picture, last: swap buffers, save screenshots
};

/// A hold on the headless clock; it ends when the last reference goes, or at `End`.
class ClockHold final : public Object {
 public:
  explicit ClockHold(std::string reason);
  ~ClockHold() override;
  const std::string& Reason() const noexcept { return _reason; }
  bool IsHeld() const noexcept { return _held; }
  /// Lets the clock go; a second call does nothing. (Not `Release`: that name is the
  /// reference count's.)
  void End();

 private:
  std::string _reason;
  bool _held = true;
};

class Application {
 public:
  using System = std::function<void()>;

  /// Adds a system to a phase; within a phase, lower `order` first, then in order of
  /// adding. Returns an id for `RemoveSystem`. Systems added while a phase runs take part
  /// from its next run.
  static int AddSystem(Phase phase, std::string name, System fn, int order = 0);
  static void RemoveSystem(int id);

  /// Headless: steps as fast as they may, no pictures unless asked for. The window module chooses.
  static void SetHeadless(bool headless) noexcept;
  static bool IsHeadless() noexcept;
  /// Asks for one picture (Draw and Present) at the end of the next turn even when no step
  /// ran: a headless screenshot, a visible window that was resized or uncovered.
  static void RequestPicture() noexcept;
  /// Most steps a visible run catches up in one picture; time beyond is dropped, so a
  /// long stall slows the game instead of freezing it.
  static constexpr int kMaxStepsPerPicture = 4;

  /// Runs the loop until `Quit`, then quits normally; returns the code given to `Quit`.
  static int Run();
  /// One turn of the loop: input, the steps that are due, a picture when one is drawn.
  static void RunTurn();
  /// One step now, ignoring pacing and holds (tests and tools).
  static void RunStep();

  static void Quit(int code = 0) noexcept;
  static bool IsQuitRequested() noexcept;
  /// Raises `Quitting`, then destroys every scene, kept objects included (their
  /// OnDestroy still writes preferences). `Run` does this when the loop ends.
  static void QuitNow();
  static bool IsQuitting() noexcept;

  /// Holds the headless clock until the returned hold is ended or dropped.
  static Ref<ClockHold> Hold(std::string reason);
  static int HoldCount() noexcept;

  /// The window module reports pause and focus here; listeners subscribe to
  /// `AppLifecycle`, which raises its events only on a change. A failing listener is
  /// logged like any other callback of the loop.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  /// Raised once, before the scenes are destroyed on a normal quit.
  static inline Event<void()> Quitting;

  /// Back to a fresh loop: no systems, no handlers, not quitting (tests). Live holds stay counted.
  static void Reset();

 private:
  friend class ClockHold;
  static void RunPhase(Phase phase);
};

}  // namespace engine
