/*
 * Loads the rate prompt's settings at the first `Instance` call and hands out that same object
 * from then on.
 */
#include "platform/sdk/lv_praise_view_settings.h"

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/record_asset.h"
#include "engine/script/patch.h"

engine::Ref<LvPraiseViewSettings> LvPraiseViewSettings::Instance() {
  PATCHABLE_STATIC(LvPraiseViewSettings, Instance);
  // The initialiser runs once per process, and its fallback is kept as well: a first call made
  // before the assets are initialised settles on the defaults for good.
  static engine::Ref<LvPraiseViewSettings> settings = [] {
    engine::RegisterRecordAsset<LvPraiseViewSettings>();
    const std::string address = kAddress + ZIN_TUNING_EXT;
    if (engine::Assets::IsInitialised() && engine::Assets::Exists(address)) {
      auto handle = engine::Assets::Load<LvPraiseViewSettings>(address);
      auto loaded = handle->ResultAs<LvPraiseViewSettings>();
      handle->ReleaseHandle();
      if (loaded) return loaded;
    }
    Pelorin::Tools::PLDebug::LogWarning("the rate prompt's settings " + address +
                                        " are missing; using the defaults");
    return engine::MakeRef<LvPraiseViewSettings>();
  }();
  return settings;
}
