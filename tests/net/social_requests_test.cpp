// The social calls against a loopback server: each call's path and body, what reaches
// each callback, the log lines of a failure, and answers that do not fit their record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/defines.h"
#include "engine/core/log.h"
#include "loopback.h"
#include "net/http_service.h"
#include "requests_fixture.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using Tools::testing::Act;
using Tools::testing::ScriptedHttpServer;

using Tools::testing::Pump;

/// The request line's path, e.g. "/TeamService/getTeamInfo".
std::string PathOf(const Tools::testing::RecordedRequest& request) {
  // The path lies between the first two spaces of the head: in "POST /a HTTP/1.1" the first is at
  // 4, so start is 5, and the second at 7 gives a length of 2. With no space at all, npos + 1
  // wraps to 0 and the whole head comes back.
  const auto start = request.head.find(' ') + 1;
  return request.head.substr(start, request.head.find(' ', start) - start);
}

class SocialRequestsTest : public RequestsTest {
 protected:
  SocialRequestsTest() : RequestsTest(false) {}
  bool Logged(std::string_view text) const { return _log.Has(text); }

  Tools::testing::CapturedLog _log{engine::LogLevel::Warning};
};

// Each call, made as its callers make it, against one path and one body.
struct CallCase {
  const char* path;
  const char* body;
  std::function<void(HttpService&, std::function<void()>)> call;  // the argument is the success step
};

// T has to be named at the call, as it cannot be deduced from a lambda. With T given, a generic
// lambda converts to the std::function.
template <class T>
engine::Ref<T> Make(std::function<void(T&)> fill = {}) {
  auto record = engine::MakeRef<T>();
  // Calling an empty std::function throws, so without a fill the record keeps its defaults, which
  // is what puts the null, 0 and [] values into the expected bodies.
  if (fill) fill(*record);
  return record;
}

