#include "core/log_saver_settings.h"

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/record_asset.h"
#include "engine/script/lua_bridge.h"
#include "engine/script/patch.h"

namespace Pelorin::Tools {

engine::Ref<LogSaverSettings> LogSaverSettings::Load() {
  PATCHABLE_STATIC(LogSaverSettings, Load);
  // Read at every use: packing is rare, and a call before the content is open must
  // not leave the defaults for the rest of the run.
  static const bool registered = (engine::RegisterRecordAsset<LogSaverSettings>(), true);
  (void)registered;
  const std::string address = kAddress + ZIN_TUNING_EXT;
  if (engine::Assets::IsInitialised() && engine::Assets::Exists(address)) {
    auto handle = engine::Assets::Load<LogSaverSettings>(address);
    auto loaded = handle->ResultAs<LogSaverSettings>();
    handle->ReleaseHandle();
    if (loaded) return loaded;
  }
  PLDebug::LogWarning("the log saver's settings " + address + " are missing; no archive password is set");
  return engine::MakeRef<LogSaverSettings>();
}

}  // namespace Pelorin::Tools
