/*
 * Remembers, for a pair of classes, the offset that a component cast found, and implements a
 * component's links to its scene object. `ComponentCast` asks `KnownCast` first and, on null, runs
 * the real cast and hands the result to `KeepCast`; the next ask copies that map entry into the
 * small table. Enabling and destruction are passed on to `SceneCore`, which also has access to
 * `_owner`.
 */
#include "engine/scene/component.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/scene/scene_core.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace detail {
namespace {
struct CastKey {
  const std::type_info* from;
  const std::type_info* to;
  bool operator==(const CastKey&) const = default;
};
struct CastKeyHash {
  std::size_t operator()(const CastKey& k) const noexcept {
    return std::hash<const void*>()(k.from) * 31 + std::hash<const void*>()(k.to);
  }
};
std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash>& Casts() {
  static std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash> casts;
  return casts;
}

// A few pairs of classes answer most asks, thousands of times a step: they are found in
// a small table indexed by the pair before the map, whose lookups chase pointers.
struct RecentCast {
  const std::type_info* from = nullptr;
  const std::type_info* to = nullptr;
  const std::ptrdiff_t* offset = nullptr;
};
constexpr std::size_t kRecentCasts = 256;
std::array<RecentCast, kRecentCasts>& Recent() {
  static std::array<RecentCast, kRecentCasts> recent;
  return recent;
}
std::size_t RecentSlot(const std::type_info& from, const std::type_info& to) {
  // The shift keeps a pair of equal addresses from cancelling to zero; the product's top 8 bits
  // give 0 to 255, one value per slot.
  const auto mixed =
      (reinterpret_cast<std::uintptr_t>(&from) ^ (reinterpret_cast<std::uintptr_t>(&to) >> 3)) *
      0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed >> 56) % kRecentCasts;
}
}  // namespace

// A miss is not remembered, so a pair kept later is found on the next ask. A cast known to fail
// answers a pointer to `kNoCast`, not null.
const std::ptrdiff_t* KnownCast(const std::type_info& from, const std::type_info& to) {
  RecentCast& recent = Recent()[RecentSlot(from, to)];
  if (recent.from == &from && recent.to == &to) return recent.offset;
  auto& casts = Casts();
  auto it = casts.find({&from, &to});
  if (it == casts.end()) return nullptr;
  // The map's nodes stay where they are, so the kept pointer stays good.
  recent = {&from, &to, &it->second};
  return &it->second;
}

// The first offset kept for a pair stays: `emplace` ignores a second.
void KeepCast(const std::type_info& from, const std::type_info& to, std::ptrdiff_t offset) {
  Casts().emplace(CastKey{&from, &to}, offset);
}
}  // namespace detail

Component::Component() = default;
Component::~Component() = default;

Ref<SceneObject> Component::GetSceneObject() const { return _owner; }

Ref<Transform> Component::GetTransform() const { return _owner ? _owner->GetTransform() : nullptr; }

SceneObject& Component::Owner() const {
  if (_owner.IsEmpty()) ThrowNullReference("the scene object of a detached component");
  return *_owner;
}

void Component::SetEnabled(bool enabled) {
  ThrowIfDestroyed("Component::SetEnabled");
  // A Transform ignores the call, and an unchanged flag causes no sync.
  if (dynamic_cast<Transform*>(this) || _enabled == enabled) return;
  _enabled = enabled;
  // While detached, only the flag changes.
  if (!_owner.IsEmpty()) detail::SceneCore::SyncComponent(*_owner, *this);
}

bool Component::IsActiveAndEnabled() const noexcept {
  return _enabled && IsAlive() && !_owner.IsEmpty() && _owner->IsAlive() && _owner->ActiveInHierarchy();
}

void Component::DestroyLater() { detail::SceneCore::DestroyLater(*this); }

void Component::DestroyNow() { detail::SceneCore::DestroyComponent(*this); }

}  // namespace engine
