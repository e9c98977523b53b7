/*
 * Runs each load through a handle that moves from pending to complete to notified. `Start` queues
 * the handle; either `Step` or a blocking wait then calls `Complete`, which finds the catalogue
 * entries and fills in the result, and `Notify`, which runs the callbacks. Both do nothing the
 * second time, so the two routes can meet on one handle. All of them share a single static state,
 * whose weak table lets loads of the same address and type return the same object.
 */
#include "engine/assets/assets.h"

#include <map>
#include <utility>

#include "engine/app/application.h"
#include "engine/assets/asset_loaders.h"
#include "engine/assets/atlas_loader.h"
#include "engine/assets/image_loaders.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct State {
  bool initialised = false;
  Ref<ContentStore> store;
  Catalogue catalogue;
  // May still contain handles that a blocking wait has finished; they leave at the next `Step`.
  std::vector<Ref<AssetHandle>> pending;
  // Callbacks added to handles that had already notified, waiting for the next `Step`.
  std::vector<std::pair<Ref<AssetHandle>, AssetHandle::Callback>> deferred;
  // (address, requested type) -> the shared asset; weak, so the table never keeps one alive.
  std::map<std::pair<std::string, std::string>, Weak<Object>> shared;
  int system = 0;  // the frame-loop system that runs `Step`
};

State& S() {
  static State state;
  return state;
}

// Logs a standard exception and carries on, so that one throwing callback does not keep the others
// from running.
template <class F>
void Guarded(const char* place, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogException(place, e);
  }
}

}  // namespace

bool Assets::Initialise(const AssetSettings& settings) {
  // Removes the system of an earlier initialisation, so `Step` is not registered twice.
  Shutdown();
  auto& s = S();
  s.store = MakeRef<ContentStore>(settings.packDir, settings.cacheDir);
  AssetLoaders::RegisterBuiltIns();
  RegisterImageLoaders();
  RegisterAtlasLoader();
  RegisterAudioClipLoader();
  s.system = Application::AddSystem(Phase::BeforeStep, "assets", [] { Assets::Step(); });
  if (!settings.catalogueFile.empty()) {
    std::string error;
    if (auto c = ContentStore::ReadCatalogueFile(settings.catalogueFile, &error)) {
      s.catalogue = std::move(*c);
      s.initialised = true;
      return true;
    }
    LogFormat(LogLevel::Warning, "Assets: starting from the shipped catalogue, {}", error);
  }
  s.catalogue = s.store->ReadPackCatalogue();
  // A catalogue without entries still counts as read when it carries a version.
  s.initialised = !s.catalogue.Empty() || !s.catalogue.Version().empty();
  return s.initialised;
}

void Assets::Shutdown() {
  auto& s = S();
  // Done before the reset, which wipes the id; 0 means no system was added.
  if (s.system) Application::RemoveSystem(s.system);
  s = State{};
}

bool Assets::IsInitialised() noexcept { return S().initialised; }
const Catalogue& Assets::CurrentCatalogue() { return S().catalogue; }
void Assets::UseCatalogue(Catalogue catalogue) {
  S().catalogue = std::move(catalogue);
  // Lets a catalogue supplied later bring up a system whose `Initialise` found none.
  S().initialised = true;
}
const Ref<ContentStore>& Assets::Store() { return S().store; }
bool Assets::Exists(std::string_view address) { return S().catalogue.Find(address) != nullptr; }
int Assets::PendingCount() noexcept {
  int n = 0;
  // A handle finished by a blocking wait is still in the list but no longer counts.
  for (const auto& h : S().pending) n += h->_notified ? 0 : 1;
  return n;
}

Ref<AssetHandle> Assets::Start(std::string_view key, bool byLabel, const std::type_info* wanted) {
  auto h = MakeRef<AssetHandle>();
  h->_key = std::string(key);
  h->_byLabel = byLabel;
  h->_wanted = wanted;
  S().pending.push_back(h);
  return h;
}

/// The shared asset of `entry`, loaded now when nobody holds one.
Ref<Object> Assets::LoadEntry(const CatalogueEntry& entry, const std::type_info* wanted, std::string& error) {
  auto& s = S();
  const std::type_info* produces = nullptr;
  // May fall back to the kind's default, so `produces` can differ from `wanted`.
  const AssetLoader* loader = AssetLoaders::Find(entry.kind, wanted, &produces);
  if (!loader) {
    error = "no loader for " + entry.address + " (kind \"" + entry.kind + "\")";
    return nullptr;
  }
  // Keyed by what the loader makes, so a plain load and a load of that type share one object.
  const auto key = std::make_pair(entry.address, std::string(produces->name()));
  // An entry whose object has died fails to lock; the load then goes on and overwrites it below.
  if (auto it = s.shared.find(key); it != s.shared.end())
    if (auto held = it->second.Lock()) return held;
  auto bytes = s.store ? s.store->Read(entry, &error) : std::nullopt;
  if (!bytes) return nullptr;
  Ref<Object> object = (*loader)(AssetSource{entry, *bytes}, error);
  if (!object) {
    if (error.empty()) error = "cannot read " + entry.address;
    return nullptr;
  }
  // Objects that are not an `Asset` have nowhere to keep their origin; `AddressOf` finds it
  // through the table.
  if (auto* asset = dynamic_cast<Asset*>(object.Get())) asset->SetOrigin(entry.address, entry.kind);
  s.shared[key] = Weak<Object>(object);
  return object;
}