// Rows run in table order, and row i is checked against request i, so a new row may go anywhere as
// long as its call sends exactly one request.
std::vector<CallCase> Calls() {
  using namespace Datas;
  // Turns the argument-less success step into a callback that accepts whatever the call hands
  // over, so one table covers calls with different answer types. done is copied in, because the
  // callback may run after the row's lambda has returned. The failure step, where a call has one,
  // is {}, so a failed call shows up as an answer that does not come.
  auto any = [](auto done) { return [done](auto&&...) { done(); }; };
  return {
      {"/TeamService/getTeamListV2", R"({"search":null})",
       [=](HttpService& h, auto done) { h.RequestTeamList(Make<SGetTeamListParam>(), any(done), {}); }},
      {"/TeamService/getTeamInfo", R"({"tid":9007199254740993})",
       [=](HttpService& h, auto done) {
         // The id is 2^53 + 1, which a double cannot hold: passing through one would give
         // 9007199254740992. The expected body shows that it is written as a whole integer.
         h.RequestTeamInfo(Make<SCommonTeamParam>([](auto& p) { p.tid = 9007199254740993; }), any(done), {});
       }},
      {"/TeamService/getTeamItemsV2", R"({"tid":7})",
       [=](HttpService& h, auto done) {
         h.RequestTeamItemsList(Make<SCommonTeamParam>([](auto& p) { p.tid = 7; }), any(done), {});
       }},
      {"/TeamService/creatTeamV2",
       R"({"name":"Foxes","icon":null,"city":"US","info":null,"language":"en","open":1,"check":0})",
       [=](HttpService& h, auto done) {
         h.RequestCreateTeam(Make<SCreatTeamParam>([](auto& p) {
                               p.name = "Foxes";
                               p.city = "US";
                               p.language = "en";
                               p.open = 1;
                             }),
                             any(done), {});
       }},
      {"/TeamService/updateTeamV2",
       R"({"name":null,"icon":null,"city":null,"info":null,"language":null,"open":0,"check":2})",
       [=](HttpService& h, auto done) {
         // An update with one field set still carries the other six at their defaults; nothing is
         // left out of the body.
         h.RequestUpdateTeam(Make<SCreatTeamParam>([](auto& p) { p.check = 2; }), any(done), {});
       }},
      {"/TeamService/joinTeamV2", R"({"tid":3})",
       [=](HttpService& h, auto done) {
         h.RequestJoinTeam(Make<SJoinTeamParam>([](auto& p) { p.tid = 3; }), any(done), {});
       }},
      {"/TeamService/leaveTeamV2", "{}",
       [=](HttpService& h, auto done) { h.RequestLeaveTeam(any(done), {}); }},
      {"/TeamService/sendHelpV2", R"({"cardId":131})",
       [=](HttpService& h, auto done) {
         h.RequestAskHelp(Make<SAskingForHelpParam>([](auto& p) { p.cardId = 131; }), any(done));
       }},
      {"/TeamService/helpV2", R"({"toId":"u-2"})",
       [=](HttpService& h, auto done) {
         h.RequestGiveHelp(Make<SGiveForHelpParam>([](auto& p) { p.toId = "u-2"; }), any(done));
       }},
      {"/TeamService/getTeamHelpCard", "{}",
       [=](HttpService& h, auto done) { h.GetTeamHelpCard(any(done), {}); }},
      {"/UserService/getUserGeneralInfo", R"({"matchUid":"u-9"})",
       [=](HttpService& h, auto done) {
         h.RequestUserGeneralInfo(Make<SOtherInfo>([](auto& p) { p.matchUid = "u-9"; }), any(done), {});
       }},
      {"/TeamService/updateNickNameV2", R"({"nickName":"<b>\"Zed\"</b> 🦊"})",
       [=](HttpService& h, auto done) {
         h.ChangeNickName(Make<SChangeNickNameParam>([](auto& p) { p.nickName = "<b>\"Zed\"</b> 🦊"; }),
                          any(done), {});
       }},
      {"/TeamService/updateUserInfoV2", R"({"nickName":"Ann","icon":"https://pics.example/a.png"})",
       [=](HttpService& h, auto done) {
         h.UpdateUserInfo(Make<SUpdateUserInfoParam>([](auto& p) {
                            p.nickName = "Ann";
                            p.icon = "https://pics.example/a.png";
                          }),
                          any(done), {});
       }},
      {"/UserService/modifyAvatar", R"({"avatar":"Avatar_3","frame":null})",
       [=](HttpService& h, auto done) {
         h.ChangeIconFlag(Make<SIconFlagParam>([](auto& p) { p.avatar = "Avatar_3"; }), any(done), {});
       }},
      {"/FriendService/getFacebookFriendList", R"({"uids":["f1","f2"]})",
       [=](HttpService& h, auto done) {
         h.GetFacebookFriendList(Make<FacebookFriendsParam>([](auto& p) { p.uids = {"f1", "f2"}; }),
                                 any(done), {});
       }},
      {"/InviteFriend/getUserInvite", "{}",
       [=](HttpService& h, auto done) { h.RequestInviteFriendsCode(Make<SCommonParam>(), any(done), {}); }},
      {"/InviteFriend/getFriendRank", R"({"outIds":[]})",
       [=](HttpService& h, auto done) {
         h.RequestInviteFriendsRank(Make<SInviteFriendsRankParam>(), any(done), {});
       }},
      {"/InviteFriend/fillInvite", R"({"inviterCode":"ZX42"})",
       [=](HttpService& h, auto done) {
         h.FillInviteCodeReward1(Make<SInviteFriendsCodeParam>([](auto& p) { p.inviterCode = "ZX42"; }),
                                 any(done), {});
       }},
      {"/InviteFriend/fillInviteReward", "{}",
       [=](HttpService& h, auto done) { h.FillInviteCodeReward2(Make<SCommonParam>(), any(done), {}); }},
      {"/InviteFriend/receiveInviterReward", "{}",
       [=](HttpService& h, auto done) { h.ReceiveInviteFriendsReward(Make<SCommonParam>(), any(done), {}); }},
      {"/InviteFriend/getUserFriends", "{}",
       [=](HttpService& h, auto done) {
         h.RequestInputMyInviteCodeFriends(Make<SCommonParam>(), any(done), {});
       }},
      // A call that takes the common base sends every field of the record it is handed.
      {"/InviteFriend/getUserFriends", R"({"tid":5})",
       [=](HttpService& h, auto done) {
         h.RequestInputMyInviteCodeFriends(Make<SCommonTeamParam>([](auto& p) { p.tid = 5; }), any(done), {});
       }},
  };
}

// Sends the rows one at a time, waiting for each answer before the next goes out, so the server's
// record lines up with the table. The script's single answer has to serve every row.
TEST_F(SocialRequestsTest, EachCallPostsItsRecordToItsPathAndAnswersItsCaller) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  const auto calls = Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    bool answered = false;
    calls[i].call(*_http, [&] { answered = true; });
    ASSERT_TRUE(Pump([&] { return answered; })) << calls[i].path;
    const auto request = server.Requests().at(i);
    EXPECT_EQ(PathOf(request), calls[i].path);
    EXPECT_EQ(request.body, calls[i].body) << calls[i].path;
  }
}

