/*
 * Holds the tweens in order of making and steps them once a tick. Killed tweens, and those a
 * sequence has taken over, are skipped wherever they are met and leave the list at the end of
 * Tick. Operations by target or link work on a copy of the list, because callbacks they set off
 * may add tweens to it.
 */
#include "engine/tween/tween_engine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

TweenEngine::~TweenEngine() = default;

TweenEngine& TweenEngine::Main() {
  static TweenEngine main;
  return main;
}

void TweenEngine::AddTween(const Ref<Tween>& tween) {
  if (!tween.IsEmpty()) _tweens.push_back(tween);
}

void TweenEngine::Tick() {
  const std::size_t count = _tweens.size();  // tweens made during the tick begin with the next
  for (std::size_t i = 0; i < count; ++i) {
    // Indexing and a copied Ref, because a callback may add a tween and make the vector move its
    // elements.
    Ref<Tween> t = _tweens[i];
    if (t->_killed || t->_inSequence) continue;
    // The step a tween is made in only begins it.
    const double steps =
        t->_madeInStep == Time::FrameCount() ? 0.0 : (t->_unscaled ? 1.0 : Time::TimeScale());
    try {
      // Callbacks catch standard exceptions themselves; one arriving here comes from elsewhere,
      // such as a getter or setter, and ends the tween without OnKill.
      t->Step(steps);
    } catch (const std::exception& e) {
      LogException("tween", e);
      t->MarkKilled(false);
    }
  }
  std::erase_if(_tweens, [](const Ref<Tween>& t) { return t->_killed || t->_inSequence; });
}

template <class F>
int TweenEngine::ForTarget(const Object& target, F&& f) {
  int n = 0;
  auto snapshot = _tweens;
  for (auto& t : snapshot) {
    if (!t->_killed && !t->_inSequence && t->Target() == &target) {
      f(*t);
      ++n;
    }
  }
  return n;
}

int TweenEngine::KillTarget(const Object& target, bool complete) {
  return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenEngine::PauseTarget(const Object& target) {
  return ForTarget(target, [](Tween& t) { t.Pause(); });
}

int TweenEngine::PlayTarget(const Object& target) {
  return ForTarget(target, [](Tween& t) { t.Play(); });
}

int TweenEngine::EndLinkedTo(const Object& object) {
  int n = 0;
  auto snapshot = _tweens;
  for (auto& t : snapshot) {
    // KillOnDestroy tweens are passed over, since a deactivation must not end them; Step's own
    // link check does that.
    if (t->_killed || t->_inSequence || !t->_link.Refers(object) ||
        t->_linkBehaviour == LinkBehaviour::KillOnDestroy)
      continue;
    t->Kill(t->_linkBehaviour == LinkBehaviour::CompleteOnDisable);
    ++n;
  }
  return n;
}

void TweenEngine::KillAll(bool complete) {
  auto snapshot = _tweens;
  for (auto& t : snapshot) t->Kill(complete);
  _tweens.clear();
}

std::size_t TweenEngine::Count() const {
  std::size_t n = 0;
  // Killed tweens stay listed until the next Tick, so the vector's size would count too many.
  for (const auto& t : _tweens) n += !t->_killed && !t->_inSequence;
  return n;
}

}  // namespace engine
