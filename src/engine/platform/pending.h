// The result of work started elsewhere (a pool worker), readable on any thread:
// poll `IsDone`, block in `Get`, or ask for `Then`, which always runs on the main
// thread from the dispatcher, never inside the call that registers it.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "engine/platform/cancellation.h"
#include "engine/platform/main_thread.h"

namespace engine {

enum class PendingStatus { Running, Succeeded, Faulted, Cancelled };

template <class T>
class Pending {
  using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;

  struct State {
    std::mutex lock;
    std::condition_variable done;
    PendingStatus status = PendingStatus::Running;
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;  // run on the main thread
  };

 public:
  /// A result that is still running until `Complete`, `Fail` or `Cancel` is called.
  static Pending Make() {
    Pending p;
    p._state = std::make_shared<State>();
    return p;
  }

  Pending() = default;
  bool IsValid() const noexcept { return _state != nullptr; }
  bool IsDone() const { return Status() != PendingStatus::Running; }
  PendingStatus Status() const {
    std::lock_guard g(S().lock);
    return S().status;
  }

  /// Blocks until done; rethrows a failure, throws `OperationCancelledError` when cancelled.
  decltype(auto) Get() const {
    auto& s = S();
    std::unique_lock g(s.lock);
    s.done.wait(g, [&] { return s.status != PendingStatus::Running; });
    if (s.status == PendingStatus::Faulted) std::rethrow_exception(s.error);
    if (s.status == PendingStatus::Cancelled) throw OperationCancelledError();
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*s.value);
  }
  void Wait() const {
    auto& s = S();
    std::unique_lock g(s.lock);
    s.done.wait(g, [&] { return s.status != PendingStatus::Running; });
  }

  /// `fn(*this)` on the main thread once done; capture `Ref`/`Weak`, never bare `this`.
  void Then(std::function<void(const Pending&)> fn) const {
    if (MainThread::IsCurrent()) MainThread::Install();
    auto& s = S();
    auto self = *this;
    auto run = [self, fn = std::move(fn)] { fn(self); };
    std::lock_guard g(s.lock);
    if (s.status == PendingStatus::Running)
      s.continuations.push_back(std::move(run));
    else
      MainThread::Post(std::move(run));
  }

  template <class... V>
  void Complete(V&&... value) const {
    Finish(PendingStatus::Succeeded, [&](State& s) {
      if constexpr (std::is_void_v<T>)
        s.value = true;
      else
        s.value.emplace(std::forward<V>(value)...);
    });
  }
  void Fail(std::exception_ptr error) const {
    Finish(PendingStatus::Faulted, [&](State& s) { s.error = std::move(error); });
  }
  void Cancel() const {
    Finish(PendingStatus::Cancelled, [](State&) {});
  }

 private:
  State& S() const {
    if (!_state) ThrowNullReference("Pending");
    return *_state;
  }
  template <class F>
  void Finish(PendingStatus status, F&& fill) const {
    auto& s = S();
    std::vector<std::function<void()>> continuations;
    {
      std::lock_guard g(s.lock);
      if (s.status != PendingStatus::Running) return;  // the first outcome wins
      fill(s);
      s.status = status;
      continuations.swap(s.continuations);
    }
    s.done.notify_all();
    for (auto& c : continuations) MainThread::Post(std::move(c));
  }

  std::shared_ptr<State> _state;
};

}  // namespace engine
