// The plain team records of the team screens: the player's team and progress, the
// summary the team chat shows of the player's own team, and a team call's header.
// The login keeps the first one in its script-table twin (`LuaDatas::UserTeamData`).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace Pelorin::Match3::Types {

/// Why a team's card opens: to join the team or to look at it.
enum class TeamInfoType : std::int32_t { Join = 0, Info = 1 };

}  // namespace Pelorin::Match3::Types

namespace Pelorin::Match3::Datas {

/// The player's team and progress; `tid` is 0 while the player is in no team.
class UserTeamData : public engine::Object {
 public:
  std::string create_time;
  std::int32_t t_level = 0;
  std::string element_id;
  std::string extend_info;
  std::int64_t tid = 0;
  std::string level_time;
  std::string uid;
  std::int32_t g_level = 0;
  std::int32_t help_others = 0;
  std::int32_t max_cup = 0;  // the highest cup count ever reached
  std::int32_t g_help = 0;
  std::int32_t g_star = 0;
  std::int32_t g_score = 0;
  std::int32_t g_cup = 0;  // the cups held now
  std::int64_t coin = 0;
  std::int32_t match_level = 0;
};

/// The player's own team as the chat list's header shows it.
class MySelfTeamInfo : public engine::Object {
 public:
  std::string teamName;
  std::int32_t memberCount = 0;
  std::int32_t teamLimit = 0;
  std::int32_t totalStar = 0;
  std::string teamIcon;
};

/// The header of a team call as the server echoes it.
class TeamData : public engine::Object {
 public:
  std::string Method;
  std::string Service;
  std::int16_t gid = 0;
  std::int64_t time = 0;
  std::string uid;
};

}  // namespace Pelorin::Match3::Datas