// The four answers are handed out in script order, so each call is pumped to its end before the
// next is made.
TEST_F(SocialRequestsTest, AnswersAreReadIntoTheirRecords) {
  ScriptedHttpServer server({
      Act::Answer(200,
                  R"({"code":200,"data":{"tid":"41","t_name":"Foxes","imGroupId":"g41","teamLevel":3}})"),
      Act::Answer(200, R"({"code":200,"data":{"tid":41,"gid":15,"item":[{"uid":"u1","online":true,)"
                       R"("avatar":{"avatar":"Avatar_2"},"cup":90}]}})"),
      Act::Answer(200, R"({"code":200,"data":[{"outId":"f1","nickname":"Bo","cup":12}]})"),
      Act::Answer(200, R"({"code":200,"data":"ok-3"})"),
  });
  Datas::Defines::HttpVal::Uri = server.Url("");
  // These start null or empty, and the waits below take a change from that as the sign of arrival.
  // An empty rank list or an empty string would thus not end its wait.
  engine::Ref<Datas::TeamInfoResult> info;
  engine::Ref<Datas::SGetTeamItemsResult> items;
  std::vector<engine::Ref<Datas::InviteFriendsRankMember>> rank;
  std::string avatarAnswer;
  _http->RequestTeamInfo(engine::MakeRef<Datas::SCommonTeamParam>(), [&](auto r) { info = r; }, {});
  ASSERT_TRUE(Pump([&] { return info != nullptr; }));
  _http->RequestTeamItemsList(engine::MakeRef<Datas::SCommonTeamParam>(), [&](auto r) { items = r; }, {});
  ASSERT_TRUE(Pump([&] { return items != nullptr; }));
  _http->RequestInviteFriendsRank(engine::MakeRef<Datas::SInviteFriendsRankParam>(),
                                  [&](auto r) { rank = r; }, {});
  ASSERT_TRUE(Pump([&] { return !rank.empty(); }));
  _http->ChangeIconFlag(engine::MakeRef<Datas::SIconFlagParam>(),
                        [&](const std::string& t) { avatarAnswer = t; }, {});
  ASSERT_TRUE(Pump([&] { return !avatarAnswer.empty(); }));

  // The team's id is text in this record and a number in the item list's, matching "41" and 41 in
  // the answers.
  EXPECT_EQ(info->tid, "41");
  EXPECT_EQ(info->t_name, "Foxes");
  EXPECT_EQ(info->teamLevel, 3);
  EXPECT_EQ(items->tid, 41);
  ASSERT_EQ(items->item.size(), 1u);
  EXPECT_TRUE(items->item[0]->online);
  EXPECT_EQ(items->item[0]->avatar->avatar, "Avatar_2");
  EXPECT_EQ(rank.at(0)->nickname, "Bo");
  EXPECT_EQ(avatarAnswer, "ok-3");
}

// The HTTP status is 200 throughout; it is the 4120 in the body that makes the calls fail.
TEST_F(SocialRequestsTest, FailuresReachTheCallerAndTheLogInTheCallsOwnOrder) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4120})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  std::vector<std::string> steps;
  // Called inside a failure step, it tells whether the log line was there already at that moment,
  // which is how the order of callback and log is seen.
  auto noteLogged = [&](std::string_view text) { return Logged(text) ? "logged" : "not logged"; };

  _http->RequestTeamList(
      engine::MakeRef<Datas::SGetTeamListParam>(), {}, [&](std::int32_t code, const std::string&) {
        steps.push_back(fmt::format("team list {} {}", code, noteLogged("RequestTeamList Error:4120")));
      });
  ASSERT_TRUE(Pump([&] { return steps.size() == 1; }));
  _http->GetFacebookFriendList(engine::MakeRef<Datas::FacebookFriendsParam>(), {}, [&] {
    steps.push_back(fmt::format("friends {}", noteLogged("GetFacebookFriendList Error:4120")));
  });
  ASSERT_TRUE(Pump([&] { return steps.size() == 2; }));
  // This call takes no failure step, so the log line is the one sign to wait for. A wrongly called
  // success step would add "gave" to steps and fail the final comparison.
  _http->RequestGiveHelp(engine::MakeRef<Datas::SGiveForHelpParam>(), [&](auto) { steps.push_back("gave"); });
  ASSERT_TRUE(Pump([&] { return Logged("RequestGiveGelp Error:4120"); }));
  // Both steps are empty: the failure must still be logged without an empty function being called.
  _http->FillInviteCodeReward1(engine::MakeRef<Datas::SInviteFriendsCodeParam>(), {}, {});
  ASSERT_TRUE(Pump([&] { return Logged("FillInviteCodeReward1 Error:4120"); }));

  EXPECT_EQ(steps, (std::vector<std::string>{"team list 4120 not logged", "friends logged"}));
}

