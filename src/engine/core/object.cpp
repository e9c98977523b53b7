/*
 * Carries out the lifetime rules behind Ref and Weak, and counts the objects in memory. Destroying
 * and deleting are separate: Destroy sets a flag and runs the hooks, while the memory goes when
 * the last reference does. The weak block is made on first demand and freed by whichever side
 * finishes last, the object or its final Weak. The constructor and destructor also keep the census
 * set current while one is running, using plain shared state without locks.
 */
#include "engine/core/object.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/object_census.h"

namespace engine {

namespace {
std::int64_t liveObjects = 0;
// Set only while a census notes the objects made.
std::unique_ptr<std::unordered_set<const Object*>> noted;

std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

Object::Object() noexcept {
  ++liveObjects;
  if (!noted) return;
  try {
    noted->insert(this);
  } catch (...) {
    // Out of memory: the census only misses this object.
  }
}

Object::~Object() {
  --liveObjects;
  if (noted) noted->erase(this);
  if (_weak) {
    // Weaks that remain now read null, and the last of them frees the block in ReleaseWeakBlock.
    _weak->target = nullptr;
    if (_weak->weakCount == 0) delete _weak;
  }
}

void Object::Destroy() {
  if (_destroyed) return;
  // Set before the hooks run, so a nested Destroy or DestroyQuietly returns at once.
  _destroyed = true;
  // Keep the object alive while its hooks run, even if they drop the last reference.
  Ref<Object> self(this);
  OnDestroy();
  if (destroyHook) destroyHook(*this);
}

void Object::DestroyQuietly() {
  if (_destroyed) return;
  _destroyed = true;
  // If nothing else refers to the object, it is deleted when self goes out of scope.
  Ref<Object> self(this);
  if (destroyHook) destroyHook(*this);
}

void Object::ThrowIfDestroyed(const char* call) const {
  if (_destroyed) throw DestroyedObjectError(fmt::format("{} on a destroyed {}", call, typeid(*this).name()));
}

std::int64_t Object::LiveCount() noexcept { return liveObjects; }

void ObjectCensus::Start() {
  if (!noted) noted = std::make_unique<std::unordered_set<const Object*>>();
}

void ObjectCensus::Stop() { noted.reset(); }

std::string ObjectCensus::Report(int limit) {
  if (!noted) return {};
  // The class is read now: while an object is being made it is still its base's.
  std::map<std::string, std::int64_t> byClass;
  for (const Object* object : *noted) ++byClass[ClassName(typeid(*object))];
  std::vector<std::pair<std::string, std::int64_t>> rows(byClass.begin(), byClass.end());
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    // Equal counts fall back to the name, so the order does not depend on the set's hashing.
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  if (limit > 0 && rows.size() > static_cast<std::size_t>(limit))
    rows.resize(static_cast<std::size_t>(limit));
  std::string text;
  for (const auto& [name, count] : rows) text += fmt::format("{} {}\n", count, name);
  return text;
}

detail::WeakBlock* Object::WeakBlockOf() const {
  // The count starts at 0 because the Weak that asks for the block adds itself in Retain.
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
