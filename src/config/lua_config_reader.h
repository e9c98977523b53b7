// Reads the game's tables from the scripts' configuration manager into typed rows.
// Between `BeginReadConfig` and `EndReadConfig` it holds the manager instance; each
// list reader asks the manager for one table by its script name, walks its keys in
// the order the manager gives them and copies each row's columns by name. A missing
// table, row, manager function or number column throws `ConfigTableError` naming the
// table and what was missing; an absent text column reads as null.
#pragma once

#include <stdexcept>
#include <string>

#include "config/datas/config_rows.h"
#include "config/datas/meta_config_rows.h"
#include "config/pop_window_config.h"
#include "engine/core/list.h"
#include "engine/script/lua_ref.h"

namespace Pelorin::Match3::Services {

class ZIN_HIDDEN ConfigTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class Row>
using ConfigList = engine::List<engine::Ref<Row>>;

class LuaConfigReader {
 public:
  LuaConfigReader() = delete;

  /// Fetches the configuration manager instance ("OrlamLua/Managers/ConfigManager":GetInstance()).
  static void BeginReadConfig();
  /// Releases the instance.
  static void EndReadConfig();
  /// True between the two.
  static bool IsReading() noexcept { return static_cast<bool>(_configMgr); }

  /// The constants module, read directly (not through the manager).
  static engine::Ref<Datas::ConstantConfig> ReadConstantConfig(const std::string& configPath);

  static ConfigList<Datas::AILevelConfig> ReadAILevelConfigList(const std::string& configPath);
  static ConfigList<Datas::GiftConfig> ReadGiftConfigList(const std::string& configPath);
  static ConfigList<Datas::AvataConfig> ReadAvataConfigList(const std::string& configPath);
  static ConfigList<Datas::CardConfig> ReadCardConfigList(const std::string& configPath);
  static ConfigList<Datas::ExpressionConfig> ReadExpressionConfigList(const std::string& configPath);
  static ConfigList<Datas::FlagConfig> ReadFlagConfigList(const std::string& configPath);
  static ConfigList<Datas::HighLadderConfig> ReadHighLadderConfigList(const std::string& configPath);
  static ConfigList<Datas::InviteFriendsConfigData> ReadInviteFriendsConfigDataList(
      const std::string& configPath);
  static ConfigList<Datas::ModeConfig> ReadModeConfigList(const std::string& configPath);
  static ConfigList<Datas::PapaLadderConfig> ReadPapaLadderConfigList(const std::string& configPath);
  static ConfigList<Datas::PropConfig> ReadPropConfigList(const std::string& configPath);
  static ConfigList<Datas::ShopConfig> ReadShopConfigList(const std::string& configPath);
  static ConfigList<Datas::CommonGiftConfig> ReadCommonGiftConfigList(const std::string& configPath);
  static ConfigList<Datas::SkinConfig> ReadSkinConfigList(const std::string& configPath);
  static ConfigList<Datas::SpinConfig> ReadSpinConfigList(const std::string& configPath);
  static ConfigList<Datas::StickersAwardConfig> ReadStickersAwardConfigList(const std::string& configPath);
  static ConfigList<Datas::PopWindowConfig> ReadPopWindowConfigList(const std::string& configPath);
  static ConfigList<Datas::StickerConfig> ReadStickerConfigList(const std::string& configPath);
  static ConfigList<Datas::IdConfig> ReadIdConfigList(const std::string& configPath);
  static ConfigList<Datas::IconSortConfig> ReadIconSortConfigList(const std::string& configPath);

  /// The module of the manager and the module of the constants.
  ZIN_HIDDEN static constexpr const char* kConfigManagerModule = "OrlamLua/Managers/ConfigManager";
  ZIN_HIDDEN static constexpr const char* kConstantModule = "Game/Config/CustomData/constant_config";

 private:
  static inline engine::Ref<engine::LuaTable> _configMgr;
};

}  // namespace Pelorin::Match3::Services
