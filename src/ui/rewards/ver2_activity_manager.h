// A view over the version-2 activities that the request service holds (the login
// sync's list, keyed by activity id): whether one runs, whether it is still on show
// after its end, and when it ends. The list stays the service's; this class keeps nothing.
#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "records/lua_datas/season_records.h"

namespace Pelorin::Match3::Managers {

class Ver2ActivityManager : public ::Pelorin::Tools::Singleton<Ver2ActivityManager> {
 public:
  static engine::Ref<Ver2ActivityManager> Instance() { return Singleton::Instance(); }

  /// The first entry of activity `type`, or none.
  engine::Ref<LuaDatas::ActivityInfoListV2> GetActivityInfoList(std::int32_t type);
  /// Replaces the first entry of activity `type` (whatever `info`'s own id) or appends.
  void UpdateActivityInfo(std::int32_t type, engine::Ref<LuaDatas::ActivityInfoListV2> info);
  void RemoveActivityInfo(std::int32_t type);
  /// True without an entry; an entry whose end is now is still open.
  bool IsActivityClosed(std::int32_t type);
  /// True until `showTime` ms after the end.
  bool IsActivityShowTime(std::int32_t aid);
  /// The entry's end (ms since 1970 UTC), or 0.
  std::int64_t GetActEntTime(std::int32_t aid);
  /// Pieces of a reward flight: 10 up to 100, else 20.
  std::int32_t PrizeCount(std::int32_t count);

 private:
  /// The service's list; none before the login sync.
  static engine::Ref<OrlamEngine::Lua::LuaList<LuaDatas::ActivityInfoListV2>> Items();
  /// Position (from 0) of the first entry of `type`, or -1.
  static int IndexOf(OrlamEngine::Lua::LuaList<LuaDatas::ActivityInfoListV2>& items, std::int32_t type);
};

}  // namespace Pelorin::Match3::Managers
