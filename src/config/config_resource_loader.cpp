/*
 * Loads the static configuration tables from Lua over several frames and answers lookups in them.
 * LoadConfigFromLua fills the table members group by group, then derives the cup and game lists
 * from the constants and the sticker dictionary from the sticker table, and reports its task step
 * last. A table that fails is logged and the rest still load. The lookups scan the shared members
 * directly, so they find nothing in a table whose turn has not come yet.
 */
#include "config/config_resource_loader.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/core/split.h"
#include "engine/routine/wait.h"
#include "engine/script/patch.h"
#include "net/http_service.h"
#include "script_host/lua_env_manager.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::Defines;
using Pelorin::Tools::PLDebug;

/// Reads one table into `target`. A table that cannot be read is logged with its
/// name and what was missing, and left empty, so the lookups find nothing in it.
template <class Row>
void ReadInto(ConfigList<Row>& target, const std::string& table,
              ConfigList<Row> (*reader)(const std::string&)) {
  try {
    // The assignment happens only after the reader returns, so the target does not end up with
    // half a table. When a repeated load fails, the rows of the earlier one are dropped as well.
    target = reader(table);
  } catch (const std::exception& e) {
    PLDebug::LogError(fmt::format("config table {} was not loaded: {}", table, e.what()));
    target = ConfigList<Row>::New();
  }
}

// Scans in list order: of rows with the same id the first wins, and null rows are skipped, so
// `match` can use its argument unchecked. No match gives null, which callers of the Get methods
// must expect.
template <class Row, class Match>
engine::Ref<Row> FindFirst(const ConfigList<Row>& rows, Match match) {
  for (const auto& row : rows)
    if (row && match(*row)) return row;
  return nullptr;
}

/// A whole decimal 32-bit number, or an error that quotes the text.
std::int32_t ParseInt(std::string_view text) {
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The number must use up the whole text: "12a" stops at the letter and is refused, 2147483648 is
  // out of range, and a leading space or plus sign is not accepted. A leading minus is.
  if (error != std::errc() || at != end || text.empty())
    throw std::invalid_argument(fmt::format("'{}' is not a 32-bit integer", text));
  return value;
}

// Needed before ParseInt, which does not skip blanks: " 12 " becomes "12". Text of blanks alone
// becomes empty, which ParseInt then refuses.
std::string TrimmedCopy(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

/// The ids of the stickers `keep` selects, in list order.
template <class Keep>
engine::List<std::int32_t> StickerIds(const ConfigList<Datas::StickerConfig>& stickers, Keep keep) {
  // Each row is dereferenced without a check, so the sticker list must hold no null rows.
  std::vector<std::int32_t> ids;
  for (const auto& s : stickers)
    if (keep(*s)) ids.push_back(s->id);
  return engine::List<std::int32_t>(std::move(ids));
}

}  // namespace

// The template is defined in this source file, so a new T has to be instantiated here to be usable
// elsewhere. Failures leave as exceptions; LoadConfigFromLua catches and logs them.
template <class T>
T ConfigResourceLoader::LoadLuaCustomConfig(OrlamEngine::Lua::LuaEnvManager& luaEnv,
                                            const std::string& luaName) {
  const auto module = Defines::Lua::CustomDataDir + "/" + luaName;
  auto table = luaEnv.RequireAndGetLocalTable(module);
  if (!table) throw ConfigTableError("the module " + module + " returned no table");
  // The module's table converts through the binding, as a value handed to C++ would.
  T value{};
  lua_State* L = table->State()->Raw();
  // Push puts the table on the Lua stack for ReadAndPop to convert and remove, so the two calls
  // belong together; one without the other would unbalance the stack.
  table->Push(L);
  engine::lua::ReadAndPop(L, value, module);
  return value;
}

