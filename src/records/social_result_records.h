// The answers of the player, friend, notice and invitation calls as the client reads
// them. Plain copies, unlike the script-table records of the same names under `LuaDatas`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/purchase_records.h"
#include "records/s_common_param.h"
#include "records/team_result_records.h"

namespace Pelorin::Match3::Datas {

/// Another player's profile card.
class ResultUserGeneralInfo : public SBaseResult {
 public:
  std::string uid;
  std::string nickName;
  std::string icon;
  std::string countryCode;
  std::string teamName;
  std::int32_t cup = 0;
  std::int32_t winCount = 0;
  std::int32_t currentWinCount = 0;
  std::int32_t longWinCount = 0;
  std::int32_t totalGameCount = 0;
  std::int32_t totalStar = 0;
  std::int32_t avgScore = 0;
  std::int32_t maxScore = 0;
  std::int32_t likeNum = 0;
  std::int32_t monthlyCardLevel = 0;
  engine::Ref<UserPhotoProfile> avatar;
  std::vector<std::string> likeNumList;
};

/// The answer of a social-login binding: the account the social login belongs to.
class SFacebookBindResult : public SBaseResult {
 public:
  bool isNew = false;
  std::string uid;
  std::string gid;
  std::string nickName;
  std::int32_t coin = 0;
  std::int32_t crown = 0;

  /// The six values one a line, in member order; the flag as "True" or "False".
  std::string ToString();
};

/// A game player who is the player's friend on the social network; `opUid` is the
/// friend's social-network id.
class SFriendMember : public engine::Object {
 public:
  std::string uid;
  std::string opUid;
  std::string nickName;
  std::string icon;
  std::string teamId;
  std::string teamName;
  std::string teamIcon;
  std::int32_t cup = 0;
};

/// The friend list's answer is a bare JSON list; it is read into this record's one field.
class SFriendMemberList : public SBaseResult {
 public:
  std::vector<engine::Ref<SFriendMember>> list;
};

class NotificationItem : public engine::Object {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t version = 0;
  std::string title;
  std::string content;
};

class NoticeInfoItem : public engine::Object {
 public:
  std::string title;
  std::int32_t type = 0;
  std::string content;
};

/// The game notice of a client version: shown even when seen when `forceShow`.
class NoticeInfoData : public engine::Object {
 public:
  std::string version;
  bool forceShow = false;
  bool forceUpdate = false;
  std::vector<engine::Ref<NoticeInfoItem>> notifications;
};

/// The notices to show before and after the home page's pop-ups.
class SNotificationData : public SBaseResult {
 public:
  std::vector<engine::Ref<NotificationItem>> before;
  std::vector<engine::Ref<NotificationItem>> after;
};

/// The inviter's counters: users who joined with the player's code, and the inviter
/// rewards the server reports.
class InviteFriendsInviteData : public SBaseResult {
 public:
  std::int32_t inviteCount = 0;
  std::int32_t rewards = 0;
};

/// `claimLevel`: the invitee's claim stage (0 nothing claimed, 1 after the first step,
/// 2 after the second); `inviteCode` the player's own code.
class InviteFriendsCodeData : public InviteFriendsInviteData {
 public:
  std::int32_t claimLevel = 0;
  std::string inviteCode;
};

/// A social-network friend in the invitation ranking.
class InviteFriendsRankMember : public engine::Object {
 public:
  std::int32_t cup = 0;
  std::string outId;
  std::string teamName;
  std::string icon;
  std::string uid;
  std::string nickname;
};

/// The ranking's answer is a bare JSON list; it is read into this record's one field.
class InviteFriendsRankList : public SBaseResult {
 public:
  std::vector<engine::Ref<InviteFriendsRankMember>> list;
};

/// The goods of the first step of an entered code, and the counters after it.
class InviteFriendsCodeRewardData : public SBaseResult {
 public:
  engine::Ref<SPurchaseCommodityResult> productModel;
  engine::Ref<InviteFriendsInviteData> userInvite;
};

class InviteFriendsInvitedUser : public engine::Object {
 public:
  std::string nickname;
  std::string icon;
  std::string uid;
};

/// The inviter's goods for the friends who joined, the counters, and those friends.
class InviteFriendsRewardData : public SBaseResult {
 public:
  std::vector<engine::Ref<SPurchaseCommodityResult>> productModels;
  engine::Ref<InviteFriendsInviteData> userInvite;
  std::vector<engine::Ref<InviteFriendsInvitedUser>> inviteFriends;
};

/// The users who entered the player's code.
class InputInviteCodeFriends : public SBaseResult {
 public:
  std::vector<engine::Ref<InviteFriendsInvitedUser>> friends;
};

}  // namespace Pelorin::Match3::Datas
