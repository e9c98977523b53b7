// The answers of the team calls as the client reads them: a team's profile, its
// members, a new team, and the cards that may be asked for. Plain copies, unlike the
// script-table records of the same names under `LuaDatas`. The server writes `tid` as
// text in the profile and as a number everywhere else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

/// A player's chosen avatar and frame (picture names of the tables).
class UserPhotoProfile : public engine::Object {
 public:
  std::string avatar;
  std::string avatarFrame;
};

/// A team's profile with its star totals; `t_city` is the team's flag.
class TeamInfoResult : public SBaseResult {
 public:
  std::string tid;
  std::int32_t gid = 0;
  std::int32_t t_type = 0;
  std::int32_t t_check = 0;
  std::int32_t team_limit = 0;
  std::int32_t item_count = 0;  // members
  std::int32_t weekStar = 0;
  std::int32_t totalStar = 0;
  std::int32_t seasonStar = 0;
  std::int32_t lastSeasonStar = 0;
  std::int32_t weekGiveCards = 0;
  std::int32_t teamLevel = 0;
  std::string t_name;
  std::string t_desc;
  std::string t_icon;
  std::string t_city;
  std::string t_language;
  std::string imGroupId;  // the team's chat group
};

class TeamListData : public SBaseResult {
 public:
  std::vector<engine::Ref<TeamInfoResult>> team;
};

/// One member of a team; `online` is whether the member's chat link is up.
class TeamListMember : public engine::Object {
 public:
  std::string uid;
  std::int32_t help = 0;
  std::string role;
  std::int32_t star = 0;
  std::int32_t helpOthers = 0;
  std::string city;
  std::string level;
  std::string nickName;
  std::string icon;
  std::int64_t tid = 0;
  std::int32_t cup = 0;
  std::int32_t cardGiven = 0;
  std::int32_t cardClaimed = 0;
  bool online = false;
  engine::Ref<UserPhotoProfile> avatar;
  std::int32_t monthlyCardLevel = 0;
};

/// A team's profile with its member list (`item`).
class SGetTeamItemsResult : public SBaseResult {
 public:
  std::int64_t tid = 0;
  std::int16_t gid = 0;
  std::int32_t t_type = 0;
  std::int32_t t_check = 0;
  std::int32_t team_limit = 0;
  std::int32_t item_count = 0;
  std::int32_t weekStar = 0;
  std::int32_t totalStar = 0;
  std::int32_t seasonStar = 0;
  std::int32_t lastSeasonStar = 0;
  std::int32_t weekGiveCards = 0;
  std::int32_t teamLevel = 0;
  std::string t_name;
  std::string t_desc;
  std::string t_icon;
  std::string t_city;
  std::string t_language;
  std::vector<engine::Ref<TeamListMember>> item;
};

/// The team as the creating or editing request left it, echoed with the call's names.
class SCreateTeamResponseData : public engine::Object {
 public:
  std::string gid;
  std::string uid;
  std::string name;
  std::string city;
  std::string level;
  std::string icon;
  std::string info;
  std::string language;
  std::string Service;
  std::string Method;
  std::string imGroupId;
  std::int64_t tid = 0;
  std::int32_t check = 0;
  std::int32_t open = 0;
};

/// The team's standing after creation or editing.
class SCreateTeamResponseTeam : public engine::Object {
 public:
  std::int32_t gid = 0;
  std::int32_t coin = 0;
  std::int32_t g_level = 0;
  std::int32_t g_help = 0;
  std::int32_t g_star = 0;
  std::int32_t g_score = 0;
  std::int32_t help_others = 0;
  std::int64_t tid = 0;
  std::string uid;
  std::string t_level;
  std::string sign_day;
  std::string tools;
};

class SCreateTeamResult : public SBaseResult {
 public:
  engine::Ref<SCreateTeamResponseData> data;
  engine::Ref<SCreateTeamResponseTeam> team;
};

/// A hero card that may be asked for: its id and how many the player holds.
class TeamHelpCardItem : public engine::Object {
 public:
  std::int32_t count = 0;
  std::int32_t id = 0;
  std::string index;
};

class TeamHelpCardData : public SBaseResult {
 public:
  std::vector<engine::Ref<TeamHelpCardItem>> cardList;
};

}  // namespace Pelorin::Match3::Datas
