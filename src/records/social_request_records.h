// The request bodies of the social calls: teams, players, the social-network friend
// list, notices and invitations. Each is written as JSON field by field in this order;
// a text never set goes out as null, as the server expects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/s_common_param.h"

namespace Pelorin::Match3::Datas {

using OptionalText = std::optional<std::string>;

/// The team list, filtered by a name when `search` is set.
class SGetTeamListParam : public SCommonParam {
 public:
  OptionalText search;
};

/// Names one team.
class SCommonTeamParam : public SCommonParam {
 public:
  std::int64_t tid = 0;
};

/// A new team, or a team's new settings; `open` and `check` are the server's admission flags.
class SCreatTeamParam : public SCommonParam {
 public:
  OptionalText name;
  OptionalText icon;
  OptionalText city;
  OptionalText info;
  OptionalText language;
  std::int32_t open = 0;
  std::int32_t check = 0;
};

class SJoinTeamParam : public SCommonParam {
 public:
  std::int64_t tid = 0;
};

/// The hero card the player asks the team for.
class SAskingForHelpParam : public SCommonParam {
 public:
  std::int32_t cardId = 0;
};

/// The team mate who receives a card.
class SGiveForHelpParam : public SCommonParam {
 public:
  OptionalText toId;
};

/// The player whose general info is wanted.
class SOtherInfo : public SCommonParam {
 public:
  OptionalText matchUid;
};

class SChangeNickNameParam : public SCommonParam {
 public:
  OptionalText nickName;
};

/// `icon` is a picture address.
class SUpdateUserInfoParam : public SCommonParam {
 public:
  OptionalText nickName;
  OptionalText icon;
};

class SIconFlagParam : public SCommonParam {
 public:
  OptionalText avatar;
  OptionalText frame;
};

/// Social-network user ids of the player's friends there.
class FacebookFriendsParam : public SCommonParam {
 public:
  std::vector<std::string> uids;
};

class SNoticeInfoParam : public SCommonParam {
 public:
  OptionalText language;
};

/// Social-network user ids to rank among the invited friends.
class SInviteFriendsRankParam : public SCommonParam {
 public:
  std::vector<std::string> outIds;
};

/// The invite code the player typed.
class SInviteFriendsCodeParam : public SCommonParam {
 public:
  OptionalText inviterCode;
};

}  // namespace Pelorin::Match3::Datas
