/*
 * Loads the outside services' settings on first use and picks the analytics endpoint for a server
 * cluster. `Instance` fills the one slot behind `Loaded` through `Load`, which falls back to
 * default settings, and `Reset` empties it so that the next `Instance` loads again.
 */
#include "platform/sdk/sdk_settings.h"

#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/record_asset.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

namespace {
constexpr std::string_view kAddress = "SDKSettings.json";
// Returned by reference, so that `Instance` and `Reset` change the slot itself.
engine::Ref<SDKSettings>& Loaded() {
  static engine::Ref<SDKSettings> settings;
  return settings;
}

engine::Ref<SDKSettings> Load() {
  // The static makes registration happen once, even when `Load` runs again after a `Reset`.
  static const bool registered = (engine::RegisterRecordAsset<SDKSettings>(), true);
  (void)registered;
  if (engine::Assets::IsInitialised() && engine::Assets::Exists(kAddress)) {
    auto handle = engine::Assets::Load<SDKSettings>(kAddress);
    auto settings = handle->ResultAs<SDKSettings>();
    handle->ReleaseHandle();
    if (settings) return settings;
  }
  // A warning, not an error: every service works without its keys, it only reports to no project.
  PLDebug::LogWarning("the SDK settings could not be loaded; the outside services run without keys");
  return engine::MakeRef<SDKSettings>();
}
}  // namespace

engine::Ref<SDKSettings> SDKSettings::Instance() {
  PATCHABLE_STATIC(SDKSettings, Instance);
  if (!Loaded()) Loaded() = Load();
  return Loaded();
}

// Callers that still hold the old settings keep them; only later `Instance` calls see the new
// ones.
void SDKSettings::Reset() { Loaded().Reset(); }

// The match is exact and case-sensitive: "EU" gives `AnalyticsEndpointEU`, while "eu" or an
// unknown cluster gives an empty string.
std::string SDKSettings::EndpointOf(const std::string& cluster) const {
  PATCHABLE(EndpointOf, cluster);
  const std::pair<std::string_view, const std::string*> endpoints[] = {{"SG", &AnalyticsEndpointSG},
                                                                       {"IN", &AnalyticsEndpointIN},
                                                                       {"EU", &AnalyticsEndpointEU},
                                                                       {"RU", &AnalyticsEndpointRU}};
  for (const auto& [name, endpoint] : endpoints)
    if (name == cluster) return *endpoint;
  return {};
}

}  // namespace Pelorin::Tools