engine::Routine ConfigResourceLoader::LoadConfigFromLua(int taskId) {
  PATCHABLE_ROUTINE(LoadConfigFromLua, taskId);
  namespace L = OrlamEngine::Lua;
  using R = LuaConfigReader;
  const auto env = L::LuaEnvManager::GetInstance();
  try {
    // Opens the reading that EndReadConfig closes; the R readers must stay between the two. If
    // this fails, the reads are still tried and each table logs its own failure.
    R::BeginReadConfig();
  } catch (const std::exception& e) {
    PLDebug::LogError(fmt::format("config tables: {}", e.what()));
  }
  ReadInto(AILevelConfigs, Defines::Lua::aI_level_config, &R::ReadAILevelConfigList);
  ReadInto(GiftConfigs, Defines::Lua::gift_config, &R::ReadGiftConfigList);
  try {
    ConstConfig = R::ReadConstantConfig(Defines::Lua::constant_config);
  } catch (const std::exception& e) {
    PLDebug::LogError(
        fmt::format("config table {} was not loaded: {}", Defines::Lua::constant_config, e.what()));
    // Later code dereferences ConstConfig without a check, so a failed read leaves a default
    // record here rather than null.
    ConstConfig = engine::MakeRef<Datas::ConstantConfig>();
  }
  // Waiting a frame between groups spreads the load so that no single frame carries all of it.
  // Other code runs during these waits and can see some tables filled and others not.
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:AILevelConfigs,GiftConfigs,ConstConfig--Load complete");
  ReadInto(AvataConfigs, Defines::Lua::avata_config, &R::ReadAvataConfigList);
  ReadInto(CardConfigs, Defines::Lua::card_config, &R::ReadCardConfigList);
  ReadInto(ExpressionConfigs, Defines::Lua::expression_config, &R::ReadExpressionConfigList);
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:AvataConfigs,CardConfigs,ExpressionConfigs--Load complete");
  ReadInto(FlagConfigs, Defines::Lua::flag_config, &R::ReadFlagConfigList);
  // ConfigDataManager::HighLadder falls back to this table while no server list is set.
  ReadInto(highLadderConfigs, Defines::Lua::high_ladder_config, &R::ReadHighLadderConfigList);
  ReadInto(InviteFriendsConfigs, Defines::Lua::invite_friend_config, &R::ReadInviteFriendsConfigDataList);
  ReadInto(ModeConfigs, Defines::Lua::mode_config, &R::ReadModeConfigList);
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:FlagConfigs,HighLadderConfigs,InviteFriendsConfigs,ModeConfigs--Load complete");
  ReadInto(PapaLadderConfigs, Defines::Lua::papa_ladder_config, &R::ReadPapaLadderConfigList);
  ReadInto(PropConfigs, Defines::Lua::prop_config, &R::ReadPropConfigList);
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:PapaLadderConfigs,PropConfigs--Load complete");
  ReadInto(ShopConfigs, Defines::Lua::shop_config, &R::ReadShopConfigList);
  ReadInto(CommonGiftConfigs, Defines::Lua::common_sales, &R::ReadCommonGiftConfigList);
  ReadInto(SkinConfigs, Defines::Lua::skin_config, &R::ReadSkinConfigList);
  ReadInto(SpinConfigs, Defines::Lua::spin_config, &R::ReadSpinConfigList);
  ReadInto(StickersAwardConfigs, Defines::Lua::stickers_award_config, &R::ReadStickersAwardConfigList);
  ReadInto(PopWindowConfigs, Defines::Lua::popup_config, &R::ReadPopWindowConfigList);
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:ShopConfigs,SkinConfigs,SpinConfigs,StickersAwardConfigs,PopWindowConfigs--Load complete");
  ReadInto(StickerConfigs, Defines::Lua::sticker_config, &R::ReadStickerConfigList);
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:StickerConfigs--Load complete");
  ReadInto(IdConfigs, Defines::Lua::id_config, &R::ReadIdConfigList);
  ReadInto(IconSortConfigs, Defines::Lua::icon_sort, &R::ReadIconSortConfigList);
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:IdConfigs,IconSortConfigs--Load complete");
  // The last R reader has run; the two name lists below go through the script environment instead.
  R::EndReadConfig();
  // Pointers let one body fill both members. The try block sits inside the loop, so a failure with
  // the flag names does not keep the player names list from loading, and the failed member keeps
  // the value it had.
  for (auto [target, name] : {std::pair{&FlagNameConfigs, &Defines::Lua::flag_names_config},
                              std::pair{&NameConfigs, &Defines::Lua::names_config}}) {
    try {
      // Turning a missing environment into an exception sends it through the same logging, once
      // per list.
      if (!env) throw ConfigTableError("no script environment");
      *target = LoadLuaCustomConfig<std::vector<std::string>>(*env, *name);
    } catch (const std::exception& e) {
      PLDebug::LogError(fmt::format("config table {} was not loaded: {}", *name, e.what()));
    }
  }
  co_await engine::WaitFrames(1);

  PLDebug::Log("TD:FlagNameConfigs,NameConfigs--Load complete");
  // Both derived structures need their source tables, so these calls must stay after the reads of
  // the constants and the stickers.
  ParseInterConfig(ConstConfig->interConst.value_or(""));
  BuildStickerPrizeDict();
  // Reported last, so that whoever waits for this step also finds the derived data ready. Without
  // any helper the step goes unreported.
  if (const auto helper = _ieHelper ? _ieHelper : Pelorin::Tools::CoroutineHelper::GetInstance())
    helper->FinishTaskStep(taskId);
}

