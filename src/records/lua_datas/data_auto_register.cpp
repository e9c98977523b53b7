#include "records/lua_datas/data_auto_register.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/script/lua_value.h"
#include "engine/script/patch.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

namespace {

struct Registration {
  const std::type_info* type;
  engine::ViewConversion conversion;
};

// The check looks neither inside the table nor at the view's class: any table
// passes for every record type, and the conversion decides the class.
bool MayStandForRecord(lua_State* L, int index) { return engine::lua::MayStandForTable(L, index); }

template <class View>
engine::Object* ConvertToView(lua_State* L, int index) {
  const int reference = engine::lua::TableReference(L, index);
  if (reference == 0) return nullptr;
  return new View(reference, engine::Ref<engine::LuaState>(&engine::lua::StateOf(L)));
}

template <class View>
constexpr Registration Entry() {
  return {&typeid(View), {&MayStandForRecord, &ConvertToView<View>}};
}

template <class T>
using L = engine::LuaList<T>;

const auto kRegistrations = std::to_array<Registration>({
    // Records.
    Entry<SBattleSignupResult>(),
    Entry<SLocalInitInfoResult>(),
    Entry<SLocalEndInfoResult>(),
    Entry<BaseCommodity>(),
    Entry<CardCommodity>(),
    Entry<Commodity>(),
    Entry<StickersCommodity>(),
    Entry<SpinModel>(),
    Entry<UserCommodity>(),
    Entry<SpinCommodity>(),
    Entry<SkinEntity>(),
    Entry<RewardListItem>(),
    Entry<RewardItem>(),
    Entry<PrizeItem>(),
    Entry<SPerksItem>(),
    // Lists, one entry for each element type that a record's list key holds.
    Entry<L<Text>>(),
    Entry<L<Commodity>>(),
    Entry<L<std::int32_t>>(),
    Entry<L<CardCommodity>>(),
    Entry<L<BaseCommodity>>(),
    Entry<L<SpinCommodity>>(),
    Entry<L<SpinModel>>(),
    Entry<L<StickersCommodity>>(),
    Entry<L<std::int16_t>>(),
    Entry<L<SPerksItem>>(),
    Entry<L<SkinEntity>>(),
    Entry<L<RewardListItem>>(),
    Entry<L<PrizeItem>>(),
});

}  // namespace

DataAutoRegister::DataAutoRegister() { PATCHABLE_CONSTRUCTOR(); }

void DataAutoRegister::Init(const engine::Ref<engine::LuaState>& env) {
  PATCHABLE_STATIC(DataAutoRegister, Init, env);
  for (const Registration& registration : kRegistrations)
    env->RegisterView(*registration.type, registration.conversion);
}

int DataAutoRegister::RegisteredTypeCount() { return static_cast<int>(kRegistrations.size()); }

}  // namespace Pelorin::Match3::LuaDatas