void Assets::Complete(AssetHandle& h) {
  if (h.IsDone()) return;
  auto& s = S();
  std::string error;
  std::vector<Ref<Object>> loaded;
  std::vector<std::string> addresses;
  if (!s.initialised) {
    error = "the asset system is not initialised";
  } else if (!h._byLabel) {
    if (const auto* entry = s.catalogue.Find(h._key)) {
      if (auto a = LoadEntry(*entry, h._wanted, error)) {
        loaded.push_back(std::move(a));
        addresses.push_back(entry->address);
      }
    } else {
      error = "no asset at address \"" + h._key + "\"";
    }
  } else {
    for (const auto* entry : s.catalogue.WithLabel(h._key)) {
      // A typed label load takes only the entries that load as that type.
      if (h._wanted && !AssetLoaders::FindExact(entry->kind, *h._wanted)) continue;
      // Reached only when a loader for exactly the wanted type exists, so `LoadEntry` does not
      // fall back to the default here.
      auto a = LoadEntry(*entry, h._wanted, error);
      if (!a) {
        loaded.clear();
        break;
      }
      loaded.push_back(std::move(a));
      addresses.push_back(entry->address);
    }
  }
  // The error text decides the outcome: a label that matches nothing leaves it empty and succeeds
  // with no results.
  if (!error.empty()) {
    h._status = LoadStatus::Failed;
    h._error = std::move(error);
    LogFormat(LogLevel::Warning, "Assets: loading \"{}\" failed: {}", h._key, h._error);
    return;
  }
  h._status = LoadStatus::Succeeded;
  // Released while pending: the handle reports success but takes no objects, and the references
  // held here go when this returns.
  if (!h._valid) return;
  h._addresses = std::move(addresses);
  if (h._byLabel)
    h._results = std::move(loaded);
  else
    h._result = std::move(loaded.front());
}

void Assets::Notify(const Ref<AssetHandle>& h) {
  if (h->_notified) return;
  // Set before any callback runs, so a callback that waits on this handle does not start a second
  // round, and one that calls `WhenDone` is deferred to a later step.
  h->_notified = true;
  Guarded("asset load completion", [&] { h->Completed.Invoke(h); });
  // Taken off the handle, so whatever the callbacks captured is let go afterwards, even a
  // reference to the handle itself.
  auto callbacks = std::move(h->_whenDone);
  for (auto& fn : callbacks) Guarded("asset load completion", [&] { fn(h); });
}

void Assets::Defer(Ref<AssetHandle> h, AssetHandle::Callback fn) {
  S().deferred.emplace_back(std::move(h), std::move(fn));
}

void Assets::Step() {
  auto& s = S();
  // Both lists are emptied before any callback runs. A load started by a callback lands in the new
  // list and completes on the next step, and the loop below never walks a vector that is growing.
  auto due = std::move(s.pending);
  s.pending.clear();
  auto deferred = std::move(s.deferred);
  s.deferred.clear();
  for (auto& h : due) {
    if (h->_notified) continue;
    Complete(*h);
    Notify(h);
  }
  for (auto& [h, fn] : deferred) Guarded("asset load completion", [&] { fn(h); });
}

std::string Assets::AddressOf(const Object* object) {
  for (const auto& [key, weak] : S().shared)
    if (object && weak.Raw() == object) return key.first;
  return {};
}

void Assets::Unload(const Ref<Object>& asset) {
  auto& shared = S().shared;
  // Only the table entry goes; holders keep their object, and the next load builds another beside
  // it.
  std::erase_if(shared, [&](const auto& kv) { return kv.second.Raw() == asset.Get(); });
}

std::vector<std::string> AssetHandle::Names() const {
  std::vector<std::string> out;
  for (const auto& a : _addresses) out.push_back(Asset::NameOf(a));
  return out;
}

void AssetHandle::WhenDone(Callback fn) {
  if (!fn) return;
  // Tests the notification, not `IsDone`: until `Notify` has begun, a callback can still join the
  // list that it will run.
  if (_notified)
    Assets::Defer(Ref<AssetHandle>(this), std::move(fn));
  else
    _whenDone.push_back(std::move(fn));
}

void AssetHandle::WaitForCompletion() {
  // The handle stays in the pending list; `Step` sees that it has notified and drops it.
  Assets::Complete(*this);
  Assets::Notify(Ref<AssetHandle>(this));
}

void AssetHandle::ReleaseHandle() {
  // Also tells a later `Complete` to discard what it loads. The status, the error and the
  // callbacks are left alone, so a pending handle still notifies.
  _valid = false;
  _result.Reset();
  _results.clear();
  _addresses.clear();
}

}  // namespace engine
