// The leaderboard calls' records: the request (which board, in which language) and
// the answers, a list of players or a list of teams in the server's order. Plain
// copies, unlike the script-table records of the same names under `LuaDatas`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// `type` is "player" or "team" (the request writes it); `language` picks the
/// regional board, and an unset one is sent as null (the global board).
class SGetPlayerRankParam : public SCommonParam {
 public:
  std::optional<std::string> language;
  std::optional<std::string> type;
};

/// One player of a leaderboard, with the player's team.
class ResultPlayerRank : public engine::Object {
 public:
  std::int32_t item_count = 0;
  std::int32_t gid = 0;
  std::int32_t t_type = 0;
  std::int32_t team_limit = 0;
  std::string t_desc;
  std::string t_city;  // the player's flag: a country code, or the chosen avatar frame
  std::int64_t tid = 0;
  std::int32_t t_check = 0;
  std::string uid;
  std::string u_icon;
  std::string t_name;
  std::string nick_name;
  std::int32_t g_star = 0;
  std::string t_icon;
  std::int32_t g_score = 0;
  std::string t_language;
  std::int32_t g_cup = 0;
  std::int32_t monthlyCardLevel = 0;
};

class PlayerRanksResult : public SBaseResult {
 public:
  std::vector<engine::Ref<ResultPlayerRank>> rankList;
  std::int64_t updateTime = 0;
};

/// One team of a leaderboard; `gid` is text here.
class ResultTeamRank : public engine::Object {
 public:
  std::int32_t item_count = 0;
  std::int32_t score = 0;
  std::string gid;
  std::string t_name;
  std::int32_t t_type = 0;
  std::int32_t team_limit = 0;
  std::string t_desc;
  std::string t_icon;
  std::string t_language;
  std::string t_city;
  std::int32_t t_check = 0;
  std::int64_t tid = 0;
};

class TeamRanksResult : public SBaseResult {
 public:
  std::vector<engine::Ref<ResultTeamRank>> rankList;
  std::int64_t updateTime = 0;
};

}  // namespace Pelorin::Match3::Datas
