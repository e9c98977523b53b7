// `Event<R(Args...)>`, the multicast slot: handlers are added, assigned, removed by
// identity (the last equal one goes), and a raise walks the handlers that were
// present when it began, so handlers may add or remove others while it runs.
// An (object, method) handler holds its object weakly and is skipped once the
// object is gone. Scripts add Lua functions through the binding with their own key.
#pragma once

#include "engine/core/script_marks.h"

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Identity of a handler, for removal: (object, method) or a script function.
struct ZIN_HIDDEN HandlerKey {
  const void* owner = nullptr;
  unsigned char method[16] = {};

  template <class C, class M>
  static HandlerKey Member(const C* object, M method) {
    static_assert(sizeof(M) <= sizeof(HandlerKey::method));
    HandlerKey k;
    k.owner = object;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }
  /// A key for a free function or for a script function identified by `identity`.
  static HandlerKey Of(const void* identity, std::uintptr_t tag = 0) {
    HandlerKey k;
    k.owner = identity;
    std::memcpy(k.method, &tag, sizeof(tag));
    return k;
  }
  friend bool operator==(const HandlerKey& a, const HandlerKey& b) noexcept {
    return a.owner == b.owner && std::memcmp(a.method, b.method, sizeof(a.method)) == 0;
  }
};

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  Event() = default;
  Event(std::nullptr_t) {}

  /// Adds `method` of `object`; the object is held weakly.
  template <class C>
  void Add(C* object, R (C::*method)(Args...)) {
    Weak<C> weak(object);
    Append(
        HandlerKey::Member(object, method),
        [weak, method](Args... args) -> R {
          if (auto* p = weak.Raw(); p && static_cast<const Object*>(p)->IsAlive())
            return (p->*method)(std::forward<Args>(args)...);
          return R();
        },
        [weak] { return weak.Raw() != nullptr; });
  }
  template <class C>
  void Remove(C* object, R (C::*method)(Args...)) {
    Remove(HandlerKey::Member(object, method));
  }
  /// Adds a function that removal finds by `key` (a free function, a script function).
  void Add(HandlerKey key, Function fn) { Append(key, std::move(fn), {}); }
  /// Adds a function that can only be dropped by `Clear` or assignment.
  void Add(Function fn) { Append(HandlerKey::Of(nullptr, ++_anonymous), std::move(fn), {}); }

  /// Removes the last handler with this key; none matching does nothing.
  void Remove(const HandlerKey& key) {
    if (!_handlers) return;
    for (std::size_t i = _handlers->size(); i-- > 0;) {
      if ((*_handlers)[i].key == key) {
        CopyOnWrite();  // may replace the vector: erase by index, not by iterator
        _handlers->erase(_handlers->begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  /// Replaces every handler with this one (`nullptr` empties the slot).
  Event& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }
  void Assign(HandlerKey key, Function fn) {
    Clear();
    Add(key, std::move(fn));
  }
  template <class C>
  void Assign(C* object, R (C::*method)(Args...)) {
    Clear();
    Add(object, method);
  }
  void Clear() { _handlers.reset(); }

  bool IsEmpty() const noexcept { return !_handlers || _handlers->empty(); }
  explicit operator bool() const noexcept { return !IsEmpty(); }
  std::size_t Count() const noexcept { return _handlers ? _handlers->size() : 0; }

  /// Calls every handler present now, in order of adding; returns the last result.
  R Invoke(Args... args) const {
    if (IsEmpty()) return R();
    auto snapshot = _handlers;  // handlers added or removed meanwhile do not change this raise
    if constexpr (std::is_void_v<R>) {
      for (const auto& h : *snapshot) h.fn(args...);
    } else {
      R result{};
      for (const auto& h : *snapshot) result = h.fn(args...);
      return result;
    }
  }
  R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

 private:
  struct Handler {
    HandlerKey key;
    Function fn;
    std::function<bool()> alive;  // empty: always alive
  };

  void Append(HandlerKey key, Function fn, std::function<bool()> alive) {
    CopyOnWrite();
    // A dead (object, method) handler would never run again: drop such handlers as we go.
    std::erase_if(*_handlers, [](const Handler& h) { return h.alive && !h.alive(); });
    _handlers->push_back(Handler{key, std::move(fn), std::move(alive)});
  }
  void CopyOnWrite() {
    if (!_handlers)
      _handlers = std::make_shared<std::vector<Handler>>();
    else if (_handlers.use_count() > 1)
      _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
  }

  std::shared_ptr<std::vector<Handler>> _handlers;
  std::uintptr_t _anonymous = 0;
};

}  // namespace engine
