/*
 * Reads the script side's configuration tables into typed row objects, driven by one column list
 * per row class. BeginReadConfig fetches the script manager into a shared static reference, the
 * table readers look their tables up through it, and EndReadConfig lets it go, so table reads
 * belong between those two calls. A read opens the table, takes its keys, and fills one new row
 * per key. The constants are read straight from their module and need no manager. Trouble with a
 * table, row, column or module is thrown as a ConfigTableError, so a caller gets a complete list
 * or none.
 */
#include "config/lua_config_reader.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <variant>
#include <vector>

#include "engine/script/patch.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {

namespace {

using Datas::ConfigText;
using engine::LuaTable;
using engine::Ref;

/// One column of a row class: its script name and the field it fills.
template <class Row>
struct Column {
  // The key looked up in the script row. Lua keys are case-sensitive, so it must match the table's
  // spelling exactly.
  const char* name;
  // The type of the member pointer decides how the column is read. A 64-bit field is also filled
  // from a 32-bit read, so it receives values of the 32-bit range.
  std::variant<std::int32_t Row::*, std::int64_t Row::*, ConfigText Row::*> field;
};

// An initializer_list only points at its elements. The lists below are constants at namespace
// scope, so their elements live as long as the program; passing one by value copies no columns.
template <class Row>
using Columns = std::initializer_list<Column<Row>>;

// Being noreturn lets callers use it as the last statement of a path that should return a value,
// as OpenTable does in its handler. With table "spin_config" and "no such table" the message is:
// config table "spin_config": no such table.
[[noreturn]] void Fail(const std::string& table, const std::string& what) {
  throw ConfigTableError(fmt::format("config table \"{}\": {}", table, what));
}

/// Reads a number column as a 32-bit integer and a text column as text; a missing
/// number (nil does not convert) throws with the table, row and column named.
template <class Row>
void ReadColumns(const LuaTable& source, Row& row, Columns<Row> columns, const std::string& table,
                 const std::string& where) {
  // Columns are read in list order and the first one that fails ends the read. The fields before
  // it are already set by then, but the exception keeps the half-filled row from reaching any
  // list.
  for (const auto& column : columns) {
    try {
      // The visitor is compiled once for each pointer type in the variant, and `if constexpr`
      // keeps just the branch that fits the field, so no text is ever assigned to a number.
      std::visit(
          [&](auto member) {
            using Field = std::remove_reference_t<decltype(row.*member)>;
            if constexpr (std::is_same_v<Field, ConfigText>)
              row.*member = source.Get<ConfigText>(column.name);
            else
              row.*member = source.Get<std::int32_t>(column.name);
          },
          column.field);
    } catch (const ConfigTableError&) {
      // An error that already names its table goes on unchanged instead of getting a second
      // prefix.
      throw;
    } catch (const std::exception& e) {
      // For key 7 and column "price" the place reads: row 7, column "price", followed by the
      // script layer's own message.
      Fail(table, fmt::format("{}, column \"{}\": {}", where, column.name, e.what()));
    }
  }
}

/// The manager's table of that name and its keys, in the manager's order.
std::pair<Ref<LuaTable>, std::vector<std::int32_t>> OpenTable(const Ref<LuaTable>& manager,
                                                              const std::string& table) {
  // Reached with a null manager when a reader runs before BeginReadConfig or after EndReadConfig.
  // Each check here guards the call after it, so a failure is reported by its cause and not by a
  // later call on something absent.
  if (!manager) Fail(table, "the configuration manager is not open");
  if (!manager->HasFunction("GetConfig")) Fail(table, "the configuration manager has no GetConfig");
  auto config = manager->CallMethodFor<Ref<LuaTable>>("GetConfig", table);
  if (!config) Fail(table, "no such table");
  if (!config->HasFunction("GetKeys")) Fail(table, "the table has no GetKeys");
  try {
    // The keys must all convert to 32-bit integers. Whatever the call or the conversion throws is
    // reported under the one heading below, with its own text at the end.
    return {config, config->CallMethodFor<std::vector<std::int32_t>>("GetKeys")};
  } catch (const std::exception& e) {
    Fail(table, fmt::format("its keys are not integers: {}", e.what()));
  }
}

/// Every row of `table` as a `Row`, in key order; `extra` reads what the columns cannot.
template <class Row, class Extra>
ConfigList<Row> ReadTable(const Ref<LuaTable>& manager, const std::string& table, Columns<Row> columns,
                          Extra extra) {
  // Both the table and the keys are fetched once, before the first row; a table without keys gives
  // an empty list and no error.
  auto [config, keys] = OpenTable(manager, table);
  std::vector<Ref<Row>> rows;
  rows.reserve(keys.size());
  for (const auto key : keys) {
    // The key is the row's index in the script table, not its position in the result. Keys 101 and
    // 205 in that order become positions 0 and 1, so code that needs a row by its key has to
    // search for it or keep a map.
    const auto source = config->GetTableAt(key);
    const auto where = fmt::format("row {}", key);
    // A key without a row is an error rather than a skipped entry, because skipping would shift
    // the positions of all later rows.
    if (!source) Fail(table, where + " is missing");
    // Each row starts with the defaults of its class, so a field that has no column keeps its
    // default.
    auto row = engine::MakeRef<Row>();
    ReadColumns(*source, *row, columns, table, where);
    // Runs after the plain columns, so `extra` sees a row whose listed fields are already filled.
    // It also gets `where`, to name the same row in its own errors.
    extra(*source, *row, where);
    rows.push_back(std::move(row));
  }
  return ConfigList<Row>(std::move(rows));
}

// The form for tables with flat rows: it passes an `extra` that does nothing, so both forms share
// one loop.
template <class Row>
ConfigList<Row> ReadTable(const Ref<LuaTable>& manager, const std::string& table, Columns<Row> columns) {
  return ReadTable<Row>(manager, table, columns, [](const LuaTable&, Row&, const std::string&) {});
}

using namespace Datas;

// A listed number must be present in every row of the table, since a missing one fails the whole
// read. A new field needs a line here as well as in the row class; without it the field silently
// stays at its default.
const Columns<CardConfig> kCardColumns = {
    {"id", &CardConfig::id},
    {"sort", &CardConfig::sort},
    {"unlock", &CardConfig::unlock},
    {"grade", &CardConfig::grade},
    {"grade_name", &CardConfig::grade_name},
    {"star", &CardConfig::star},
    {"official_name", &CardConfig::official_name},
    {"group", &CardConfig::group},
    {"charge", &CardConfig::charge},
    {"icon", &CardConfig::icon},
    {"skill_icon", &CardConfig::skill_icon},
    {"icon_lock", &CardConfig::icon_lock},
    {"price", &CardConfig::price},
    {"price_type", &CardConfig::price_type},
    {"cooldown", &CardConfig::cooldown},
    {"release", &CardConfig::release},
    {"person", &CardConfig::person},
    {"purchase_title_icon", &CardConfig::purchase_title_icon},
    {"purchase_desc", &CardConfig::purchase_desc},
    {"name", &CardConfig::name},
    {"replace_name", &CardConfig::replace_name},
    {"nickname", &CardConfig::nickname},
    {"unlock_background", &CardConfig::unlock_background},
    {"unlock_name", &CardConfig::unlock_name},
    {"onecard", &CardConfig::onecard},
    {"fivecard", &CardConfig::fivecard},
    {"sealone", &CardConfig::sealone},
    {"sealfive", &CardConfig::sealfive},
    {"cardQuality", &CardConfig::cardQuality},
    {"unlock_buy", &CardConfig::unlock_buy},
    {"unlock_key", &CardConfig::unlock_key},
};

// Both content columns are kept as raw text; their "kind:value" parts are not split or checked
// here, so a malformed rule does not show up as a read error.
const Columns<GiftConfig> kGiftColumns = {
    {"id", &GiftConfig::id},
    {"type", &GiftConfig::type},
    {"trigger", &GiftConfig::trigger},
    {"trigger_content", &GiftConfig::trigger_content},
    {"priority", &GiftConfig::priority},
    {"filter_content", &GiftConfig::filter_content},
};

const Columns<AvataConfig> kAvataColumns = {{"id", &AvataConfig::id}, {"avataIcon", &AvataConfig::avataIcon}};

const Columns<ExpressionConfig> kExpressionColumns = {
    {"id", &ExpressionConfig::id},
    {"type", &ExpressionConfig::type},
    {"icon", &ExpressionConfig::icon},
    {"info", &ExpressionConfig::info},
};

const Columns<FlagConfig> kFlagColumns = {{"id", &FlagConfig::id}, {"flag", &FlagConfig::flag}};

// `n_type` is stored as the plain number and turned into HighLadderType only by Gete_n_type, so an
// unknown value passes the read. The prize texts also stay unparsed, including the default of cups
// to `n_crown`.
const Columns<HighLadderConfig> kHighLadderColumns = {
    {"id", &HighLadderConfig::id},
    {"crown", &HighLadderConfig::crown},
    {"item", &HighLadderConfig::item},
    {"rwd", &HighLadderConfig::rwd},
    {"info", &HighLadderConfig::info},
    {"n_type", &HighLadderConfig::n_type},
    {"home_display", &HighLadderConfig::home_display},
    {"s_bg", &HighLadderConfig::s_bg},
    {"n_crown", &HighLadderConfig::n_crown},
    {"icon", &HighLadderConfig::icon},
    {"h_bg", &HighLadderConfig::h_bg},
    {"title", &HighLadderConfig::title},
    {"nextprize", &HighLadderConfig::nextprize},
    {"home_seat", &HighLadderConfig::home_seat},
    {"home_seasonLogo", &HighLadderConfig::home_seasonLogo},
};

const Columns<InviteFriendsConfigData> kInviteColumns = {
    {"id", &InviteFriendsConfigData::id},
    {"reward", &InviteFriendsConfigData::reward},
    {"cupLevel", &InviteFriendsConfigData::cupLevel},
    {"level", &InviteFriendsConfigData::level},
};

const Columns<ModeConfig> kModeColumns = {
    {"id", &ModeConfig::id},         {"icon", &ModeConfig::icon},   {"hour", &ModeConfig::hour},
    {"colors", &ModeConfig::colors}, {"round", &ModeConfig::round}, {"step", &ModeConfig::step},
    {"charge", &ModeConfig::charge},
};

// Capitals vary from name to name: "Id" but "title", "ProgressPoint_OK" but "ProgressNode_Ok".
// Bringing them into one style here would make the lookups miss.
const Columns<PapaLadderConfig> kPapaLadderColumns = {
    {"Id", &PapaLadderConfig::Id},
    {"Name", &PapaLadderConfig::Name},
    {"MainEnterBtn", &PapaLadderConfig::MainEnterBtn},
    {"title", &PapaLadderConfig::title},
    {"Integral", &PapaLadderConfig::Integral},
    {"bg", &PapaLadderConfig::bg},
    {"PullUp", &PapaLadderConfig::PullUp},
    {"PullUpFill", &PapaLadderConfig::PullUpFill},
    {"PullUpBtn", &PapaLadderConfig::PullUpBtn},
    {"PullUpArrow", &PapaLadderConfig::PullUpArrow},
    {"PullUpText", &PapaLadderConfig::PullUpText},
    {"ProgressBG", &PapaLadderConfig::ProgressBG},
    {"ProgressFull", &PapaLadderConfig::ProgressFull},
    {"ProgressPoint", &PapaLadderConfig::ProgressPoint},
    {"ProgressPoint_OK", &PapaLadderConfig::ProgressPoint_OK},
    {"ProgressNode", &PapaLadderConfig::ProgressNode},
    {"ProgressNode_Ok", &PapaLadderConfig::ProgressNode_Ok},
    {"ProgressAcross", &PapaLadderConfig::ProgressAcross},
    {"ProgressAcross_Ok", &PapaLadderConfig::ProgressAcross_Ok},
    {"ProgressRate", &PapaLadderConfig::ProgressRate},
    {"PHB_D1Bg", &PapaLadderConfig::PHB_D1Bg},
    {"PHB_D1Text", &PapaLadderConfig::PHB_D1Text},
    {"PHB_Top", &PapaLadderConfig::PHB_Top},
    {"PHB_Bg", &PapaLadderConfig::PHB_Bg},
    {"PullUp_img", &PapaLadderConfig::PullUp_img},
    {"Bottom_img", &PapaLadderConfig::Bottom_img},
    {"FixM_img", &PapaLadderConfig::FixM_img},
    {"Fly_L", &PapaLadderConfig::Fly_L},
    {"Fly_R", &PapaLadderConfig::Fly_R},
};

const Columns<PropConfig> kPropColumns = {
    {"id", &PropConfig::id},
    {"icon", &PropConfig::icon},
    {"click", &PropConfig::click},
    {"item1_count", &PropConfig::item1_count},
    {"item1_price", &PropConfig::item1_price},
    {"item2_count", &PropConfig::item2_count},
    {"item2_price", &PropConfig::item2_price},
    {"unlocks", &PropConfig::unlocks},
    {"name", &PropConfig::name},
    {"price", &PropConfig::price},
};

const Columns<ShopConfig> kShopColumns = {
    {"id", &ShopConfig::id},           {"unlock", &ShopConfig::unlock}, {"name", &ShopConfig::name},
    {"content", &ShopConfig::content}, {"price", &ShopConfig::price},   {"buy", &ShopConfig::buy},
    {"type", &ShopConfig::type},
};

const Columns<CommonGiftConfig> kCommonGiftColumns = {
    {"id", &CommonGiftConfig::id},       {"card_id", &CommonGiftConfig::card_id},
    {"count", &CommonGiftConfig::count}, {"price", &CommonGiftConfig::price},
    {"name", &CommonGiftConfig::name},
};

const Columns<SkinConfig> kSkinColumns = {
    {"id", &SkinConfig::id},
    {"skin_icon", &SkinConfig::skin_icon},
    {"name_id", &SkinConfig::name_id},
    {"description_id", &SkinConfig::description_id},
    {"skin_portrait", &SkinConfig::skin_portrait},
    {"card_id", &SkinConfig::card_id},
    {"item_icon", &SkinConfig::item_icon},
    {"skin_type", &SkinConfig::skin_type},
    {"skin_id", &SkinConfig::skin_id},
    {"param1", &SkinConfig::param1},
    {"param2", &SkinConfig::param2},
    {"param3", &SkinConfig::param3},
    {"heroSkill_id", &SkinConfig::heroSkill_id},
    {"rate", &SkinConfig::rate},
    {"frame", &SkinConfig::frame},
    {"skin_description", &SkinConfig::skin_description},
    {"skin_tips", &SkinConfig::skin_tips},
    {"buy_type", &SkinConfig::buy_type},
    {"goods_id", &SkinConfig::goods_id},
};

// This table uses "Name" where most of the others use "name", and "insideRewardcs" is the key as
// it is looked up. `type` stays a number: 4 becomes NormalSpin and 5 SuperSpin only through
// Gete_type.
const Columns<SpinConfig> kSpinColumns = {
    {"id", &SpinConfig::id},
    {"Name", &SpinConfig::Name},
    {"consume", &SpinConfig::consume},
    {"productId", &SpinConfig::productId},
    {"gainSpinStar", &SpinConfig::gainSpinStar},
    {"type", &SpinConfig::type},
    {"serial", &SpinConfig::serial},
    {"minSerial", &SpinConfig::minSerial},
    {"unlockCup", &SpinConfig::unlockCup},
    {"maxSpinStar", &SpinConfig::maxSpinStar},
    {"insideRewardcs", &SpinConfig::insideRewardcs},
    {"outsideRewards", &SpinConfig::outsideRewards},
};

// These rows have no id column; `belong` names the book. The two prize columns stay text, while
// BookprizeConfig is the class that holds them as goods.
const Columns<StickersAwardConfig> kStickersAwardColumns = {
    {"belong", &StickersAwardConfig::belong},     {"pages", &StickersAwardConfig::pages},
    {"pageawd", &StickersAwardConfig::pageawd},   {"awards", &StickersAwardConfig::awards},
    {"complete", &StickersAwardConfig::complete},
};

const Columns<PopWindowConfig> kPopWindowColumns = {
    {"id", &PopWindowConfig::id},
    {"serial", &PopWindowConfig::serial},
    {"name", &PopWindowConfig::name},
    {"login_popup", &PopWindowConfig::login_popup},
    {"back_popup", &PopWindowConfig::back_popup},
    {"global_limit", &PopWindowConfig::global_limit},
    {"time_interval", &PopWindowConfig::time_interval},
    {"games_interval", &PopWindowConfig::games_interval},
    {"daily_limit", &PopWindowConfig::daily_limit},
};

// `belong` is the link to a sticker's book and matches the field of the same name in the prize
// rows.
const Columns<StickerConfig> kStickerColumns = {
    {"id", &StickerConfig::id},
    {"type", &StickerConfig::type},
    {"unlock", &StickerConfig::unlock},
    {"page", &StickerConfig::page},
    {"belong", &StickerConfig::belong},
    {"cover", &StickerConfig::cover},
    {"name", &StickerConfig::name},
    {"icon", &StickerConfig::icon},
    {"totalcount", &StickerConfig::totalcount},
    {"monthslocalizeKey", &StickerConfig::monthslocalizeKey},
    {"compensation", &StickerConfig::compensation},
};

// The order of a list does not change the filled row, only which column is named first when
// several are bad.
const Columns<IdConfig> kIdColumns = {
    {"param", &IdConfig::param},       {"id", &IdConfig::id},
    {"type", &IdConfig::type},         {"name", &IdConfig::name},
    {"icon", &IdConfig::icon},         {"localizeKey", &IdConfig::localizeKey},
    {"goods_id", &IdConfig::goods_id}, {"card_id", &IdConfig::card_id},
};

const Columns<IconSortConfig> kIconSortColumns = {
    {"id", &IconSortConfig::id},
    {"make_id", &IconSortConfig::make_id},
    {"show_where", &IconSortConfig::show_where},
    {"show_line", &IconSortConfig::show_line},
    {"show_limit", &IconSortConfig::show_limit},
};

// These names are looked up in the constants module's own table, not in a row, so the whole list
// fills a single object.
const Columns<ConstantConfig> kConstantColumns = {
    {"inviteFriendsCupLevel", &ConstantConfig::inviteFriendsCupLevel},
    {"friendsInviteRewards1", &ConstantConfig::friendsInviteRewards1},
    {"friendsInviteRewards2", &ConstantConfig::friendsInviteRewards2},
    {"climbLadderUnlockCup", &ConstantConfig::climbLadderUnlockCup},
    {"interConst", &ConstantConfig::interConst},
    {"guidanceMatchstickMenState", &ConstantConfig::guidanceMatchstickMenState},
    {"popupLimit", &ConstantConfig::popupLimit},
    {"popupTimesLimit", &ConstantConfig::popupTimesLimit},
};

// Used for the nested bands, not for a table of its own; "Ratio" has a capital while "min" and
// "max" do not.
const Columns<AIAreaRatio> kAreaRatioColumns = {
    {"min", &AIAreaRatio::min}, {"max", &AIAreaRatio::max}, {"Ratio", &AIAreaRatio::Ratio}};

/// The nested bands of a robot level, read by index from 1 to their length.
void ReadAreaRatios(const LuaTable& source, AILevelConfig& row, const std::string& table,
                    const std::string& where) {
  const auto ratios = source.GetTable("AreaRatios");
  // A level without the nested table is an error, but an empty one is accepted and gives a level
  // with no bands.
  if (!ratios) Fail(table, where + ": no AreaRatios");
  std::vector<Ref<AIAreaRatio>> bands;
  // Lua sequences start at 1, so a length of 3 reads the elements 1, 2 and 3, which land at
  // positions 0, 1 and 2.
  for (int i = 1, n = ratios->Length(); i <= n; ++i) {
    const auto element = ratios->GetTableAt(i);
    // Extends the row's place, so a bad number in the second band of row 3 is reported as: row 3,
    // AreaRatios[2], column "max".
    const auto at = fmt::format("{}, AreaRatios[{}]", where, i);
    if (!element) Fail(table, at + " is missing");
    auto band = engine::MakeRef<AIAreaRatio>();
    ReadColumns(*element, *band, kAreaRatioColumns, table, at);
    bands.push_back(std::move(band));
  }
  // The row gets its list only after every band has been read; this replaces the empty list it was
  // made with.
  row.AreaRatios = ConfigList<AIAreaRatio>(std::move(bands));
}

/// The environment's module table, or an error naming the module.
Ref<LuaTable> RequireModule(const std::string& module) {
  // The errors here lack the "config table" prefix, because what failed is a module or the
  // environment and no table has been opened yet.
  auto env = OrlamEngine::Lua::LuaEnvManager::GetInstance();
  if (!env) throw ConfigTableError("no script environment to read " + module + " from");
  auto table = env->RequireAndGetLocalTable(module);
  if (!table) throw ConfigTableError("the module " + module + " returned no table");
  return table;
}

}  // namespace

