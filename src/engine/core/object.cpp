#include "engine/core/object.h"

#include <fmt/format.h>

namespace engine {

namespace {
std::int64_t liveObjects = 0;
}

Object::Object() noexcept { ++liveObjects; }

Object::~Object() {
  --liveObjects;
  if (_weak) {
    _weak->target = nullptr;
    if (_weak->weakCount == 0) delete _weak;
  }
}

void Object::Destroy() {
  if (_destroyed) return;
  _destroyed = true;
  // Keep the object alive while its hooks run, even if they drop the last reference.
  Ref<Object> self(this);
  OnDestroy();
  if (destroyHook) destroyHook(*this);
}

void Object::DestroyQuietly() {
  if (_destroyed) return;
  _destroyed = true;
  Ref<Object> self(this);
  if (destroyHook) destroyHook(*this);
}

void Object::ThrowIfDestroyed(const char* call) const {
  if (_destroyed) throw DestroyedObjectError(fmt::format("{} on a destroyed {}", call, typeid(*this).name()));
}

std::int64_t Object::LiveCount() noexcept { return liveObjects; }

detail::WeakBlock* Object::WeakBlockOf() const {
  if (!_weak) _weak = new detail::WeakBlock{const_cast<Object*>(this), 0};
  return _weak;
}

namespace detail {
void ReleaseWeakBlock(WeakBlock* b) noexcept {
  if (--b->weakCount == 0 && b->target == nullptr) delete b;
}
}  // namespace detail

void ThrowNullReference(const char* what) {
  throw NullReferenceError(fmt::format("empty reference to {}", what));
}

void ThrowIndexOutOfRange(long long index, long long count) {
  throw IndexOutOfRangeError(fmt::format("index {} out of range for {} elements", index, count));
}

}  // namespace engine
