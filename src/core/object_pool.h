// A bounded pool of reusable objects: `Obtain` takes a free one or makes one, `Free`
// resets one and keeps it while there is room. Subclasses say how a new one is made.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "core/singleton.h"
#include "engine/core/object.h"

namespace Pelorin::Utilities {

/// What a pooled object does when it goes back to its pool.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void ResetObject() = 0;
};

template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(int initialSize = 16, int maxSize = INT_MAX) : MaxSize(maxSize) {
    pool.reserve(static_cast<std::size_t>(std::max(initialSize, 0)));
  }
  virtual ~ObjectPool() = default;

  engine::Ref<T> Obtain() {
    if (pool.empty()) return NewObject();
    engine::Ref<T> obj = std::move(pool.back());
    pool.pop_back();
    return obj;
  }

  /// False for no object and when the pool is full (the object is then dropped).
  bool Free(const engine::Ref<T>& obj) {
    if (obj.IsEmpty()) return false;
    Reset(obj);
    if (TotalFree() >= MaxSize) return false;
    pool.push_back(obj);
    MaxPeak = std::max(MaxPeak, TotalFree());
    return true;
  }

  void Clear(bool clearPeak = false) {
    pool.clear();
    if (clearPeak) MaxPeak = 0;
  }

  int TotalFree() const noexcept { return static_cast<int>(pool.size()); }
  std::string ToString() const {
    return fmt::format("{0} [F: {1} / MP: {2}]", Tools::ShortTypeName(typeid(*this)), TotalFree(), MaxPeak);
  }

  const int MaxSize;
  int MaxPeak = 0;

 protected:
  virtual engine::Ref<T> NewObject() = 0;
  virtual void Reset(const engine::Ref<T>& obj) {
    if constexpr (std::is_base_of_v<IPoolable, T>)
      if (obj) obj->ResetObject();
  }

  std::vector<engine::Ref<T>> pool;  // the top of the stack is the back
};

}  // namespace Pelorin::Utilities
