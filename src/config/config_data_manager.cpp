/*
 * Keeps the server's high-ladder text in one file per league and decides when that copy must be
 * replaced. A fetch compares the wanted league and version with the stamps in preferences, takes
 * the text from the cache, the login sync or the server, and hands it to the deserializing
 * methods, which parse it, then write the file, then the stamps. That path fills only the cache.
 * The list that HighLadder serves is separate state, changed through SetHighLadderConfigs.
 */
#include "config/config_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/assets/content_store.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "engine/script/json_record.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using ::Pelorin::Tools::PLDebug;
namespace fs = std::filesystem;

/// From this league on, a ladder row's prize is the previous row's next prize.
constexpr std::int32_t kPrizeHandDownLeague = 14;

// These names become part of the preference keys, so changing one leaves the stamps already stored
// under the old key unread.
std::string_view TypeName(DataConfigType type) {
  switch (type) {
    case DataConfigType::HighLadder: return "HighLadder";
    case DataConfigType::None: break;
  }
  return "None";
}

std::string DataFolderText() {
  std::string folder = engine::DataFolder::Path().string();
  std::ranges::replace(folder, '\\', '/');
  return folder;
}

// The error-code overload keeps a missing file or a failed removal from throwing; the outcome is
// dropped.
void DeleteIfPresent(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
}

/// The file's text, or empty when it is missing.
std::string ReadOrEmpty(const std::string& path) {
  return engine::ReadWholeFile(path).value_or(std::string());
}

}  // namespace

ConfigDataManager::ConfigDataManager() { PATCHABLE_CONSTRUCTOR(); }

std::string ConfigDataManager::GetHighLadderFilePath(std::int32_t leagueId) {
  PATCHABLE_STATIC(ConfigDataManager, GetHighLadderFilePath, leagueId);
  return fmt::format("plsynconfs/high_ladder_{}.json", leagueId);
}

std::string ConfigDataManager::GetHighLadderFullPath(std::int32_t leagueId) {
  PATCHABLE_STATIC(ConfigDataManager, GetHighLadderFullPath, leagueId);
  const std::string path = DataFolderText() + "/" + GetHighLadderFilePath(leagueId);
  // Existence checks and reads come through here too, so merely asking for the path makes the
  // folder. A failure to make it is not reported at this point.
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  return path;
}

// There is one pair of stamps per kind, not per league: SeasonConfigVersionHighLadder and
// SeasonIdVersionHighLadder describe the league stored last.
std::string ConfigDataManager::VersionKey(DataConfigType configType) {
  return fmt::format("SeasonConfigVersion{}", TypeName(configType));
}

std::string ConfigDataManager::LeagueKey(DataConfigType configType) {
  return fmt::format("SeasonIdVersion{}", TypeName(configType));
}

ConfigList<Datas::HighLadderConfig> ConfigDataManager::HighLadder() {
  PATCHABLE(HighLadder);
  return _highLadderConfigs ? _highLadderConfigs : ConfigResourceLoader::Instance()->highLadderConfigs;
}

void ConfigDataManager::SetHighLadderConfigsStringData(const std::string& configStr) {
  PATCHABLE(SetHighLadderConfigsStringData, configStr);
  if (configStr.empty()) return;
  try {
    // The rows come as a bare array; the container record reads it as its one member.
    auto configs = engine::FromJson<Datas::HighLadderConfigs>(R"({"configs":)" + configStr + "}");
    // A parse error leaves the try block before this call, so the list in use stays as it was.
    SetHighLadderConfigs(configs->configs);
  } catch (const std::exception& error) {
    PLDebug::LogError(error.what());
  }
}

void ConfigDataManager::SetHighLadderConfigs(const ConfigList<Datas::HighLadderConfig>& configs) {
  PATCHABLE(SetHighLadderConfigs, configs);
  _highLadderConfigs = configs;
  // The league is looked at only at this moment: in league 13 the rows stay as delivered, in
  // league 14 the loop runs.
  if (!configs || Managers::ActivityManager::Instance()->CurrentLeagueId() < kPrizeHandDownLeague) return;
  // Each row takes the previous row's next prize as delivered, never a prize changed here.
  for (int i = 1; i < configs.Count(); ++i) {
    // With next prizes A, B and C in rows 0, 1 and 2, row 1 gets A and row 2 gets B, while row 0
    // keeps its own prize. Only rwd is written and only nextprize is read, so a second run over
    // the same rows gives the same result.
    const auto& row = configs[i];
    const auto& previous = configs[i - 1];
    if (row && previous && row->Gete_n_type() == Datas::HighLadderType::HighLadderData)
      row->rwd = previous->nextprize;
  }
}

bool ConfigDataManager::IsRemoteSeasonConfigUpdated(DataConfigType configType, std::int32_t leagueId,
                                                    std::int32_t configVersion) {
  PATCHABLE(IsRemoteSeasonConfigUpdated, configType, leagueId, configVersion);
  // A version of zero or less cannot be compared with a stamp, so it asks for a replacement
  // whatever is cached.
  if (configVersion <= 0) return true;
  // The cache lives in the data folder, so that is where it is looked for.
  std::error_code error;
  if (configType == DataConfigType::HighLadder && !fs::exists(GetHighLadderFullPath(leagueId), error))
    return true;
  const std::string versionKey = VersionKey(configType);
  const std::string leagueKey = LeagueKey(configType);
  if (!engine::Preferences::HasKey(versionKey) || !engine::Preferences::HasKey(leagueKey)) return true;
  // The league is compared before the version, because a new league may start at a lower version.
  // With league 14, version 3 held, a request for 14/3 is current, 14/4 is not, and 15/1 is not
  // either, although 1 is below 3.
  if (engine::Preferences::GetInt(leagueKey) < leagueId) return true;
  return engine::Preferences::GetInt(versionKey) < configVersion;
}