// Must succeed before any reader that uses `_configMgr`. The module is only the way to the
// manager: its GetInstance gives the object that later answers GetConfig.
void LuaConfigReader::BeginReadConfig() {
  PATCHABLE_STATIC(LuaConfigReader, BeginReadConfig);
  const auto module = RequireModule(kConfigManagerModule);
  if (!module->HasFunction("GetInstance"))
    throw ConfigTableError(fmt::format("{} has no GetInstance", kConfigManagerModule));
  // Stored before it is tested, so after the throw below the shared reference is null and table
  // readers fail with "not open" instead of using an earlier manager.
  _configMgr = module->CallStaticFor<Ref<LuaTable>>("GetInstance");
  if (!_configMgr)
    throw ConfigTableError(fmt::format("{}.GetInstance returned no manager", kConfigManagerModule));
}

// Table readers called after this throw until BeginReadConfig has run again; ReadConstantConfig
// still works, as it never touches the manager.
void LuaConfigReader::EndReadConfig() {
  PATCHABLE_STATIC(LuaConfigReader, EndReadConfig);
  _configMgr.Reset();
}

Ref<ConstantConfig> LuaConfigReader::ReadConstantConfig(const std::string& configPath) {
  PATCHABLE_STATIC(LuaConfigReader, ReadConstantConfig, configPath);
  // The routine passes the module's path; the constant is what is read.
  const auto module = RequireModule(kConstantModule);
  auto row = engine::MakeRef<ConstantConfig>();
  // There is no row key to report, so "the constants" takes the place of "row N" in an error.
  ReadColumns(*module, *row, kConstantColumns, kConstantModule, "the constants");
  return row;
}

