// The season configuration the server delivers: the high-ladder table of the
// current league, kept as one JSON file per league in the data folder, with the
// league and version held recorded in preferences. `HighLadder` serves the
// server's list once one has been set, else the static table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/datas/meta_config_rows.h"
#include "config/lua_config_reader.h"
#include "core/singleton.h"

namespace Pelorin::Match3::Services {

/// The kinds of server-delivered configuration; only the high ladder has a cache.
enum class DataConfigType : std::int32_t { None = 0, HighLadder = 1 };

class ConfigDataManager : public ::Pelorin::Tools::Singleton<ConfigDataManager> {
 public:
  static engine::Ref<ConfigDataManager> Instance() { return Singleton::Instance(); }

  ConfigDataManager();

  /// "plsynconfs/high_ladder_<league>.json", relative to the data folder.
  static std::string GetHighLadderFilePath(std::int32_t leagueId);
  /// The league file's full path in the data folder (its folder is made when missing).
  static std::string GetHighLadderFullPath(std::int32_t leagueId);

  /// The server's list when one is set, else the static table.
  ConfigList<Datas::HighLadderConfig> HighLadder();

  /// A JSON array of high-ladder rows; empty text does nothing, a parse error is logged.
  void SetHighLadderConfigsStringData(const std::string& configStr);
  /// Keeps `configs` (none serves the static table again) and, from league 14 on, hands
  /// each ladder row the previous row's next prize.
  void SetHighLadderConfigs(const ConfigList<Datas::HighLadderConfig>& configs);

  /// Whether the held configuration must be replaced by that league and version.
  bool IsRemoteSeasonConfigUpdated(DataConfigType configType, std::int32_t leagueId,
                                   std::int32_t configVersion);
  /// Brings that league's configuration into the cache and calls exactly one of the two
  /// callbacks (each only when given): from the cache when it is current, from the login
  /// sync when it holds data, else from the server. An answer that does not parse keeps
  /// the cached file and fails.
  void FetchRemoteConfig(DataConfigType configType, std::int32_t leagueId, std::int32_t configVersion,
                         std::function<void()> onSuccess, std::function<void()> onFail);
  /// Stores (non-empty text) or reads back (empty text) the league's file and parses it;
  /// true when it parsed. Only text that just arrived records the league and version.
  bool DeserializeConfig(DataConfigType configType, std::int32_t leagueId, std::int32_t configVersion,
                         const std::string& jsonConfig);
  bool DeserializeHighLadderConfig(std::int32_t leagueId, const std::string& jsonConfig);

  /// The preference keys of a configuration kind ("SeasonConfigVersion" + its name, and
  /// "SeasonIdVersion" + its name).
  static std::string VersionKey(DataConfigType configType);
  static std::string LeagueKey(DataConfigType configType);

 private:
  void FinishFetch(bool parsed, const std::function<void()>& onSuccess, const std::function<void()>& onFail);
  ConfigList<Datas::HighLadderConfig> _highLadderConfigs;
};

/// The configuration service that the scripts start; it has no work of its own.
class ConfigService : public ::Pelorin::Tools::Singleton<ConfigService> {
 public:
  static engine::Ref<ConfigService> Instance() { return Singleton::Instance(); }
  void InitConfig();
};

}  // namespace Pelorin::Match3::Services