void ConfigDataManager::FetchRemoteConfig(DataConfigType configType, std::int32_t leagueId,
                                          std::int32_t configVersion, std::function<void()> onSuccess,
                                          std::function<void()> onFail) {
  PATCHABLE(FetchRemoteConfig, configType, leagueId, configVersion, onSuccess, onFail);
  if (!IsRemoteSeasonConfigUpdated(configType, leagueId, configVersion)) {
    // Empty text means reading the league's own file back; no stamp changes. The callback then
    // runs before FetchRemoteConfig returns, as it does on the login sync path.
    DeserializeConfig(configType, leagueId, configVersion, "");
    if (onSuccess) onSuccess();
    return;
  }
  auto http = HttpService::Instance();
  if (http->LuaLoginSyncData && http->LuaLoginSyncData->data) {
    // A login sync without matchConfig yields the text "null", which counts as parsed: it is
    // stored and stamped like any other answer.
    const std::string text = http->LuaLoginSyncData->Member("matchConfig").value_or("null");
    FinishFetch(DeserializeConfig(configType, leagueId, configVersion, text), onSuccess, onFail);
    return;
  }
  auto param = engine::MakeRef<Datas::SRemoteConfigParam>();
  param->configType = static_cast<std::int32_t>(configType);
  param->id = leagueId;
  // The callbacks hold this reference, so the manager outlives the request even if its other
  // owners let go.
  engine::Ref<ConfigDataManager> self(this);
  http->FetchRemoteConfig(
      param,
      [self, configType, leagueId, configVersion, onSuccess, onFail](const std::string& text) {
        self->FinishFetch(self->DeserializeConfig(configType, leagueId, configVersion, text), onSuccess,
                          onFail);
      },
      [self, configType, leagueId, configVersion, onFail](std::int32_t code, const std::string& message) {
        PLDebug::LogWarningFormat("FetchDataConfig - {0} - code:{1} - msg:{2}",
                                  {std::string(TypeName(configType)), std::to_string(code), message});
        // After a failed request the cached file is read back, but the stamps stay as they are, so
        // the next call still finds an update due. The caller gets onFail even when the cached
        // file parses.
        self->DeserializeConfig(configType, leagueId, configVersion, "");
        if (onFail) onFail();
      });
}

void ConfigDataManager::FinishFetch(bool parsed, const std::function<void()>& onSuccess,
                                    const std::function<void()>& onFail) {
  if (parsed) {
    if (onSuccess) onSuccess();
  } else if (onFail) {
    onFail();
  }
}

bool ConfigDataManager::DeserializeConfig(DataConfigType configType, std::int32_t leagueId,
                                          std::int32_t configVersion, const std::string& jsonConfig) {
  PATCHABLE(DeserializeConfig, configType, leagueId, configVersion, jsonConfig);
  // Other kinds have no cache, so a fetch for them ends in onFail.
  if (configType != DataConfigType::HighLadder) return false;
  const bool arrived = !jsonConfig.empty();
  if (!DeserializeHighLadderConfig(leagueId, jsonConfig)) return false;
  // Only text that just arrived is of the requested version; the cached file keeps its own stamp.
  if (arrived) {
    engine::Preferences::SetInt(LeagueKey(configType), leagueId);
    engine::Preferences::SetInt(VersionKey(configType), configVersion);
  }
  return true;
}

bool ConfigDataManager::DeserializeHighLadderConfig(std::int32_t leagueId, const std::string& jsonConfig) {
  PATCHABLE(DeserializeHighLadderConfig, leagueId, jsonConfig);
  // Moving to league 15 removes the file of league 14; for league 1 there is no earlier file to
  // remove. This happens before the new text is looked at.
  if (leagueId - 1 > 0) DeleteIfPresent(GetHighLadderFullPath(leagueId - 1));
  const std::string path = GetHighLadderFullPath(leagueId);
  const std::string text = jsonConfig.empty() ? ReadOrEmpty(path) : jsonConfig;
  if (text.empty()) return false;
  try {
    // The parse is only a check and its result is dropped. The text is read as the container
    // record itself, not as the bare array that SetHighLadderConfigsStringData wraps.
    if (text != "null") engine::FromJson<Datas::HighLadderConfigs>(text);
  } catch (const std::exception& error) {
    PLDebug::LogError(fmt::format("\n Deserialize Online {0} Config Failed! \n{1}",
                                  TypeName(DataConfigType::HighLadder), error.what()));
    return false;
  }
  // Written only once it parsed, so a broken answer never replaces a good cache.
  if (!jsonConfig.empty()) {
    std::string error;
    if (!engine::WriteFileAtomically(path, jsonConfig, &error)) PLDebug::LogError(error);
  }
  return true;
}

void ConfigService::InitConfig() {
  // The configuration is read by the start-up load; there is nothing to prepare here.
  PATCHABLE(InitConfig);
}

}  // namespace Pelorin::Match3::Services
