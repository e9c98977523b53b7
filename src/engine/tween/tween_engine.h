// Steps every tween that is not inside a sequence. The frame loop ticks the main
// engine once a step, between the scene's Update and LateUpdate, right after the
// routines. Tweens are stepped in the order they were made.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class TweenEngine {
 public:
  TweenEngine() = default;
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  static TweenEngine& Main();

  /// Takes a new tween; the factories in tweens.h call this.
  template <class T>
  Ref<T> Add(Ref<T> tween) {
    AddTween(tween);
    return tween;
  }

  void Tick();

  /// Kills the tweens whose target is `target`; returns how many.
  int KillTarget(const Object& target, bool complete = false);
  void KillAll(bool complete = false);
  /// Ends the tweens linked to `object` as their link says it going off would (the scene
  /// reports a deactivation through this, so one undone within the same step still counts).
  int EndLinkedTo(const Object& object);
  int PauseTarget(const Object& target);
  int PlayTarget(const Object& target);

  /// Tweens alive and not inside a sequence.
  std::size_t Count() const;

 private:
  void AddTween(const Ref<Tween>& tween);
  template <class F>
  int ForTarget(const Object& target, F&& f);
  std::vector<Ref<Tween>> _tweens;  // in order of making
};

}  // namespace engine
