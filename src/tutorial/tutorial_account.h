// What the tutorial's gates read of the account beyond the login: the high ladder's cup
// steps with their reward states and the player's team (the season pass comes through
// `Match3Util::GetSeasonPassInfo`). The home scripts keep these in their model
// ("Game/Model/ModelManager"); each reads as none without a script environment, a
// model or a record.
#pragma once

#include "engine/core/object.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/team_records.h"

namespace Pelorin::Match3::Managers {

class TutorialAccount {
 public:
  TutorialAccount() = delete;

  /// The model's "GetLadderList": an array of {cup, status} steps, status 2 once rewarded.
  static engine::Ref<engine::LuaTable> LadderList();
  /// The model's "GetTeamInfo": the player's current team.
  static engine::Ref<LuaDatas::TeamInfoResult> TeamInfo();
};

}  // namespace Pelorin::Match3::Managers
