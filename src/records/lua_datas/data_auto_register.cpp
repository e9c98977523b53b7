/*
 * Keeps one table of rows, each pairing a view type with the check and the conversion for it, and
 * copies the rows into a Lua environment on request. `Entry` builds a row from nothing but its
 * type, `Init` hands the rows to the environment in table order, and `RegisteredTypeCount` reads
 * the table's size. The rows hold nothing of a particular environment: a conversion finds its own
 * from the `lua_State` it is called with, so the same rows serve several.
 */
#include "records/lua_datas/data_auto_register.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/script/lua_value.h"
#include "engine/script/patch.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/cup_road_records.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/lua_record.h"
#include "records/lua_datas/season_records.h"
#include "records/lua_datas/shop_records.h"
#include "records/lua_datas/team_records.h"

namespace Pelorin::Match3::LuaDatas {

namespace {

struct Registration {
  // A pointer, because `std::type_info` cannot be copied; what `typeid` yields lives until the
  // program ends, so it never dangles.
  const std::type_info* type;
  // Filled by position in `Entry`: the check first, then the conversion.
  engine::ViewConversion conversion;
};

// The check looks neither inside the table nor at the view's class: any table
// passes for every record type, and the conversion decides the class.
bool MayStandForRecord(lua_State* L, int index) { return engine::lua::MayStandForTable(L, index); }

// Instantiated once for each row, since the class to create must be fixed in the function itself.
// `View` needs a constructor taking a reference and a state; the records inherit theirs from
// `LuaTable`, some through a base such as `BaseCommodity`.
template <class View>
engine::Object* ConvertToView(lua_State* L, int index) {
  const int reference = engine::lua::TableReference(L, index);
  // 0 stands for no table. Nil passes the check, so it ends here as a null object instead of a
  // view over nothing.
  if (reference == 0) return nullptr;
  // The state is looked up from `L`, which ties the view to the environment its table came from.
  return new View(reference, engine::Ref<engine::LuaState>(&engine::lua::StateOf(L)));
}

// The rows share one check and differ in type and conversion.
template <class View>
constexpr Registration Entry() {
  return {&typeid(View), {&MayStandForRecord, &ConvertToView<View>}};
}

// Names the list class itself, where `List` is a `Ref` to it; a row needs the class, since that is
// what the conversion creates.
template <class T>
using L = OrlamEngine::Lua::LuaList<T>;

// A new record, or a new element type in a list key, needs its own row here, or `Init` does not
// register it. For example, `modeList` of `SLocalInitInfoResult` needs the `std::int16_t` list and
// `rewardRankList` of `ActivityInfo` the list of lists. The array's size follows from the rows.
const auto kRegistrations = std::to_array<Registration>({
    // Records.
    Entry<SCommonResult>(),
    Entry<SLoginResult>(),
    Entry<SGetDeviceBindingResult>(),
    Entry<SFacebookBindResult>(),
    Entry<SBattleSignupResult>(),
    Entry<RewardActivitysResult>(),
    Entry<RewardActivityResult>(),
    Entry<TeamInfoResult>(),
    Entry<SGetTeamItemsResult>(),
    Entry<SCreateTeamResult>(),
    Entry<PlayerRanksResult>(),
    Entry<TeamRanksResult>(),
    Entry<SServerInfoResult>(),
    Entry<SeasonPassResult>(),
    Entry<GetSeasonPrizeInfo>(),
    Entry<SInitInfoResult>(),
    Entry<SPurchaseCommodityResult>(),
    Entry<SLocalInitInfoResult>(),
    Entry<SLocalEndInfoResult>(),
    Entry<SGetCommodityResult>(),
    Entry<SFinishTutorialResult>(),
    Entry<SOpenBoxResult>(),
    Entry<SignInfo>(),
    Entry<SAddCoinResult>(),
    Entry<ActivityInfoV2>(),
    Entry<ActivityInfoListV2>(),
    Entry<TeamHelpCardData>(),
    Entry<SConfigResult>(),
    Entry<SUserInfo>(),
    Entry<AdStageRewardData>(),
    Entry<RecevicePapaRankData>(),
    Entry<SPapaUserData>(),
    Entry<SpinResult>(),
    Entry<PapaRankData>(),
    Entry<BaseCommodity>(),
    Entry<SeasonPrizeItem>(),
    Entry<CardCommodity>(),
    Entry<SConfigItem>(),
    Entry<TeamHelpCardItem>(),
    Entry<SignRewardInfo>(),
    Entry<Commodity>(),
    Entry<ShopCommodity>(),
    Entry<SPerksItem>(),
    Entry<ItemInfo>(),
    Entry<BattleUserInfo>(),
    Entry<MatchInfo>(),
    Entry<UserCommodity>(),
    Entry<CommonRewardItemData>(),
    Entry<BookCompensation>(),
    Entry<StickersCommodity>(),
    Entry<SpinModel>(),
    Entry<ProtectionCard>(),
    Entry<MonthlyCard>(),
    Entry<UserExpression>(),
    Entry<SpinCommodity>(),
    Entry<UserTeamData>(),
    Entry<UserPhotoProfile>(),
    Entry<ActivityInfo>(),
    Entry<TeamListMember>(),
    Entry<SCreateTeamResponseData>(),
    Entry<SCreateTeamResponseTeam>(),
    Entry<ResultPlayerRank>(),
    Entry<ResultTeamRank>(),
    Entry<SeasonActiveInfo>(),
    Entry<SeasonPassUserInfo>(),
    Entry<SkinEntity>(),
    Entry<ActivityNextLeague>(),
    Entry<CardSales>(),
    Entry<RewardListItem>(),
    Entry<ActivityRankItem>(),
    Entry<GiftList>(),
    Entry<GiftDataItem>(),
    Entry<GiftData>(),
    Entry<GiftConfig>(),
    Entry<GetGiftReturn>(),
    Entry<GetTriggerGiftReturn>(),
    Entry<ActivityProgressRewardList>(),
    Entry<PiggyBankConfig>(),
    Entry<PapaReward>(),
    Entry<PapaTasks>(),
    Entry<TournamentPlayModeConfig>(),
    Entry<RewardItem>(),
    Entry<RankPrizeItem>(),
    Entry<PrizeItem>(),
    Entry<LadderInfo>(),
    Entry<SeasonPassData>(),
    // Lists, one entry for each element type that a record's list key holds.
    Entry<L<Text>>(),
    Entry<L<RewardActivityResult>>(),
    Entry<L<TeamListMember>>(),
    Entry<L<ResultPlayerRank>>(),
    Entry<L<ResultTeamRank>>(),
    Entry<L<Commodity>>(),
    Entry<L<std::int32_t>>(),
    Entry<L<CardCommodity>>(),
    Entry<L<BaseCommodity>>(),
    Entry<L<GiftDataItem>>(),
    Entry<L<GiftData>>(),
    Entry<L<GiftConfig>>(),
    Entry<L<SeasonPrizeItem>>(),
    Entry<L<SpinCommodity>>(),
    Entry<L<SpinModel>>(),
    Entry<L<StickersCommodity>>(),
    Entry<L<CommonRewardItemData>>(),
    Entry<L<std::int16_t>>(),
    Entry<L<SPerksItem>>(),
    Entry<L<ItemInfo>>(),
    Entry<L<BattleUserInfo>>(),
    Entry<L<ShopCommodity>>(),
    Entry<L<SignRewardInfo>>(),
    Entry<L<ActivityInfoListV2>>(),
    Entry<L<TeamHelpCardItem>>(),
    Entry<L<SConfigItem>>(),
    Entry<L<PapaRankData>>(),
    Entry<L<SkinEntity>>(),
    Entry<L<CardSales>>(),
    Entry<L<RewardListItem>>(),
    Entry<L<ActivityRankItem>>(),
    Entry<L<GiftList>>(),
    Entry<L<PiggyBankConfig>>(),
    Entry<L<PapaReward>>(),
    Entry<L<PapaTasks>>(),
    Entry<L<TournamentPlayModeConfig>>(),
    Entry<L<RankPrizeItem>>(),
    Entry<L<PrizeItem>>(),
    // The prizes of each ranking place, a list of lists.
    Entry<L<L<PrizeItem>>>(),
});

}  // namespace

// Registers nothing; that takes a call of the static `Init`, which needs no instance.
DataAutoRegister::DataAutoRegister() { PATCHABLE_CONSTRUCTOR(); }

void DataAutoRegister::Init(const engine::Ref<engine::LuaState>& env) {
  PATCHABLE_STATIC(DataAutoRegister, Init, env);
  // `env` is used unchecked, so it must not be null.
  for (const Registration& registration : kRegistrations)
    env->RegisterView(*registration.type, registration.conversion);
}

// Counts record and list rows together and needs no environment, so it gives the same number
// before and after `Init`.
int DataAutoRegister::RegisteredTypeCount() { return static_cast<int>(kRegistrations.size()); }

}  // namespace Pelorin::Match3::LuaDatas
