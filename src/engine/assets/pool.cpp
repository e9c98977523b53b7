/*
 * Keeps named pools in one registry and moves layout instances between each pool's spawned and
 * idle lists. Spawn takes from the idle list before building anew, and Despawn puts the instance
 * back under the inactive holder. Both lists may hold instances destroyed elsewhere until the next
 * Spawn drops them.
 */
#include "engine/assets/pool.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<Pool>>& Registry() {
  static std::vector<Ref<Pool>> pools;
  return pools;
}

}  // namespace

Ref<Transform> Pool::Holder() {
  // Created on first use, so a pool that never takes anything back makes no holder object.
  if (!_holder) {
    _holder = SceneObject::Create(_name);
    _holder->SetActive(false);  // despawned instances under it stay inactive
  }
  return _holder->GetTransform();
}

Ref<Transform> Pool::Spawn(const Ref<LayoutAsset>& layout, glm::vec3 position, glm::quat rotation,
                           const Ref<Transform>& parent) {
  if (!layout || IsDestroyed()) return nullptr;
  // Instances destroyed by their new owners are forgotten here, never reused.
  std::erase_if(_idle, [](const Instance& i) { return !i.transform; });
  std::erase_if(_spawned, [](const Instance& i) { return !i.transform; });
  Ref<Transform> t;
  // Despawn appends to `_idle` and this search starts at the front, so the instance of this layout
  // that has waited longest is reused first.
  auto reuse = std::find_if(_idle.begin(), _idle.end(),
                            [&](const Instance& i) { return i.layout.Raw() == layout.Get(); });
  if (reuse != _idle.end()) {
    t = reuse->transform;
    _idle.erase(reuse);
    t->SetParent(parent, false);
  } else {
    auto object = layout->Instantiate(parent);
    if (!object) return nullptr;
    t = object->GetTransform();
  }
  t->SetPosition(position);
  t->SetRotation(rotation);
  // Recorded before activation, so IsSpawned already holds for code that activation runs; the
  // position and rotation are set by then too.
  _spawned.push_back({t, Weak<LayoutAsset>(layout)});
  t->Owner().SetActive(true);
  return t;
}

bool Pool::Despawn(const Ref<Transform>& instance) {
  auto it = std::find_if(_spawned.begin(), _spawned.end(),
                         [&](const Instance& i) { return i.transform.Get() == instance.Get(); });
  // An empty `instance` is refused even if the search matched something. A second Despawn of the
  // same instance finds nothing and returns false.
  if (it == _spawned.end() || !instance) return false;
  Instance back = std::move(*it);
  _spawned.erase(it);
  back.transform->Owner().SetActive(false);
  back.transform->SetParent(Holder(), false);
  _idle.push_back(std::move(back));
  return true;
}

bool Pool::IsSpawned(const Ref<Transform>& instance) const {
  if (!instance) return false;
  return std::any_of(_spawned.begin(), _spawned.end(),
                     [&](const Instance& i) { return i.transform.Get() == instance.Get(); });
}

void Pool::OnDestroy() {
  // Idle instances go before the holder they sit under; spawned ones are merely forgotten.
  for (auto& i : _idle)
    if (i.transform) i.transform->Owner().DestroyNow();
  if (_holder) _holder->DestroyNow();
  _idle.clear();
  _spawned.clear();
  _holder.Reset();
}

Ref<Pool> Pools::Create(std::string name) {
  auto& pools = Registry();
  if (auto it =
          std::find_if(pools.begin(), pools.end(), [&](const Ref<Pool>& p) { return p->Name() == name; });
      it != pools.end()) {
    (*it)->Destroy();
    pools.erase(it);
  }
  pools.push_back(MakeRef<Pool>(std::move(name)));
  return pools.back();
}

Ref<Pool> Pools::Find(std::string_view name) {
  for (const auto& p : Registry())
    if (p->Name() == name) return p;
  return nullptr;
}

bool Pools::Exists(std::string_view name) { return Find(name) != nullptr; }

void Pools::DestroyAll() {
  // The list is moved out first, so code run by Destroy sees an empty registry and cannot disturb
  // this loop.
  auto pools = std::move(Registry());
  Registry().clear();
  for (auto& p : pools) p->Destroy();
}

int Pools::Count() noexcept { return static_cast<int>(Registry().size()); }

}  // namespace engine