TEST_F(SocialRequestsTest, AnAnswerThatDoesNotFitItsRecordIsAFailureButTheFriendListIsNoList) {
  // The envelope is fine with its code 200; what fails to fit is item, a string where a list is
  // read. For the friend list, the same data is an object where a list is expected.
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{"item":"not a list"}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  int itemFailures = 0;
  _http->RequestTeamItemsList(
      engine::MakeRef<Datas::SCommonTeamParam>(), [](auto) { ADD_FAILURE() << "no record fits"; },
      [&] { ++itemFailures; });
  ASSERT_TRUE(Pump([&] { return itemFailures == 1; }));
  EXPECT_TRUE(Logged("RequestTeamItemsList Error:0"));

  bool called = false;
  // Starts holding an empty list, so finding no value at the end proves that the callback passed
  // none.
  std::optional<std::vector<engine::Ref<Datas::SFriendMember>>> friends{std::in_place};
  _http->GetFacebookFriendList(
      engine::MakeRef<Datas::FacebookFriendsParam>(),
      [&](auto list) {
        called = true;
        friends = list;
      },
      [] { ADD_FAILURE() << "an unreadable list is no failure"; });
  ASSERT_TRUE(Pump([&] { return called; }));
  EXPECT_FALSE(friends.has_value());
  EXPECT_TRUE(Logged("GetFacebookFriendList Error:"));
}

TEST_F(SocialRequestsTest, TheLoginsInviteRecordAnswersWithoutARequestAndStaysTheSameRecord) {
  // The server would answer a request, so the empty record at the end shows that none was made
  // rather than that none could be.
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  _http->LuaLoginSyncData =
      LoginSyncData::Parse(R"({"code":200,"data":{"invite":{"inviteCode":"ZX42","claimLevel":0}}})");
  engine::Ref<Datas::InviteFriendsCodeData> first, second;
  // There is no Pump: the callback has to run before the call returns.
  _http->RequestInviteFriendsCode(engine::MakeRef<Datas::SCommonParam>(), [&](auto r) { first = r; }, {});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->inviteCode, "ZX42");
  first->claimLevel = 1;  // a redeemed code, as the invitation manager records it
  _http->RequestInviteFriendsCode(engine::MakeRef<Datas::SCommonParam>(), [&](auto r) { second = r; }, {});
  // A fresh parse of the login data would give a different record, with claimLevel back at 0.
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->claimLevel, 1);

  // Login data without an invite record answers with none, still without a request.
  _http->LuaLoginSyncData = LoginSyncData::Parse(R"({"code":200,"data":{"initInfo":{}}})");
  // A null record alone would look the same as a callback that did not run, hence the flag.
  bool answered = false;
  _http->RequestInviteFriendsCode(engine::MakeRef<Datas::SCommonParam>(),
                                  [&](auto r) {
                                    answered = true;
                                    EXPECT_FALSE(r);
                                  },
                                  {});
  EXPECT_TRUE(answered);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SocialRequestsTest, NoticesAreStoredBeforeTheCallerHears) {
  ScriptedHttpServer server(
      {Act::Answer(200, R"({"code":200,"data":{"before":[{"id":4,"title":"New heroes"}],"after":[]}})")});
  // Notices go to an address of their own, apart from Uri. It is shared state, so the old value is
  // kept to be put back.
  const auto saved = Datas::Defines::HttpVal::NotificationUrl;
  Datas::Defines::HttpVal::NotificationUrl = server.Url("");
  std::string seen;
  // The step gets no argument and reads the service's own NotificationInfo, so it sees the title
  // only if the record was stored first.
  _http->GetNoticeInfo(engine::MakeRef<Datas::SNoticeInfoParam>(),
                       [&] { seen = _http->NotificationInfo->before.at(0)->title; }, {});
  // The result is kept and asserted after the restore; an ASSERT here could leave the test with
  // the address still pointing at this server.
  const bool done = Pump([&] { return !seen.empty(); });
  Datas::Defines::HttpVal::NotificationUrl = saved;
  ASSERT_TRUE(done);
  EXPECT_EQ(seen, "New heroes");
  EXPECT_EQ(PathOf(server.Requests().at(0)), "/NotificationService/listNotificationNew");
}

}  // namespace
}  // namespace Pelorin::Match3::Services
