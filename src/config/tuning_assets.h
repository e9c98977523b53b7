// Where the shipped tuning assets live and how to get them: the battle, effect,
// debug and camera-shake settings and the request path's settings are JSON files in
// the content, read as their classes. A missing or unreadable file logs an error that names it and yields an
// asset with the built-in defaults, which are the same on every client.
#pragma once

#include <string_view>

#include "config/datas/battle_datas.h"
#include "config/datas/camera_shake_data.h"
#include "config/datas/debug_datas.h"
#include "config/datas/fx_datas.h"
#include "config/datas/net_settings.h"
#include "engine/core/script_marks.h"

namespace Pelorin::Match3::Datas {

class TuningAssets {
 public:
  TuningAssets() = delete;

  ZIN_HIDDEN static constexpr std::string_view BattleDatasAddress = "BattleDatas.json";
  ZIN_HIDDEN static constexpr std::string_view FXDatasAddress = "FXDatas.json";
  ZIN_HIDDEN static constexpr std::string_view DebugDatasAddress = "DebugDatas.json";
  /// The camera-shake settings of the battle camera ("CameraShake" and the tuning extension).
  ZIN_HIDDEN static constexpr std::string_view CameraShakeAddress = "CameraShake.json";
  ZIN_HIDDEN static constexpr std::string_view NetSettingsAddress = "NetSettings.json";

  /// Lets the asset system load these classes from their files; repeating it is harmless.
  static void RegisterLoaders();

  static engine::Ref<BattleDatas> LoadBattleDatas();
  static engine::Ref<FXDatas> LoadFXDatas();
  static engine::Ref<DebugDatas> LoadDebugDatas();
  static engine::Ref<CameraShakeData> LoadCameraShakeData();
  static engine::Ref<NetSettings> LoadNetSettings();
};

}  // namespace Pelorin::Match3::Datas
