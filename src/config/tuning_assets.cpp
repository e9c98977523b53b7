/*
 * Loads each tuning class from its fixed address through one shared template. Each public loader
 * only pairs a class with its address; the template registers the classes, loads, and falls back
 * to a default-built object. Callers therefore get an object whether or not the content is open.
 */
#include "config/tuning_assets.h"

#include <fmt/format.h>

#include "core/pl_debug.h"
#include "engine/assets/assets.h"
#include "engine/assets/record_asset.h"

namespace Pelorin::Match3::Datas {

namespace {

using Pelorin::Tools::PLDebug;

/// The shipped asset at `address`, or the defaults after an error naming what was missing.
template <class T>
engine::Ref<T> LoadOrDefaults(std::string_view address) {
  // Registration comes before the load, so that the asset system knows how to read T whichever
  // loader is called first.
  TuningAssets::RegisterLoaders();
  if (engine::Assets::IsInitialised()) {
    auto handle = engine::Assets::Load<T>(address);
    // The reference is taken before the handle is released, and the test for null comes after, so
    // the handle is given back on failure too.
    auto asset = handle->template ResultAs<T>();
    handle->ReleaseHandle();
    if (asset) return asset;
    PLDebug::LogError(fmt::format("tuning asset {} could not be loaded ({}); using the defaults", address,
                                  handle->Error()));
  } else {
    PLDebug::LogError(fmt::format("tuning asset {}: no content is open; using the defaults", address));
  }
  // Each fallback is a new object, so changes to one caller's defaults do not reach another's.
  return engine::MakeRef<T>();
}

}  // namespace

void TuningAssets::RegisterLoaders() {
  // The initialiser of a local static runs once, even with several threads calling. A new tuning
  // class needs its own line here before it is loaded.
  static const bool registered = [] {
    engine::RegisterRecordAsset<BattleDatas>();
    engine::RegisterRecordAsset<FXDatas>();
    engine::RegisterRecordAsset<DebugDatas>();
    engine::RegisterRecordAsset<CameraShakeData>();
    engine::RegisterRecordAsset<NetSettings>();
    return true;
  }();
  (void)registered;
}

engine::Ref<BattleDatas> TuningAssets::LoadBattleDatas() {
  return LoadOrDefaults<BattleDatas>(BattleDatasAddress);
}
engine::Ref<FXDatas> TuningAssets::LoadFXDatas() { return LoadOrDefaults<FXDatas>(FXDatasAddress); }
engine::Ref<DebugDatas> TuningAssets::LoadDebugDatas() {
  return LoadOrDefaults<DebugDatas>(DebugDatasAddress);
}
engine::Ref<CameraShakeData> TuningAssets::LoadCameraShakeData() {
  return LoadOrDefaults<CameraShakeData>(CameraShakeAddress);
}

engine::Ref<NetSettings> TuningAssets::LoadNetSettings() {
  return LoadOrDefaults<NetSettings>(NetSettingsAddress);
}

}  // namespace Pelorin::Match3::Datas