engine::Ref<ConfigResourceLoader> ConfigResourceLoader::Instance() { return Singleton::Instance(); }

// One dictionary holds two kinds of key. If stickers 7 and 8 are on page 12 of book 3 and sticker
// 9 is on page 1, key 312 holds 7 and 8, key 31 holds 9, and key 3 holds all three.
void ConfigResourceLoader::BuildStickerPrizeDict() {
  for (const auto& sticker : StickerConfigs) {
    const auto belong = sticker->belong;
    const auto page = sticker->page;
    try {
      // The page key is the two numbers' decimal digits joined: book 3, page 12 is 312.
      const auto pageKey = ParseInt(std::to_string(belong) + std::to_string(page));
      // The first sticker of a page gathers the ids of the whole page, so the later ones find the
      // key present and skip the scan.
      if (!StickerPrizeDict.ContainsKey(pageKey))
        StickerPrizeDict.Set(pageKey, StickerIds(StickerConfigs, [&](const Datas::StickerConfig& s) {
                               return s.belong == belong && s.page == page;
                             }));
    } catch (const std::exception& e) {
      // A joined key beyond 32 bits (or a negative page) cannot be a page key.
      PLDebug::LogError(fmt::format("sticker {}: no page key for book {} page {}: {}", sticker->id, belong,
                                    page, e.what()));
    }
    // Outside the try block on purpose of order: a sticker whose page key is refused, such as book
    // 30000 with page 99999, still gets its book entry.
    if (!StickerPrizeDict.ContainsKey(belong))
      StickerPrizeDict.Set(belong, StickerIds(StickerConfigs, [&](const Datas::StickerConfig& s) {
                             return s.belong == belong;
                           }));
  }
}

engine::Ref<Datas::CardConfig> ConfigResourceLoader::GetCardConfig(std::int32_t cardId) {
  PATCHABLE(GetCardConfig, cardId);
  return FindFirst(CardConfigs, [&](const Datas::CardConfig& r) { return r.id == cardId; });
}

engine::Ref<Datas::SkinConfig> ConfigResourceLoader::GetSkinConfig(std::int32_t Id) {
  PATCHABLE(GetSkinConfig, Id);
  // Ids of zero or less mean no skin here, even if the table had such a row.
  if (Id <= 0) return nullptr;
  return FindFirst(SkinConfigs, [&](const Datas::SkinConfig& r) { return r.skin_id == Id; });
}

engine::Ref<Datas::IdConfig> ConfigResourceLoader::GetIdConfig(std::int32_t Id) {
  PATCHABLE(GetIdConfig, Id);
  return FindFirst(IdConfigs, [&](const Datas::IdConfig& r) { return r.id == Id; });
}

engine::Ref<Datas::CommonGiftConfig> ConfigResourceLoader::GetCommonGiftConfig(std::int32_t id) {
  return FindFirst(CommonGiftConfigs, [&](const Datas::CommonGiftConfig& r) { return r.id == id; });
}

engine::Ref<Datas::StickerConfig> ConfigResourceLoader::GetStickerConfig(std::int32_t Id) {
  PATCHABLE(GetStickerConfig, Id);
  return FindFirst(StickerConfigs, [&](const Datas::StickerConfig& r) { return r.id == Id; });
}

engine::Ref<Datas::ExpressionConfig> ConfigResourceLoader::GetExpressionConfig(
    std::int32_t ExpressionConfigId) {
  PATCHABLE(GetExpressionConfig, ExpressionConfigId);
  return FindFirst(ExpressionConfigs,
                   [&](const Datas::ExpressionConfig& r) { return r.id == ExpressionConfigId; });
}

engine::Ref<Datas::ModeConfig> ConfigResourceLoader::GetModeConfig(std::int32_t id) {
  PATCHABLE(GetModeConfig, id);
  return FindFirst(ModeConfigs, [&](const Datas::ModeConfig& r) { return r.id == id; });
}

engine::Ref<Datas::PapaLadderConfig> ConfigResourceLoader::GetPapaLadderConfig(std::int32_t Id) {
  PATCHABLE(GetPapaLadderConfig, Id);
  return FindFirst(PapaLadderConfigs, [&](const Datas::PapaLadderConfig& r) { return r.Id == Id; });
}

