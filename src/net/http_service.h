// The client's one facade for the game server's JSON API. Every call builds a
// request record, turns it into a URL (base address / service / method) and a JSON
// body, and posts both through the HTTP utility with a retry policy; the client
// headers (bearer token, platform and versions) go with every request.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/link/custom_net_data.h"
#include "config/datas/meta_config_rows.h"
#include "core/singleton.h"
#include "engine/core/script_marks.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/script/json_record.h"
#include "engine/script/lua_ref.h"
#include "net/i_http_util.h"
#include "net/login_sync_data.h"
#include "net/s_common_result.h"
#include "records/active_state.h"
#include "records/activity_request_records.h"
#include "records/battle_request_records.h"
#include "records/daily_mode_records.h"
#include "records/goods_request_records.h"
#include "records/lua_datas/account_records.h"
#include "records/lua_datas/battle_records.h"
#include "records/lua_datas/gift_records.h"
#include "records/lua_datas/ladder_records.h"
#include "records/lua_datas/season_records.h"
#include "records/lua_datas/shop_records.h"
#include "records/purchase_records.h"
#include "records/rank_records.h"
#include "records/reward_request_records.h"
#include "records/reward_result_records.h"
#include "records/s_login_param.h"
#include "records/s_remote_config_param.h"
#include "records/season_request_records.h"
#include "records/social_request_records.h"
#include "records/social_result_records.h"
#include "records/team_result_records.h"
#include "records/watch_ad_records.h"

namespace Pelorin::Match3::Services {

class HttpService : public ::Pelorin::Tools::Singleton<HttpService> {
 public:
  enum class HTTPResultCode : std::int32_t { SUCCESS = 200, DEVICE_EXIST = 4118 };

  /// The scripts' user-info table, as the login left it (shared, never copied).
  using LoginSuccess = std::function<void(engine::Ref<engine::LuaTable>)>;
  using CodeFailure = std::function<void(std::int32_t, const std::string&)>;
  using Failure = std::function<void()>;
  struct HttpServiceCallback;
  using HttpMessageHandle =
      std::function<void(const engine::Ref<HttpServiceCallback>&, std::int32_t, const std::string&)>;
  /// A call parked until the scripts answer it through `HandleHttpMsg`.
  struct HttpServiceCallback : engine::Object {
    ZIN_HIDDEN std::any OnSuccess;  // checked for its exact type before the call
    ZIN_HIDDEN std::any OnFailure;
    ZIN_HIDDEN HttpMessageHandle Handler;
  };

  /// The service, made on first use (scripts reach it by this name too).
  static engine::Ref<HttpService> Instance();

  /// Takes the process's HTTP utility; the scripts call it before the first request.
  void Init();
  /// The headers of every later request; an absent token gives "Bearer ".
  void SetHeaders(const std::optional<std::string>& token, const std::string& version,
                  const std::string& resVersion);
  /// Drops the service: the next use makes a fresh one, without a utility until `Init`.
  void Dispose();

  // ---- Login and login sync (http_service_login.cpp). The scripts send the login
  // request themselves and answer through `HandleHttpMsg`.
  /// Finishes at once from login-sync data; otherwise asks the hall scripts to log in.
  void UserLogin(const engine::Ref<Datas::SLoginParam>& param, LoginSuccess onSuccess, CodeFailure onFailed);
  /// Keeps the login-sync document; a text that holds none clears it.
  void HandleLoginSync(const std::string& msg);
  /// The scripts' answer to the parked call `callbackName`: 200 for success.
  void HandleHttpMsg(const std::string& callbackName, std::int32_t code, const std::string& errorMsg);
  /// Asks the scripts to refresh the basic info; `onSuccess` runs when they answer
  /// (a failed refresh is logged and releases the waiter too).
  void UpdateUserBasicInfo(std::function<void()> onSuccess);

  // ---- Matchmaking and the robot battle's calls (http_service_battle.cpp).
  using GameStateSuccess = std::function<void(engine::Ref<LuaDatas::SInitInfoResult>)>;
  /// The player's game state: from the login-sync document when the session holds one
  /// (at once, an absent member included), else from the server, retried with the tip.
  /// An answer that is no record is logged with its data and takes the failure step.
  void RequestInitInfo(GameStateSuccess onSuccess, CodeFailure onFail);
  /// Tells the server the robot battle of `roomNo` starts; the answer's data is not read.
  void RequestLocalBattleStart(const std::string& roomNo, std::function<void()> onSuccess,
                               CodeFailure onFail);
  using SignupSuccess = std::function<void(engine::Ref<Datas::SBattleSignupResult>)>;
  /// The code and the failure text read as the server's error record (none when the
  /// text is no such record).
  using SignupFailure = std::function<void(std::int32_t, engine::Ref<Datas::RErrCode>)>;
  /// Enters matchmaking with the sign-up; a failure is a warning after the caller heard.
  engine::Ref<::Pelorin::Tools::IPostTask> BattleSignup(const engine::Ref<Datas::SBattleSignupParam>& param,
                                                        SignupSuccess onSuccess, SignupFailure onFailure,
                                                        Datas::PostRetryType postRetryType);
  /// Leaves matchmaking, retried with the tip.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestCancelSearch(std::function<void()> onSuccess,
                                                               CodeFailure onFail);