// The order of the result matters here: a robot of level 3 uses the third row, at position 2,
// whatever its `AILevel` says. That order is the one GetKeys returns.
ConfigList<AILevelConfig> LuaConfigReader::ReadAILevelConfigList(const std::string& configPath) {
  PATCHABLE_STATIC(LuaConfigReader, ReadAILevelConfigList, configPath);
  // The single column is written in place; this temporary list lives until the whole call has
  // ended, which is long enough because ReadTable keeps no reference to it.
  return ReadTable<AILevelConfig>(_configMgr, configPath, {{"AILevel", &AILevelConfig::AILevel}},
                                  [&](const LuaTable& source, AILevelConfig& row, const std::string& where) {
                                    // Capturing by reference is enough, since ReadTable calls the
                                    // lambda only while this function is still running.
                                    ReadAreaRatios(source, row, configPath, where);
                                  });
}

// The plain readers: one table, one column list each.
#define ZIN_PLAIN_READER(Reader, Row, columns)                             \
  ConfigList<Row> LuaConfigReader::Reader(const std::string& configPath) { \
    PATCHABLE_STATIC(LuaConfigReader, Reader, configPath);                 \
    return ReadTable<Row>(_configMgr, configPath, columns);                \
  }
// Each line defines one member function that passes `configPath` to the manager as the table's
// name. The column list must belong to the same row class, or the line does not compile. A further
// flat table needs its row class, a column list above, a declaration in the class and a line here;
// one with nested data needs its own reader, as the robot levels have.
ZIN_PLAIN_READER(ReadGiftConfigList, GiftConfig, kGiftColumns)
ZIN_PLAIN_READER(ReadAvataConfigList, AvataConfig, kAvataColumns)
ZIN_PLAIN_READER(ReadCardConfigList, CardConfig, kCardColumns)
ZIN_PLAIN_READER(ReadExpressionConfigList, ExpressionConfig, kExpressionColumns)
ZIN_PLAIN_READER(ReadFlagConfigList, FlagConfig, kFlagColumns)
ZIN_PLAIN_READER(ReadHighLadderConfigList, HighLadderConfig, kHighLadderColumns)
ZIN_PLAIN_READER(ReadInviteFriendsConfigDataList, InviteFriendsConfigData, kInviteColumns)
ZIN_PLAIN_READER(ReadModeConfigList, ModeConfig, kModeColumns)
ZIN_PLAIN_READER(ReadPapaLadderConfigList, PapaLadderConfig, kPapaLadderColumns)
ZIN_PLAIN_READER(ReadPropConfigList, PropConfig, kPropColumns)
ZIN_PLAIN_READER(ReadShopConfigList, ShopConfig, kShopColumns)
ZIN_PLAIN_READER(ReadCommonGiftConfigList, CommonGiftConfig, kCommonGiftColumns)
ZIN_PLAIN_READER(ReadSkinConfigList, SkinConfig, kSkinColumns)
ZIN_PLAIN_READER(ReadSpinConfigList, SpinConfig, kSpinColumns)
ZIN_PLAIN_READER(ReadStickersAwardConfigList, StickersAwardConfig, kStickersAwardColumns)
ZIN_PLAIN_READER(ReadPopWindowConfigList, PopWindowConfig, kPopWindowColumns)
ZIN_PLAIN_READER(ReadStickerConfigList, StickerConfig, kStickerColumns)
ZIN_PLAIN_READER(ReadIdConfigList, IdConfig, kIdColumns)
ZIN_PLAIN_READER(ReadIconSortConfigList, IconSortConfig, kIconSortColumns)
#undef ZIN_PLAIN_READER

}  // namespace Pelorin::Match3::Services