// Picks the ladder's look by the player's progress: the event supplies the steps and theme ids,
// the player's data the step received. Null comes back when any of these is missing or the chosen
// theme has no row.
engine::Ref<Datas::PapaLadderConfig> ConfigResourceLoader::ChiosePapaLadderCoifig() {
  PATCHABLE(ChiosePapaLadderCoifig);
  auto event = Managers::ActivityManager::Instance()->GetActivityInfoResult(
      static_cast<std::int32_t>(LuaDatas::ActivityType::PapaLadder));
  auto user = Services::HttpService::Instance()->UserPapaData;
  if (!event || !user) return nullptr;
  auto info = event->activityInfo();
  auto steps = info ? info->rewards1() : nullptr;
  auto themes = info ? info->themeIds() : nullptr;
  // An event without steps or themes has no look to choose: the caller shows none.
  if (!steps || steps->Count() == 0 || !themes) return nullptr;
  auto last = steps->Item(steps->Count() - 1);
  if (!last) return nullptr;
  // The last step by position marks the finish. If its id is 5, a player at 4 gets the first theme
  // and a player at 5 the second.
  const int theme = user->receive() < last->id() ? 0 : 1;
  // A finished player needs a second theme; with only one listed there is nothing to return.
  if (themes->Count() <= theme) return nullptr;
  return GetPapaLadderConfig(themes->Item(theme));
}

// Returns the static table even when the server's list is set; ConfigDataManager::HighLadder is
// the call that prefers the server's.
ConfigList<Datas::HighLadderConfig> ConfigResourceLoader::GetHighLadderConfigs() {
  PATCHABLE(GetHighLadderConfigs);
  PLDebug::Log("--> Ladder local Config");
  return highLadderConfigs;
}

engine::List<engine::Ref<Datas::SpinReward>> ConfigResourceLoader::GetSpinRewards(
    const std::string& spinRewardStr) {
  PATCHABLE(GetSpinRewards, spinRewardStr);
  std::vector<engine::Ref<Datas::SpinReward>> slots;
  for (const auto& part : engine::Split(spinRewardStr, '|')) {
    const auto fields = engine::Split(part, ',');
    // "0,1001,5|1,1002,10" gives two slots, the first with index 0, id 1001 and count 5. Fields
    // are not trimmed, and one malformed slot throws to the caller, so no partial list is
    // returned.
    if (fields.size() != 3) throw std::invalid_argument(fmt::format("'{}' is not index,goodsId,count", part));
    auto slot = engine::MakeRef<Datas::SpinReward>();
    slot->index = ParseInt(fields[0]);
    slot->id = ParseInt(fields[1]);
    slot->count = ParseInt(fields[2]);
    slots.push_back(std::move(slot));
  }
  return engine::List<engine::Ref<Datas::SpinReward>>(std::move(slots));
}

// Splits text such as "100,5; 200,8" into two parallel lists: Inter_Cup gets 100 and 200,
// Inter_Level gets 5 and 8. Entries with the same index belong together.
void ConfigResourceLoader::ParseInterConfig(const std::string& interStr) {
  PATCHABLE(ParseInterConfig, interStr);
  Inter_Cup = engine::List<std::int32_t>::New();
  Inter_Level = engine::List<std::int32_t>::New();
  try {
    for (const auto& part : engine::Split(interStr, ';')) {
      const auto fields = engine::Split(part, ',');
      if (fields.size() != 2) throw std::invalid_argument(fmt::format("'{}' is not cups,games", part));
      // The games go in first: a bad cup count leaves one more games entry than cups.
      Inter_Level.Add(ParseInt(TrimmedCopy(fields[1])));
      Inter_Cup.Add(ParseInt(TrimmedCopy(fields[0])));
    }
  } catch (const std::exception& e) {
    // The error ends the parsing but keeps what came before: "100,5;x" leaves one entry in each
    // list.
    PLDebug::LogError(std::string(e.what()));
  }
}

engine::List<std::int32_t> ConfigResourceLoader::GetBookPrize(std::int32_t pageName) {
  PATCHABLE(GetBookPrize, pageName);
  engine::List<std::int32_t> ids;
  // Either kind of key works: 312 asks for page 12 of book 3, and 3 for the whole book. An unknown
  // key is not reported as an error.
  StickerPrizeDict.TryGetValue(pageName, ids);
  return ids;
}

engine::Ref<engine::AudioClip> ConfigResourceLoader::GetPageAudio(std::string audioName) {
  PATCHABLE(GetPageAudio, audioName);
  // An unset dictionary and an unknown name both give null, so the caller cannot tell them apart.
  if (!HomepageAudios) return nullptr;
  auto* found = HomepageAudios.Find(audioName);
  return found ? *found : nullptr;
}

}  // namespace Pelorin::Match3::Services