  using InitInfoSuccess = std::function<void(engine::Ref<Datas::SLocalInitInfoResult>)>;
  using EndInfoSuccess = std::function<void(engine::Ref<Datas::SLocalEndInfoResult>)>;
  /// The start record of a robot battle for the sign-up; the task can be stopped.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestLocalBattleInitInfo(
      const engine::Ref<Datas::SBattleSignupParam>& param, InitInfoSuccess onSuccess, CodeFailure onFail,
      Datas::PostRetryType postRetryType);
  /// Settles the first run with the server, retried with the tip; a failure is logged,
  /// and told to `onFail` when one is given.
  void RequestTutorialResult(const engine::Ref<Datas::SFinishTutorialParam>& param,
                             std::function<void(engine::Ref<Datas::SFinishTutorialResult>)> onSuccess,
                             CodeFailure onFail = nullptr);
  /// The settlement of a robot battle, retried with the weak-signal tip.
  void RequestLocalBattleEndInfo(const engine::Ref<Datas::SLocalEndInfoParam>& param,
                                 EndInfoSuccess onSuccess, CodeFailure onFail);

  /// Posts the ladder-event points of the battle just ended; the answer's data is not
  /// read, so `onSuccess` takes nothing.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestBattleEndPapaLadderScore(
      const engine::Ref<Datas::SPapaLadderScoreParam>& param, std::function<void()> onSuccess,
      CodeFailure onFail, Datas::PostRetryType postRetryType);

  // ---- The daily mode (http_service_daily.cpp).
  using SpecialUnlockSuccess = std::function<void(engine::Ref<Datas::RSpecialUnlock>)>;
  /// The daily mode's state for this player.
  void RequestSpecialUnlockInfo(SpecialUnlockSuccess onSuccess, CodeFailure onFail);

  // ---- Pictures (http_service_icons.cpp).
  using IconSuccess = std::function<void(engine::Ref<engine::Sprite>, const std::string&)>;
  /// Downloads a player's picture (http or https only, at most `kMaxIconBytes`) and
  /// hands it over with its address, so that a list cell can tell whether it still
  /// shows that player. No address gives the default picture and the empty text at
  /// once; any other address fails. Never retried. Returns the running download (its
  /// `Stop` ends it without a callback), none when nothing is downloaded.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestUserIcon(const std::string& address, IconSuccess onSuccess,
                                                           Failure onFail);
  /// The same as `RequestUserIcon`.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestUserIconReturnUrl(const std::string& address,
                                                                    IconSuccess onSuccess, Failure onFail);
  static constexpr std::size_t kMaxIconBytes = 2 * 1024 * 1024;

  // ---- Teams (http_service_teams.cpp). All retried with the weak-signal tip; every
  // failure is logged after the caller heard of it, and data that does not fit its
  // record is a failure too.
  template <class T>
  using Answer = std::function<void(engine::Ref<T>)>;
  using TextSuccess = std::function<void(const std::string&)>;
  using TextFailure = std::function<void(const std::string&)>;
  void RequestTeamList(const engine::Ref<Datas::SGetTeamListParam>& param,
                       Answer<Datas::TeamListData> onSuccess, CodeFailure onFail);
  void RequestTeamInfo(const engine::Ref<Datas::SCommonTeamParam>& param,
                       Answer<Datas::TeamInfoResult> onSuccess, CodeFailure onFail);
  void RequestTeamItemsList(const engine::Ref<Datas::SCommonTeamParam>& param,
                            Answer<Datas::SGetTeamItemsResult> onSuccess, Failure onFail);
  void RequestCreateTeam(const engine::Ref<Datas::SCreatTeamParam>& param,
                         Answer<Datas::SCreateTeamResult> onSuccess, CodeFailure onFail);
  void RequestUpdateTeam(const engine::Ref<Datas::SCreatTeamParam>& param,
                         Answer<Datas::SCreateTeamResult> onSuccess, CodeFailure onFail);
  void RequestJoinTeam(const engine::Ref<Datas::SJoinTeamParam>& param,
                       Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail);
  /// Posts "{}".
  void RequestLeaveTeam(Answer<Datas::SCommonResult> onSuccess, Failure onFail);
  /// A failure is only logged: the caller hears nothing.
  void RequestAskHelp(const engine::Ref<Datas::SAskingForHelpParam>& param,
                      Answer<Datas::SCommonResult> onSuccess);
  /// A failure is only logged: the caller hears nothing.
  void RequestGiveHelp(const engine::Ref<Datas::SGiveForHelpParam>& param,
                       Answer<Datas::SCommonResult> onSuccess);
  /// The cards the player may ask the team for; posts "{}".
  void GetTeamHelpCard(Answer<Datas::TeamHelpCardData> onSuccess, CodeFailure onFail);

  // ---- Players, social-network friends and notices (http_service_social.cpp).
  void RequestUserGeneralInfo(const engine::Ref<Datas::SOtherInfo>& param,
                              Answer<Datas::ResultUserGeneralInfo> onSuccess, CodeFailure onFail);
  void ChangeNickName(const engine::Ref<Datas::SChangeNickNameParam>& param,
                      Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail);
  void UpdateUserInfo(const engine::Ref<Datas::SUpdateUserInfoParam>& param,
                      Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail);
  /// The answer's data text itself reaches `onSuccess` (empty when there is none).
  void ChangeIconFlag(const engine::Ref<Datas::SIconFlagParam>& param, TextSuccess onSuccess,
                      CodeFailure onFail);
  using FriendListSuccess =
      std::function<void(std::optional<std::vector<engine::Ref<Datas::SFriendMember>>>)>;
  /// The game players among the player's social-network friends; an answer that is not
  /// such a list is logged and reaches `onSuccess` as no list.
  void GetFacebookFriendList(const engine::Ref<Datas::FacebookFriendsParam>& param,
                             FriendListSuccess onSuccess, Failure onFail);
  /// Fetches the notices from the notice server into `NotificationInfo`, then calls `onSuccess`.
  void GetNoticeInfo(const engine::Ref<Datas::SNoticeInfoParam>& param, Failure onSuccess, Failure onFail);
  /// The last notice list; the scripts read it.
  engine::Ref<Datas::SNotificationData> NotificationInfo;

  // ---- Invitations (http_service_invite.cpp). Their failures go to the engine's log.
  /// The player's invite record: the one the login delivered when there is login-sync
  /// data (the same record each time, so that what the scripts change on it stays),
  /// else the server's answer, retried silently.
  void RequestInviteFriendsCode(const engine::Ref<Datas::SCommonParam>& param,
                                Answer<Datas::InviteFriendsCodeData> onSuccess, CodeFailure onFail);
  using InviteRankSuccess = std::function<void(std::vector<engine::Ref<Datas::InviteFriendsRankMember>>)>;
  void RequestInviteFriendsRank(const engine::Ref<Datas::SInviteFriendsRankParam>& param,
                                InviteRankSuccess onSuccess, CodeFailure onFail);
  /// Enters a friend's invite code: the first step of the invitee's reward.
  void FillInviteCodeReward1(const engine::Ref<Datas::SInviteFriendsCodeParam>& param,
                             Answer<Datas::InviteFriendsCodeRewardData> onSuccess, CodeFailure onFail);
  /// The second step of the invitee's reward.
  void FillInviteCodeReward2(const engine::Ref<Datas::SCommonParam>& param,
                             Answer<Datas::SPurchaseCommodityResult> onSuccess, CodeFailure onFail);
  /// The inviter's reward for the friends who joined.
  void ReceiveInviteFriendsReward(const engine::Ref<Datas::SCommonParam>& param,
                                  Answer<Datas::InviteFriendsRewardData> onSuccess, CodeFailure onFail);
  void RequestInputMyInviteCodeFriends(const engine::Ref<Datas::SCommonParam>& param,
                                       Answer<Datas::InputInviteCodeFriends> onSuccess, CodeFailure onFail);

  // ---- Configuration (http_service_config.cpp).
  /// One league's season configuration as the server's text, retried with the weak-signal tip.
  void FetchRemoteConfig(const engine::Ref<Datas::SRemoteConfigParam>& param, TextSuccess onSuccess,
                         CodeFailure onFail);
  /// Posts any request record to the caller's address (a tester's server or path)
  /// with the tip retry; the answer's data text goes to the success callback unread.
  void TestPostUrl(const engine::Ref<Datas::SCommonParam>& param, const std::string& uri,
                   const std::string& service, const std::string& method, TextSuccess onSuccess,
                   CodeFailure onFail);

  // ---- Purchases and the player's holdings (http_service_goods.cpp).
  using PurchaseSuccess = std::function<void(engine::Ref<Datas::SPurchaseCommodityResult>)>;
  /// Buys goods for coins (the server checks the price; a first use tells the analytics).
  engine::Ref<::Pelorin::Tools::IPostTask> RequestBuyProduct(
      const engine::Ref<Datas::SPurchaseCommodityParam>& param, PurchaseSuccess onSuccess,
      CodeFailure onFail);
  /// Turns a prize wheel; the answer's `index` is the slot it stops on. The failure
  /// callback may be empty: then a failure is only logged.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestRotSpin(const engine::Ref<Datas::SRotSpinParam>& param,
                                                          PurchaseSuccess onSuccess, CodeFailure onFail = {});
  /// Claims the spin of a watched advert (`type` 1).
  engine::Ref<::Pelorin::Tools::IPostTask> GetWatchAdSpin(const engine::Ref<Datas::SWatchAdParam>& param,
                                                          PurchaseSuccess onSuccess, CodeFailure onFail);
  using AdStageSuccess = std::function<void(engine::Ref<LuaDatas::AdStageRewardData>)>;
  /// The advert stage ladder, read into a script table (its popup's script shows it).
  /// While the session holds login-sync data the answer is its "stageReward" member
  /// (absent or not), unasked, unless `askServer`: a ladder whose reset time has passed
  /// must come from the server, since the login's copy never changes.
  void GetStageReward(AdStageSuccess onSuccess, CodeFailure onFail, bool askServer = false);
  using StageClaimSuccess = std::function<void(engine::Ref<Datas::ReceviceStateRewardData>)>;
  /// Claims one stage of the advert stage ladder, retried with the tip.
  engine::Ref<::Pelorin::Tools::IPostTask> ReceiveStageReward(
      const engine::Ref<Datas::SCommonIndexParam>& param, StageClaimSuccess onSuccess, CodeFailure onFail);
  /// The advert stage ladder as the session knows it; its popup and the home button share it.
  engine::Ref<LuaDatas::AdStageRewardData> AdStageReward;
  /// Takes the free goods of a lesson, retried with the tip.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestBuyFreeProduct(
      const engine::Ref<Datas::SPurchaseCommodityParam>& param, PurchaseSuccess onSuccess,
      CodeFailure onFail);
  /// Claims the prize of a full page of a sticker book (`albumPage` 0: of the whole book).
  engine::Ref<::Pelorin::Tools::IPostTask> ReceiveStickersReward(
      const engine::Ref<Datas::SReceiveStickersRewardParam>& param, PurchaseSuccess onSuccess,
      CodeFailure onFail);
  using CommonResultSuccess = std::function<void(engine::Ref<Datas::SCommonResult>)>;
  /// Marks a sticker as stuck into its book; the answer is the bare envelope.
  engine::Ref<::Pelorin::Tools::IPostTask> UpdataStickersState(
      const engine::Ref<Datas::SUpdateStickersStatusParam>& param, CommonResultSuccess onSuccess,
      CodeFailure onFail);
  /// Claims a reward of the sticker book by its kind (the album's welcome stickers).
  engine::Ref<::Pelorin::Tools::IPostTask> RequestStickersPrize(const engine::Ref<Datas::SRewardParam>& param,
                                                                PurchaseSuccess onSuccess,
                                                                CodeFailure onFail);
  /// The hub's `OnRefreshPerksFromServer`: the perk's stock entry takes the new count,
  /// or is appended when the player had none.
  void ApplyPropCommodity(engine::Ref<Datas::BaseCommodity> commodity);
  /// The hub's `OnCoinFromServer` and `OnCrownFromServer`: the login's team record
  /// keeps the new totals, and the bar is told to show them.
  void ApplyCoinFromServer(std::int64_t coin);
  void ApplyCrownFromServer(std::int32_t crown);

  // ---- The shop's read, boxes, rewards, the sign-in, adverts' rewards, redeem codes and
  // compensation (http_service_rewards.cpp). All retried with the tip; a failure reaches
  // the caller (in the form its row gives) and is logged, and data that does not fit
  // the answer's record is a failure too.
  /// The shop's goods. While the session holds login-sync data the answer is its "shop"
  /// member (absent or not), unasked.
  void RequestShopInfo(Answer<LuaDatas::SGetCommodityResult> onSuccess, CodeFailure onFail);
  /// Collects the copper coins of one hero card; the failure gets the text alone.
  void RequestCopperCoin(const engine::Ref<Datas::SGetCopperCoinParam>& param,
                         Answer<Datas::ResultCopperCoin> onSuccess, TextFailure onFail);
  /// Adds `coinAddition` coins for the reason `type`; the answer is the new coin total.
  /// An answer without the total takes the failure step.
  void RequestAddCoin(std::int32_t coinAddition, const std::string& type,
                      std::function<void(std::int32_t)> onSuccess, Failure onFail);
  /// The rewards of a source by its commodity type; the two names post alike.
  void RequestBoxCoin(const engine::Ref<Datas::SGetRewardDataParam>& param, PurchaseSuccess onSuccess,
                      CodeFailure onFail);
  void RequestRewardData(const engine::Ref<Datas::SGetRewardDataParam>& param, PurchaseSuccess onSuccess,
                         CodeFailure onFail);
  /// Opens a box again (the box view's reopen); the failure gets nothing.
  void ReOpenCard(const engine::Ref<Datas::SReOpenBoxParam>& param,
                  Answer<LuaDatas::SOpenBoxResult> onSuccess, Failure onFail);
  /// Confirms a reward held for the player; the failure is logged before the caller hears.
  void RequestConfirmReward(const engine::Ref<Datas::SConfirmRewardParam>& param, PurchaseSuccess onSuccess,
                            CodeFailure onFail);
  /// Turns the second prize wheel.
  void RequestNewSpinPrize(const engine::Ref<Datas::SGetNewSpinPrizeParam>& param,
                           Answer<LuaDatas::SpinResult> onSuccess, CodeFailure onFail);
  /// The rewards a watched advert of the record's type offers.
  void GetWatchAdByType(const engine::Ref<Datas::SWatchAdParam>& param,
                        Answer<Datas::GetRewardItemsParam> onSuccess, CodeFailure onFail);
  /// Claims the reward of a watched advert of the record's type.
  void GetWatchAdRewardByType(const engine::Ref<Datas::SWatchAdParam>& param, PurchaseSuccess onSuccess,
                              CodeFailure onFail);
  /// The daily sign-in's state.
  void RequestSignInfo(Answer<LuaDatas::SignInfo> onSuccess, CodeFailure onFail);
  /// Signs in for `signDay` (`missDay` a missed day made up, or -1).
  void RequestSign(std::int32_t type, std::int32_t signDay, std::int32_t missDay, PurchaseSuccess onSuccess,
                   CodeFailure onFail);
  /// Claims the compensation the server holds for the player.
  void ReceiveCompensateReward(Answer<Datas::SReceiveCompensateReward> onSuccess, CodeFailure onFail);
  /// Redeems a code for its goods.
  void GetRedeemReward(const engine::Ref<Datas::SRedeemCodeInfoParam>& param, PurchaseSuccess onSuccess,
                       CodeFailure onFail);
  /// Claims a common reward (the common reward popup's).
  void ReceiveCommonReward(const engine::Ref<Datas::SReceiveCommonParme>& param, PurchaseSuccess onSuccess,
                           CodeFailure onFail);
  /// The stars of the spin wheel `spinid` from the session's init info, asked of no one;
  /// 0 without init info, spins or such a wheel.
  std::int32_t GetSpinStar(std::int32_t spinid);

  // ---- Gift offers (http_service_gifts.cpp).
  using TriggerGiftSuccess = std::function<void(engine::Ref<LuaDatas::GetTriggerGiftReturn>)>;
  /// Asks the server to create the offer of one gift rule, retried with the tip; the
  /// offer comes back as a script record, since the scripts keep and show the offers.
  engine::Ref<::Pelorin::Tools::IPostTask> GetTriggerGift(
      const engine::Ref<Datas::GetStageGiftPrizeParam>& param, TriggerGiftSuccess onSuccess,
      CodeFailure onFail);
  using LoginGiftSuccess = std::function<void(engine::Ref<LuaDatas::GetGiftReturn>)>;
  /// The login's gift rules and the player's running offers. While the session holds
  /// login-sync data the answer is its "loginGift" member (absent or not), unasked.
  void RequestLoginGift(LoginGiftSuccess onSuccess, CodeFailure onFail);
  /// The player's gift bag: a running offer, read like a created one.
  void GetUserGiftBag(const engine::Ref<Datas::GetStageGiftPrizeParam>& param, TriggerGiftSuccess onSuccess,
                      CodeFailure onFail);
  /// Claims the goods of a gift (a stage offer's free stage); the failure gets the text.
  void RequestStageGiftPrize(const engine::Ref<Datas::GetStageGiftPrizeParam>& param,
                             std::function<void(engine::Ref<Datas::SPurchaseCommodityResult>)> onSuccess,
                             std::function<void(const std::string&)> onFail);
  /// The login's gift buttons were made already: the gift manager makes no more.
  bool GetLoginGiftOver = false;
  /// A protection card was used in the last battle (a lost battle then gives no tear offer).
  bool BattleUseProtectCard = false;

  // ---- Leaderboards (http_service_ranks.cpp). Both post to the same path and write
  // the board's kind into the caller's record first ("player" or "team"); retried
  // with the tip.
  using PlayerRanksSuccess = std::function<void(engine::Ref<Datas::PlayerRanksResult>)>;
  using TeamRanksSuccess = std::function<void(engine::Ref<Datas::TeamRanksResult>)>;
  engine::Ref<::Pelorin::Tools::IPostTask> RequestRankPlayersList(
      const engine::Ref<Datas::SGetPlayerRankParam>& param, PlayerRanksSuccess onSuccess, CodeFailure onFail);
  engine::Ref<::Pelorin::Tools::IPostTask> RequestRankTeamList(
      const engine::Ref<Datas::SGetPlayerRankParam>& param, TeamRanksSuccess onSuccess, CodeFailure onFail);
  /// The last answer of each leaderboard, kept while the game runs (no rows until one came).
  engine::Ref<Datas::PlayerRanksResult> PersonWorldRanksResult = engine::MakeRef<Datas::PlayerRanksResult>();
  engine::Ref<Datas::PlayerRanksResult> PersonCountryRanksResult =
      engine::MakeRef<Datas::PlayerRanksResult>();
  engine::Ref<Datas::TeamRanksResult> TeamRanksResult = engine::MakeRef<Datas::TeamRanksResult>();

  // ---- Season activities (http_service_season.cpp). All
  // retried with the tip; a failure is logged after the caller heard of it.
  /// Claims the win streak's prize.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestWinStreak(PurchaseSuccess onSuccess, CodeFailure onFail);
  /// Unlocks the win streak again after its losses; the answer's data is not read.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestCleanWinStreak(std::function<void()> onSuccess,
                                                                 CodeFailure onFail);
  using Ver2ActivitySuccess = std::function<void(engine::Ref<LuaDatas::ActivityInfoListV2>)>;
  /// One version-2 activity, read into a script table (the scripts keep the activities).
  engine::Ref<::Pelorin::Tools::IPostTask> RequestActivityByAid(
      const engine::Ref<Datas::SOneActivityInfoV2Param>& param, Ver2ActivitySuccess onSuccess,
      CodeFailure onFail);
  /// Claims a version-2 activity's reward.
  engine::Ref<::Pelorin::Tools::IPostTask> GetVer2ActivityReward(
      const engine::Ref<Datas::SGetVer2ReceiveRewardInfoParam>& param, PurchaseSuccess onSuccess,
      CodeFailure onFail);
  /// The cards the card page offers for a watched advert; emptied once one is watched.
  engine::Ref<Datas::GetRewardItemsParam> SelectCardViewWatchAdCardList;

  // ---- The cup ladder, seasons, season pass, activities and the ladder event
  // (http_service_ladders.cpp). Each posts its record and hands the answer's record on;
  // a failure reaches the caller first and is logged after. The five reads that the
  // login sync stands in for answer from it at once while the session holds it.
  /// Claims the cup ladder's prize at the record's cups.
  void RequestHighLadderPrize(const engine::Ref<Datas::SGetHighLadderPrizeParam>& param,
                              PurchaseSuccess onSuccess, CodeFailure onFail);
  /// Claims a ladder prize by its commodity type.
  void RequestHighLadderPrize(const engine::Ref<Datas::SPurchaseHighLadderPrizeParam>& param,
                              PurchaseSuccess onSuccess, CodeFailure onFail);
  /// Confirms the player's league; the data is read as an envelope.
  void RequestConfirmLeague(Answer<Datas::SCommonResult> onSuccess, CodeFailure onFail);
  /// Claims the season's reward at the record's cups; the failure gets the text alone.
  void RequestSeasonPrize(const engine::Ref<Datas::SGetHighLadderPrizeParam>& param,
                          PurchaseSuccess onSuccess, TextFailure onFail);
  /// The league rewards for the record's highest cup count.
  void RequestSeasonPrize(const engine::Ref<Datas::SSeasonPrizeInfoParam>& param,
                          Answer<LuaDatas::GetSeasonPrizeInfo> onSuccess, CodeFailure onFail);
  /// The player's state in the season reset.
  void RequestNewSeasonInfo(Answer<LuaDatas::RewardActivityResult> onSuccess, CodeFailure onFail);
  /// Settles the season reset and receives its goods.
  void RequestNewSeasonPrize(PurchaseSuccess onSuccess, CodeFailure onFail);
  /// The season pass; its failures are warnings.
  void RequestSeasonPass(Answer<LuaDatas::SeasonPassResult> onSuccess, CodeFailure onFail);
  void RequestSeasonPassPrize(const engine::Ref<Datas::SGetseasonPassPrizesParam>& param,
                              PurchaseSuccess onSuccess, CodeFailure onFail);
  /// Unlocks the pass's premium track; the answer is the pass as it now stands.
  void RequestSeasonPassLevel(Answer<LuaDatas::SeasonPassResult> onSuccess, CodeFailure onFail);
  /// Every running activity of the first activity service.
  void RequestAllActivityInfo(Answer<LuaDatas::RewardActivitysResult> onSuccess, CodeFailure onFail);
  /// The server's answer to a request for an activity that does not run for the player.
  static constexpr std::int32_t kActivityNotRunning = 4127;
  /// One running activity by its kind; "not running" is logged as a warning.
  void RequestOneActivityInfo(const engine::Ref<Datas::SOneActivityInfoParam>& param,
                              Answer<LuaDatas::RewardActivityResult> onSuccess, CodeFailure onFail,
                              Datas::PostRetryType postRetryType);
  /// Joins the advanced ranking (the running tournament).
  void RequestJoinAdvanceRank(Answer<LuaDatas::RewardActivityResult> onSuccess, CodeFailure onFail);
  /// A like for another player's row of the advanced ranking.
  void RequestLikeAdvanceRank(const engine::Ref<Datas::SLikeAdvanceRankParam>& param,
                              Answer<Datas::AdvanceRankLikeRewardData> onSuccess, CodeFailure onFail);
  /// The version-2 activity list, always asked with a new default record.
  void RequestActivityInfoV2(Answer<LuaDatas::ActivityInfoV2> onSuccess, CodeFailure onFail);
  /// Claims the lottery ticket's big win.
  void GetReceiveBigWinReward(const engine::Ref<Datas::SLotteryTicketParam>& param, PurchaseSuccess onSuccess,
                              CodeFailure onFail);
  /// The player's state in the ladder event.
  void RequestPapaLadderUserInfo(Answer<LuaDatas::SPapaUserData> onSuccess, CodeFailure onFail);
  /// The ladder event's activity record.
  void RequestPapaLadderActivityInfo(Answer<LuaDatas::RewardActivityResult> onSuccess, CodeFailure onFail,
                                     Datas::PostRetryType postRetryType);
  /// The ladder event's ranking of the player's friends.
  void RequestPaPaFriendRank(Answer<LuaDatas::RecevicePapaRankData> onSuccess, CodeFailure onFail);
  /// Claims the ladder event's prize of the record's level.
  void RequestPapaLadderPrize(const engine::Ref<Datas::SGetPapaLadderPrizeParam>& param,
                              PurchaseSuccess onSuccess, CodeFailure onFail);

  // ---- The player's hero cards (http_service_cards.cpp).
  using CardSuccess = std::function<void(engine::Ref<Datas::CardCommodity>)>;
  /// Equips a skin; the answer is the card's updated record.
  engine::Ref<::Pelorin::Tools::IPostTask> RequestUseSkin(const engine::Ref<Datas::SRequestSkinParam>& param,
                                                          CardSuccess onSuccess, CodeFailure onFailure);
  /// Whether the card is marked new (preference "NewCard{id}").
  bool GetNewCardState(std::int32_t id);
  /// Marks the card new (true) or seen (false).
  void SetNewCardState(bool saveOrDelete, std::int32_t id);
  /// Whether the protection card is in force: copies held and an expiry not yet passed.
  bool GetProtectCardType();
  /// A hero card granted: a held card takes the new count; another joins the player's
  /// cards without skins and, unless the scripts have shown its hero, as a new card.
  void ApplyCommodity(const engine::Ref<Datas::CardCommodity>& commodity);
  /// A hero's equipped skin changed: the held card takes the answer's count, skin and skins.
  void ApplySleectSkinCommodity(const engine::Ref<Datas::CardCommodity>& commodity);
  /// Hands a skin the player got (its goods id) to the card it belongs to.
  void ApplySkinCommodity(const engine::Ref<Datas::Commodity>& skin);
  /// Hero cards unlocked in this session and not yet announced.
  std::vector<engine::Ref<Datas::CardCommodity>> UnlockNewCards;

  // ---- Spins, the protection card and the month card (http_service_goods.cpp).
  /// The hub's `OnSpinFromServer`: the wheel's spin count takes a given model's count,
  /// else grows by `count` (`isAdd`) or becomes it; the spin red dot follows.
  void ApplySpinFromServer(bool isAdd, std::int32_t count, Datas::SpinType type,
                           engine::Ref<Datas::SpinModel> model, engine::Ref<Datas::SpinModel> superModel);
  /// The hub's `OnProtectCardFromServer`: the protection card held, valid until `lockTime`.
  void ApplyProtectCard(engine::Ref<Datas::Commodity> card);
  /// The spins held for the wheel of `type` (4 normal, 5 super).
  std::int32_t SpinCount(Datas::SpinType type);
  /// Sets the count of the wheel's spin entry, or with a model its count and stars;
  /// creates the entry when the player has none for that wheel.
  void SetSpinCount(Datas::SpinType spinType, std::int32_t Count, engine::Ref<Datas::SpinModel> spinModel);
  /// Claims today's prize of the month card (`type` 10), retried with the tip.
  engine::Ref<::Pelorin::Tools::IPostTask> GetMonthCardDayPrize(
      const engine::Ref<Datas::SWatchAdParam>& param, PurchaseSuccess onSuccess, CodeFailure onFail);

  // ---- Session state and the goods that reach it (http_service_session.cpp).
  /// Resets the session's hand-over members, installs the goods handlers and, once a
  /// device, announces the first hero.
  void InitData();
  /// The hub's goods slots without a reply of their own; each changes the game state in
  /// place (goods that arrive before there is one are logged and skipped).
  void ApplyNickNameFromServer(const std::string& nickName);
  void AddNewCardUnlock(engine::Ref<Datas::CardCommodity> commodity);
  void ApplyMonthCard(engine::Ref<Datas::Commodity> commodity);
  void ApplyExpression(engine::Ref<Datas::BaseCommodity> commodity);
  void ApplyStricker(engine::Ref<Datas::StickersCommodity> commodity);
  /// Asks the spin counters to show their counts again.
  void ApplySpinCountChange();
  /// The spins held for the wheel `spinid` (4 normal, 5 super); 0 without an entry.
  std::int32_t GetSpinCount(std::int32_t spinid);
  /// Whether the month card is in force: an expiry set and not yet passed.
  bool GetMonthCardType();
  /// Adds the common values ("uid", "gid", "appVersion") to a script's request
  /// fields and returns the request URL.
  ZIN_HIDDEN std::string SetDict(std::map<std::string, std::string>& dict, const std::string& uri,
                                 const std::string& service, const std::string& method);
  /// A text file through the utility, retried with the tip; either callback may be empty.
  void DownloadText(const std::string& url, TextSuccess onSuccess, CodeFailure onFail);

  std::string DeviceId;
  std::string Token;  // the scripts keep it here; requests carry it through `SetHeaders`
  std::string FirebaseToken;
  engine::Ref<Datas::SPurchaseCommodityResult> BattleBuyMonthCard =
      engine::MakeRef<Datas::SPurchaseCommodityResult>();
  std::int32_t CrownFromBattle = 0;
  std::int32_t CoinFromBattle = 0;
  std::int32_t WinStreakState = 0;
  bool BattleExpendMonthCardPop = false;
  bool FriendLeave = false;
  bool Isfire = false;
  std::int32_t SelfFire = 0;
  bool IsShowSign = false;
  bool ShowShopMovie = false;
  std::int32_t HomeActivityRedPointCount = 0;
  /// Interstitial adverts may show (not in black-listed regions).
  bool ShowInter = true;
  std::int32_t selectSkinIndex = -1;
  std::int64_t SystemTime = 0;
  /// Sticker books that got their first sticker in this session.
  std::vector<std::int32_t> _unlockNewbook;
  /// The sticker books as the book scripts last drew them, shared by the shelf and the open book.
  engine::List<engine::Ref<Datas::BookConfig>> _bookInfo =
      engine::List<engine::Ref<Datas::BookConfig>>::New();
  /// The names of the play-time tracking's two preference keys.
  std::string _inGameDuration = "UserInGameDuration";
  std::string _adjustLogIdx = "_adjustLogIdx";

  /// The player's game state from the login sync; the home scripts set it.
  engine::Ref<LuaDatas::SInitInfoResult> InitInfo;
  /// The version-2 activities of the login sync; the scripts set and replace it.
  engine::Ref<LuaDatas::ActivityInfoV2> Ver2ActivityInfos;
  /// The climb-ladder activity is running for the player.
  bool PapaLadderState = false;
  /// The player's current team; an empty record while the player is in none.
  engine::Ref<Datas::TeamInfoResult> TeamInfo = engine::MakeRef<Datas::TeamInfoResult>();
  /// The last states the red-dot holder announced for the sign-in, community and spin
  /// entries (this service is the one handler of those events).
  bool SettingSginRedPoint = false;
  bool SettingCommunityRedPoint = false;
  bool SettingSpinRedPoint = false;

  /// A view of the scripts' user table that the last login handed over (never copied).
  engine::Ref<LuaDatas::SLoginResult> LoginResult;
  /// The rewards of the first run's settlement, as the server wrote them.
  std::string PreBattleRewards;
  /// The player's user id, from the last login.
  std::string Uid;
  /// Where the player's picture comes from; the scripts keep it.
  Datas::UserIconType UserIconType = Datas::UserIconType::None;
  /// The player's current picture (the scripts set it when it changes).
  engine::Ref<engine::Sprite> UserIcon;
  /// The player's social-login profile picture, or none.
  engine::Ref<engine::Sprite> UserFBIcon;
  /// The player's flag country code; the scripts write it.
  std::string FlagName;
  /// The next sign-up is for a win-streak run.
  bool isWinStreak = false;
  engine::Ref<LoginSyncData> LuaLoginSyncData;
  bool IsLateUser = true;
  bool Is1DayUser = false;
  bool Is2DayUser = false;
  bool Is7DayUser = false;
  /// The player is on a winning run ("on fire"); the scripts write it.
  bool OnfireStage = false;
  /// How the fire streak was reached; the scripts keep it.
  engine::Ref<Datas::OnFireType> onFireType;
  /// Today's first on-fire run: the home page offers its watch-ad reward.
  bool DayIsFristOnfire = false;
  /// The gift offers' session flags.
  engine::Ref<Datas::ActiveState> ActiveState = engine::MakeRef<Datas::ActiveState>();
  /// The scene the home page was entered from ("MainLoading", "Match3"), until the home
  /// gift check has run ("None").
  std::string LastScene = "None";
  /// The home page is up and may start a match.
  bool CanMatch = false;
  /// Both players of the last friend battle agreed to a rematch.
  bool FriendReMatch = false;
  /// The opponent of the agreed rematch: uid, nick and cups (in `value`).
  engine::Ref<Datas::FriendMatchData> friendMatchData = engine::MakeRef<Datas::FriendMatchData>();
  bool IsTournamentRunning = false;
  /// The last battle was won.
  bool IsPreWin = false;
  /// The player's state in the ladder event; absent until the server sent it.
  engine::Ref<LuaDatas::SPapaUserData> UserPapaData;
  /// Answers the scripts keep for the session: the shop, the stage gift, the prizes
  /// of the on-fire advert, and the ladder's prize states (all prizes, the high
  /// ladder's, the season's).
  engine::Ref<LuaDatas::SGetCommodityResult> ShopInitInfo;
  engine::Ref<LuaDatas::GiftData> StageGiftInfo;
  engine::Ref<Datas::GetRewardItemsParam> OnfireWatchAdRewardList;
  engine::List<engine::Ref<LuaDatas::LadderInfo>> LaderAllPrize =
      engine::List<engine::Ref<LuaDatas::LadderInfo>>::New();
  engine::List<engine::Ref<LuaDatas::LadderInfo>> ladderList =
      engine::List<engine::Ref<LuaDatas::LadderInfo>>::New();
  engine::List<engine::Ref<LuaDatas::LadderInfo>> seasonList =
      engine::List<engine::Ref<LuaDatas::LadderInfo>>::New();
  /// The ladder points that the last battle earned (`PapaLadderState` above says whether
  /// the event takes them; the result screen clears it when the event is about to end).
  std::int32_t PapaFromBattle = 0;
  /// The hall scripts' module, whose functions the login calls without a self argument.
  static inline const std::string _hallMessage = "Game/Network/Messages/HallMessage";
  /// The pay level of the last login, for the advert pace and gift rules.
  static inline std::int32_t PayLevel = 0;

  /// "{uri}/{service}/{method}", or "{uri}/{the one that is not empty}"; the record is not read.
  template <class T>
  ZIN_HIDDEN std::string SetParam(T& param, const std::string& uri, const std::string& service,
                                  const std::string& method) {
    return MakeUrl(uri, service, method);
  }
  /// (JSON text of the record, absent); with `skipEncryption` (empty text, JSON text).
  template <class T>
  ZIN_HIDDEN std::pair<std::string, std::optional<std::string>> SerializeParam(const T& param,
                                                                               bool skipEncryption = false) {
    std::string json = engine::ToJson(param);
    if (skipEncryption) return {std::string(), std::move(json)};
    return {std::move(json), std::nullopt};
  }

  /// Calls the model manager's `functionName` (itself as the first argument) and views
  /// its first result as the record `T`; null without a model manager or a table.
  template <class T>
  ZIN_HIDDEN engine::Ref<T> LoadLuaData(std::string_view functionName) {
    if (!_luaModelMgr) return {};
    return _luaModelMgr->CallMethodFor<engine::Ref<T>>(functionName);
  }

  static std::string MakeUrl(const std::string& uri, const std::string& service, const std::string& method);
  /// "Android", "iOS", else "Windows".
  static std::string PlatformName();
  engine::Ref<::Pelorin::Tools::IHttpUtil> HttpUtil() const { return _httpUtil; }

 private:
  void SetLuaHallMsgHandler();
  void AddCallback(std::any onSuccess, std::any onFailure, HttpMessageHandle handler,
                   const std::string& callbackKey);
  void RemoveFromCallbackDict(const std::string& key, const engine::Ref<HttpServiceCallback>& callback);
  void OnResponseGetUserInfoMatch(const engine::Ref<HttpServiceCallback>& callback, std::int32_t code,
                                  const std::string& errorMsg);
  void OnResponseUpdateUserBasicInfo(const engine::Ref<HttpServiceCallback>& callback, std::int32_t code,
                                     const std::string& errorMsg);
  void HandleUserLogin(const LoginSuccess& onSuccess);
  /// Posts a serialised record and hands the data text on; `name` heads the failure's log line.
  void PostForText(const std::string& name, const std::string& url,
                   std::pair<std::string, std::optional<std::string>> body, TextSuccess onSuccess,
                   CodeFailure onFail);
  void ListenForCardRecords();
  /// The player's card of that id in the game state, or none.
  engine::Ref<LuaDatas::CardCommodity> HeldCard(std::int32_t id) const;
  void ApplyAccountAge();
  /// Counts play time every 5 s for a first-day player and reports its milestones.
  void StartPlayTimeTracking();
  void TrackPlayTime();
  /// Makes this service the one handler of the hub's goods and red-dot slots.
  static void AttachGoodsHandlers();

  engine::Ref<::Pelorin::Tools::IHttpUtil> _httpUtil;
  engine::Ref<engine::LuaTable> _hallMsgHandler;
  engine::Ref<engine::LuaTable> _luaModelMgr;
  ZIN_HIDDEN std::map<std::string, engine::Ref<HttpServiceCallback>> _cachedCallbackDict;
  std::int64_t _userCreateTime = 0;
  engine::RoutineHandle _timeoutTweener;  // the play-time tracking
  /// The invite record read from the login-sync document `_loginInviteSource`, kept so
  /// that every answer from that document is the same record.
  engine::Ref<Datas::InviteFriendsCodeData> _loginInvite;
  engine::Weak<LoginSyncData> _loginInviteSource;
};

}  // namespace Pelorin::Match3::Services
