// HttpService: the invitation calls (the player's invite record, the friends'
// ranking, entering a code, the invitee's and the inviter's rewards, the users who
// entered the player's code). Their failures go to the engine's log.
#include <fmt/format.h>

#include "engine/script/patch.h"
#include "net/http_service.h"
#include "net/http_service_calls.h"

namespace Pelorin::Match3::Services {

namespace {

using namespace requests;

// Fixes the service for the calls below, so each names only its failure line, method and log
// target. The line is a format whose {0} and {1} are still to be filled, so both must survive any
// rewording.
Call Invite(const std::string& failureLine, const std::string& method, LogTo log) {
  return {failureLine, Val::S_InviteFriend, method, log};
}

}  // namespace

// Answers from the login-sync document when one with data is held, and otherwise posts. In the
// first case onSuccess runs before this method returns and onFail is not used.
void HttpService::RequestInviteFriendsCode(const engine::Ref<Datas::SCommonParam>& param,
                                           Answer<Datas::InviteFriendsCodeData> onSuccess,
                                           CodeFailure onFail) {
  PATCHABLE(RequestInviteFriendsCode, param, onSuccess, onFail);
  if (LuaLoginSyncData && LuaLoginSyncData->data) {
    // The login delivered the record: the server is not asked again.
    if (!onSuccess) return;
    // The parsed record is kept together with the document it came from. Repeated calls on one
    // document reuse it, and a document newly stored by HandleLoginSync no longer matches, so its
    // "invite" member is read afresh.
    if (_loginInviteSource.Lock() != LuaLoginSyncData) {
      const auto text = LuaLoginSyncData->Member("invite").value_or(std::string());
      try {
        _loginInvite = ReadAnswer<Datas::InviteFriendsCodeData>(text, "invite");
      } catch (const std::exception& error) {
        // The member's text goes through the redaction before it is logged; keep that step if this
        // line changes.
        PLDebug::LogError(fmt::format("RequestInviteFriendsCode Data:{}",
                                      ::Pelorin::Tools::HttpLogRedaction::Redact(text)));
        PLDebug::LogError(fmt::format("RequestInviteFriendsCode Error:{}", error.what()));
        // An unreadable record becomes null, and onSuccess is still called with it, so callers
        // must accept a null record here.
        _loginInvite = nullptr;
      }
      // Set after a failed read too, so a bad document is parsed and logged once rather than on
      // every call.
      _loginInviteSource = LuaLoginSyncData;
    }
    return onSuccess(_loginInvite);
  }
  // The one call among these invitation requests that passes SilentRetry; the others pass
  // NoExtraRetry.
  Post(*this, Invite("RequestInviteFriendsCode Error:{0}\n{1}", Val::M_getUserInvite, LogTo::Console), param,
       std::move(onSuccess), std::move(onFail), PostRetryType::SilentRetry);
}

// The caller receives a plain vector, not the record: the answer is read as an
// InviteFriendsRankList and unpacked by the small callback below.
void HttpService::RequestInviteFriendsRank(const engine::Ref<Datas::SInviteFriendsRankParam>& param,
                                           InviteRankSuccess onSuccess, CodeFailure onFail) {
  PATCHABLE(RequestInviteFriendsRank, param, onSuccess, onFail);
  auto call = Invite("RequestInviteFriendsRank Error:{0}\n{1}", Val::M_getFriendRank, LogTo::ConsoleWarning);
  call.listKey = "list";  // the answer is the bare list of friends
  auto members = [onSuccess = std::move(onSuccess)](engine::Ref<Datas::InviteFriendsRankList> rank) {
    // A null record becomes an empty vector, so the caller need not tell "no record" from "no
    // friends".
    if (onSuccess) onSuccess(rank ? rank->list : std::vector<engine::Ref<Datas::InviteFriendsRankMember>>());
  };
  // The record type is spelled out because it cannot be deduced from a lambda; the sibling calls
  // pass an Answer, which already carries it.
  Post<Datas::InviteFriendsRankList>(*this, call, param, std::move(members), std::move(onFail),
                                     PostRetryType::NoExtraRetry);
}

// Sends the friend's code in its own parameter record and is answered with
// InviteFriendsCodeRewardData. FillInviteCodeReward2 calls another method, with the common
// parameters, and gets a purchase result, so the two are not interchangeable.
void HttpService::FillInviteCodeReward1(const engine::Ref<Datas::SInviteFriendsCodeParam>& param,
                                        Answer<Datas::InviteFriendsCodeRewardData> onSuccess,
                                        CodeFailure onFail) {
  PATCHABLE(FillInviteCodeReward1, param, onSuccess, onFail);
  Post(*this, Invite("FillInviteCodeReward1 Error:{0}\n{1}", Val::M_fillInvite, LogTo::ConsoleWarning), param,
       std::move(onSuccess), std::move(onFail), PostRetryType::NoExtraRetry);
}

void HttpService::FillInviteCodeReward2(const engine::Ref<Datas::SCommonParam>& param,
                                        Answer<Datas::SPurchaseCommodityResult> onSuccess,
                                        CodeFailure onFail) {
  PATCHABLE(FillInviteCodeReward2, param, onSuccess, onFail);
  Post(*this, Invite("FillInviteCodeReward2 Error:{0}\n{1}", Val::M_fillInviteReward, LogTo::Console), param,
       std::move(onSuccess), std::move(onFail), PostRetryType::NoExtraRetry);
}

// Collects the inviter's side of the reward; the invitee's side goes through the
// FillInviteCodeReward pair.
void HttpService::ReceiveInviteFriendsReward(const engine::Ref<Datas::SCommonParam>& param,
                                             Answer<Datas::InviteFriendsRewardData> onSuccess,
                                             CodeFailure onFail) {
  PATCHABLE(ReceiveInviteFriendsReward, param, onSuccess, onFail);
  Post(*this,
       Invite("ReceiveInviteFriendsReward Error:{0}\n{1}", Val::M_receiveInviterReward, LogTo::Console),
       param, std::move(onSuccess), std::move(onFail), PostRetryType::NoExtraRetry);
}

void HttpService::RequestInputMyInviteCodeFriends(const engine::Ref<Datas::SCommonParam>& param,
                                                  Answer<Datas::InputInviteCodeFriends> onSuccess,
                                                  CodeFailure onFail) {
  PATCHABLE(RequestInputMyInviteCodeFriends, param, onSuccess, onFail);
  Post(*this, Invite("RequestInputMyInviteCodeFriends Error:{0}\n{1}", Val::M_getUserFriends, LogTo::Console),
       param, std::move(onSuccess), std::move(onFail), PostRetryType::NoExtraRetry);
}

}  // namespace Pelorin::Match3::Services
