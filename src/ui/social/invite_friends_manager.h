// The model and service of inviting friends: the player's invite code and the
// invite link built from it, sharing the link, entering a friend's code and the two
// prizes that follow, the inviter's prizes for friends who joined, the ranking of
// the player's social-network friends, and the invite prizes of the player's cup
// level. It owns no screen: the invitation screens' scripts call it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/datas/meta_config_rows.h"
#include "core/singleton.h"
#include "engine/core/list.h"
#include "records/social_result_records.h"

namespace Pelorin::Match3::Managers {

class InviteFriendsManager : public ::Pelorin::Tools::Singleton<InviteFriendsManager> {
 public:
  using Action = std::function<void()>;
  using CodeAction = std::function<void(std::int32_t)>;
  template <class T>
  using Done = std::function<void(engine::Ref<T>)>;
  using RankList = std::vector<engine::Ref<Datas::InviteFriendsRankMember>>;

  static engine::Ref<InviteFriendsManager> Instance() { return Singleton::Instance(); }

  /// The cup bands when the constant configuration has none: "level:min,max|...",
  /// a max of -1 for no upper bound.
  static inline const std::string DefaultCupLevelConfig = "1:0,1100|2:1100,7000|3:7000,-1";
  static inline const std::string DefaultInputInviteCodeReward1 = "20017,1;11,1";
  static inline const std::string DefaultInputInviteCodeReward2 = "20018,1;20017,3;11,1;1,550";

  const std::string& GetBaseInviteUrl() const { return _baseInviteUrl; }
  void SetBaseInviteUrl(const std::string& url) { _baseInviteUrl = url; }
  const std::string& GetInputInviteCodeReward1() const { return _inputInviteCodeReward1; }
  void SetInputInviteCodeReward1(const std::string& text) { _inputInviteCodeReward1 = text; }
  const std::string& GetInputInviteCodeReward2() const { return _inputInviteCodeReward2; }
  void SetInputInviteCodeReward2(const std::string& text) { _inputInviteCodeReward2 = text; }
  const std::string& GetCupLevelConfig() const { return _cupLevelConfig; }
  void SetCupLevelConfig(const std::string& text) { _cupLevelConfig = text; }
  const std::optional<RankList>& GetFriendsList() const { return _friendsList; }

  std::string GetInviteCode() const { return _inviteCodeData->inviteCode; }
  std::int32_t GetRewardCount() const { return _inviteCodeData->rewards; }
  std::int32_t GetClaimLevel() const { return _inviteCodeData->claimLevel; }
  std::int32_t GetInviteCount() const { return _inviteCodeData->inviteCount; }
  engine::Ref<Datas::InviteFriendsCodeData> GetInviteCodeData() const { return _inviteCodeData; }
  engine::List<engine::Ref<Datas::InviteFriendsConfigData>> GetConfigData() const;

  /// The last answer of the inviter's prize claim.
  engine::Ref<Datas::InviteFriendsRewardData> InviteFriendsRewardData =
      engine::MakeRef<Datas::InviteFriendsRewardData>();
  /// The last list of players who entered the player's code.
  engine::Ref<Datas::InputInviteCodeFriends> InviteCodeFriends =
      engine::MakeRef<Datas::InputInviteCodeFriends>();

  void SetConstantConfig(const std::string& inviteUrl);
  /// The player's invite record: the cached one while it holds a code (unless forced),
  /// else the server's. An answer without a record is a failure (code 0).
  void FetchInviteCodeData(bool forceUpdate, Done<Datas::InviteFriendsCodeData> onComplete,
                           CodeAction onFail);
  void FetchInviteCodeFriendsData(Done<Datas::InputInviteCodeFriends> onComplete, Action onFailure);
  /// `BaseInviteUrl` + "?code=" + the player's code.
  void FetchInviteUrl(std::function<void(std::string)> onComplete);
  /// Logs the invitation, then copies the link with its text and hands it to the share sheet.
  void InviteFriends(Action onComplete);
  /// The friends' ranking, with the social profiles' names and pictures and, when
  /// there are social friends, the player's own entry, by cups, most first.
  void RequestFriendsList(std::vector<std::string> uids, std::function<void(RankList)> onComplete);
  void ReceiveInviteFriendsReward(Done<Datas::InviteFriendsRewardData> onSuccess, Action onFail);
  void FillInviteCodeReward1(const std::string& inviteCode,
                             Done<Datas::InviteFriendsCodeRewardData> onSuccess, CodeAction onFail);
  void FillInviteCodeReward2(Done<Datas::SPurchaseCommodityResult> onSuccess, CodeAction onFail);
  /// The connection-problem message box with its retry button.
  void HttpFailedTipView(Action onClickRetry);
  /// The invite prize rows of the player's cup level, by ascending id.
  engine::List<engine::Ref<Datas::InviteFriendsConfigData>> GetMyInviteFriendsRewardData();
  /// The player's cup level by the highest cups reached; 1 when no band holds them.
  std::int32_t GetRewardCupLevel();
  /// The level of the first band of `bands` that holds `maxCup`, 1 when none does;
  /// an entry that is not "level:min,max" is skipped.
  static std::int32_t CupLevelOf(const std::string& bands, std::int32_t maxCup);

 private:
  /// The player's own entry of the friends' ranking.
  engine::Ref<Datas::InviteFriendsRankMember> OwnRankEntry() const;
  void MergeRewardCounters(const engine::Ref<Datas::InviteFriendsInviteData>& counters);

  std::string _baseInviteUrl;
  engine::Ref<Datas::InviteFriendsCodeData> _inviteCodeData = engine::MakeRef<Datas::InviteFriendsCodeData>();
  std::string _inputInviteCodeReward1;
  std::string _inputInviteCodeReward2;
  std::string _cupLevelConfig;
  std::optional<RankList> _friendsList;
};

}  // namespace Pelorin::Match3::Managers
