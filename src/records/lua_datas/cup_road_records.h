// One step of the cup road as the home widgets take it from their scripts: the cups
// at which it is reached and its prizes.
#pragma once

#include <cstdint>

#include "records/lua_datas/goods_records.h"
#include "records/lua_datas/lua_record.h"

namespace Pelorin::Match3::LuaDatas {

class SeasonPrizeItem : public engine::LuaTable {
 public:
  using LuaTable::LuaTable;
  LUA_DATA_KEY(std::int32_t, cro)
  LUA_DATA_KEY(List<BaseCommodity>, prize)
};

}  // namespace Pelorin::Match3::LuaDatas
