// The request path's own calls: the game state from the login-sync document or the
// local server, its logging when the answer is no record, and the result codes' tips.
#include <gtest/gtest.h>

#include <map>

#include "config/config_data_manager.h"
#include "core/defines.h"
#include "core/pl_debug.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/preferences.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "home/home_views.h"
#include "local_server.h"
#include "loopback.h"
#include "net/error_code_manager.h"
#include "net/http_service.h"
#include "net/lib_http_post_task.h"
#include "net/lib_http_util.h"
#include "records/reward_request_records.h"
#include "script_host/lua_env_manager.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using Datas::PostRetryType;
using Tools::testing::Act;
using Tools::testing::ScriptedHttpServer;

using Tools::testing::Pump;

// The service, the script environment, the server address and the preferences are shared by the
// whole process. SetUp and TearDown therefore build and clear them around each test, so that a
// token, a login-sync document or an address from one test does not answer for the next.
class RequestPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::Pelorin::Tools::PLDebug::Init(::Pelorin::Tools::PLLogLevel::Verbose, 100000);
    // A file in the test's own directory, so that a language set by a test does not reach real
    // settings or another test.
    engine::Preferences::UseFile(_dir.Path() / "prefs.json");
    ::Pelorin::Tools::LibHttpUtil::Reset();
    _http = HttpService::Instance();
    _http->Init();
    // After Init: these calls need no hall scripts, only a script state for the records.
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
  }
  // The client is shut down first, while the service and the script state that its answers work
  // with still exist. The routines and the scene go last.
  void TearDown() override {
    engine::HttpClient::Shutdown();
    _http->Dispose();
    ::Pelorin::Tools::LibHttpUtil::Reset();
    // Each test points this at its own server, which is gone by now.
    Datas::Defines::HttpVal::Uri.clear();
    Managers::ErrorCodeManager::ResetSingleton();
    // Lets go of the fixture's reference before the instance itself is destroyed.
    _env = nullptr;
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::RoutineScheduler::Main().StopAll();
    engine::SceneManager::Shutdown();
  }
  // Tells whether such a line has been logged so far, not when. To check an order, call it inside
  // the callback whose moment matters.
  bool Logged(std::string_view text) const { return _log.Has(text); }

  engine::testing::TempDir _dir;
  engine::Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  engine::Ref<HttpService> _http;
  // Captures from level Error, the level of the failure lines that these tests look for.
  Tools::testing::CapturedLog _log{engine::LogLevel::Error};
};

TEST_F(RequestPathTest, TheGameStateComesFromTheLocalServerInThePlayersLanguage) {
  zintaro::Tools::LocalServer server;
  ASSERT_TRUE(server.Start()) << server.Failure();
  Datas::Defines::HttpVal::Uri = server.Url();
  std::string login;
  // Logs in through the plain post, since the request under test needs the token from this answer.
  // The failure callback is empty: a refused login leaves the text empty and shows up as the wait
  // below giving false.
  _http->HttpUtil()->Post(
      server.Url() + "/UserService/login", R"({"deviceId":"path-test"})", std::nullopt,
      [&](const std::string& data) { login = data; }, [](std::int32_t, const std::string&) {},
      PostRetryType::NoExtraRetry);
  ASSERT_TRUE(Pump([&] { return !login.empty(); }));
  // The token goes into the headers that later requests carry.
  _http->SetHeaders(engine::Json::Parse(login)->StringOr("token", ""), "1.0.0", "1.0.0");

  engine::Ref<LuaDatas::SInitInfoResult> state;
  int failures = 0;
  _http->RequestInitInfo([&](auto record) { state = record; },
                         [&](std::int32_t, const std::string&) { ++failures; });
  // Ends on either outcome, so a refusal fails the test at once instead of using up the whole
  // waiting time.
  ASSERT_TRUE(Pump([&] { return state || failures; }));
  ASSERT_TRUE(state);
  EXPECT_GE(state->cup(), 0);
  EXPECT_EQ(failures, 0);

  // Without a valid token the server refuses, and the failure is logged before the caller hears of it
  // (at once: no login is on its way whose new token the request could wait for).
  _http->SetHeaders("forged", "1.0.0", "1.0.0");
  ::Pelorin::Tools::LibHttpPostTask::LoginWaitSeconds = 0;
  // 0 stands for nothing heard yet, and the wait below ends as soon as it changes.
  std::int32_t code = 0;
  bool loggedFirst = false;
  _http->RequestInitInfo([](auto) {},
                         [&](std::int32_t c, const std::string&) {
                           code = c;
                           // Asked inside the callback, because afterwards the line would be found
                           // whichever came first.
                           loggedFirst = Logged("RequestInitInfo Error:");
                         });
  // The result is kept and checked only after the wait time has been put back. An assertion here
  // would leave the test at once and hand the value 0 on to the tests that follow.
  const bool heard = Pump([&] { return code != 0; });
  ::Pelorin::Tools::LibHttpPostTask::LoginWaitSeconds = 3.0f;
  ASSERT_TRUE(heard);
  EXPECT_NE(code, 200);
  EXPECT_TRUE(loggedFirst);
}

TEST_F(RequestPathTest, TheAlbumsRequestsReachTheLocalServerAndReadItsGrants) {
  zintaro::Tools::LocalServer server;
  ASSERT_TRUE(server.Start()) << server.Failure();
  Datas::Defines::HttpVal::Uri = server.Url();
  std::string login;
  _http->HttpUtil()->Post(
      server.Url() + "/UserService/login", R"({"deviceId":"album-test"})", std::nullopt,
      [&](const std::string& data) { login = data; }, [](std::int32_t, const std::string&) {},
      PostRetryType::NoExtraRetry);
  ASSERT_TRUE(Pump([&] { return !login.empty(); }));
  _http->SetHeaders(engine::Json::Parse(login)->StringOr("token", ""), "1.0.0", "1.0.0");
  // Stays 0 until some step is refused. All steps share it, so each wait ends on its answer or on
  // a refusal, and the assertion after it prints the code.
  std::int32_t refused = 0;
  auto refuse = [&](std::int32_t code, const std::string&) { refused = code; };

  // The welcome gift: the first page's stickers, as new totals.
  auto welcome = engine::MakeRef<Datas::SRewardParam>();
  welcome->type = LuaDatas::CommodityType::Stickers;
  engine::Ref<Datas::SPurchaseCommodityResult> granted;
  _http->RequestStickersPrize(welcome, [&](auto result) { granted = result; }, refuse);
  ASSERT_TRUE(Pump([&] { return granted || refused; }));
  ASSERT_TRUE(granted) << refused;
  // Asserted before the list is indexed, and it matches the three stickers that are stuck in
  // below.
  ASSERT_EQ(granted->userProduct->userProductList.size(), 3u);
  EXPECT_EQ(granted->userProduct->userProductList[0]->id, 1001);

  // Each sticker stuck in answers the bare envelope; then the full page's prize.
  for (int id : {1001, 1002, 1003}) {
    auto stick = engine::MakeRef<Datas::SUpdateStickersStatusParam>();
    stick->stickersId = id;
    // New for each sticker, so a wait cannot end on the answer to the one before.
    engine::Ref<Datas::SCommonResult> answer;
    _http->UpdataStickersState(stick, [&](auto result) { answer = result; }, refuse);
    ASSERT_TRUE(Pump([&] { return answer || refused; }));
    ASSERT_TRUE(answer) << refused;
    EXPECT_EQ(answer->code, 200);
  }
  auto page = engine::MakeRef<Datas::SReceiveStickersRewardParam>();
  // The first page of the first album, which the loop above has just filled; the prize is claimed
  // only after that.
  page->albumId = page->albumPage = 1;
  // Still holds the welcome gift. Left in place, it would end the next wait at once and be checked
  // in place of the prize.
  granted = nullptr;
  _http->ReceiveStickersReward(page, [&](auto result) { granted = result; }, refuse);
  ASSERT_TRUE(Pump([&] { return granted || refused; }));
  ASSERT_TRUE(granted) << refused;
  // The prize itself is in productList, while userProduct carries what the player now owns.
  EXPECT_EQ(granted->productList.at(0)->id, 1);
  EXPECT_GT(granted->userProduct->coin, 0);

  // A second claim is refused, logged before the caller hears of it.
  _http->ReceiveStickersReward(page, [](auto) {}, refuse);
  ASSERT_TRUE(Pump([&] { return refused != 0; }));
  EXPECT_EQ(refused, 4105);
  EXPECT_TRUE(Logged("ReceiveStickersReward Error:4105"));
}

TEST_F(RequestPathTest, TheGameStateRequestSendsTheLanguageAndLogsAnUnreadableAnswer) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":"no record here"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  // Set before the request, whose body is expected to carry this very value.
  engine::Preferences::SetString("PLLanguage", "zh-CN");
  int successes = 0, failures = 0;
  _http->RequestInitInfo([&](auto) { ++successes; }, [&](std::int32_t, const std::string&) { ++failures; });
  ASSERT_TRUE(Pump([&] { return failures > 0; })) << "a caller waiting for the state hears of the failure";
  // An unreadable answer leaves two lines, one with the raw data and one with the error.
  EXPECT_TRUE(Logged("RequestInitInfo Data:no record here"));
  EXPECT_TRUE(Logged("RequestInitInfo Error:"));
  EXPECT_EQ(successes, 0);
  // Once and not more, although the answer itself came with code 200.
  EXPECT_EQ(failures, 1);
  const auto request = server.Requests().at(0);
  EXPECT_TRUE(request.head.starts_with("POST /MatchService/getMatchInitInfo"));
  // Compares the whole body, so a further member sent along with the language would fail here too.
  EXPECT_EQ(request.body, R"({"language":"zh-CN"})");
}

TEST_F(RequestPathTest, TheLoginSyncDocumentAnswersTheGameStateWithoutAsking) {
  Datas::Defines::HttpVal::Uri = "http://127.0.0.1:1";  // nobody listens: a post would fail
  _http->HandleLoginSync(R"({"code":200,"data":{"initInfo":{"cup":321,"maxCup":400}}})");
  engine::Ref<LuaDatas::SInitInfoResult> state;
  int calls = 0;
  _http->RequestInitInfo([&](auto record) { ++calls, state = record; },
                         [&](std::int32_t, const std::string&) { ++calls; });
  // Checked without pumping, so the callback must have run inside the call. Both callbacks count,
  // so 1 also means that just one of them was called.
  EXPECT_EQ(calls, 1);  // before the call returns
  ASSERT_TRUE(state);
  EXPECT_EQ(state->cup(), 321);

  // The new document takes the place of the first. It has no initInfo, and the 321 from before
  // must not be handed out again.
  _http->HandleLoginSync(R"({"code":200,"data":{"shop":{}}})");
  // state still holds the first record, so it can only be empty below if the callback was given an
  // empty one. This call passes no failure callback.
  _http->RequestInitInfo([&](auto record) { ++calls, state = record; }, nullptr);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(state);  // an absent member is handed over as such
  // No post was begun, even for the member that the document lacks.
  EXPECT_EQ(engine::HttpClient::InFlightCount(), 0u);
}

// A document that carries every read: each of the ten answers from its own member,
// before the call returns and without a request, and the season road is stored at once.
TEST_F(RequestPathTest, EveryReadTheLoginSyncCarriesAnswersFromItsOwnMember) {
  Datas::Defines::HttpVal::Uri = "http://127.0.0.1:1";  // nobody listens: a post would fail
  // Every member has a value or a length of its own, such as lists of 1, 2 and 3 entries, so a
  // read that took its answer from the wrong member would not fit. Ten members answer the ten
  // reads; matchConfig is the season road and has no read here.
  _http->HandleLoginSync(R"({"code":200,"data":{
      "initInfo":{"cup":321},"shop":{"updateTime":"shop"},"loginGift":{"list":[{}]},
      "season":{"activityId":2},"stageReward":{"claimIndex":2},"invite":{"inviteCode":"ZX42"},
      "activityList":{"items":[{},{}]},"activityInfo":{"activityList":[{},{},{}]},
      "seasonPass":{"currentLevel":3},"matchConfig":{"configs":[{"id":7,"crown":50}]},
      "ClimbLadder":{"integral":42}}})");
  // Maps a member's name to whether its record had the expected value.
  std::map<std::string, bool> answered;
  auto failed = [](std::int32_t code, const std::string&) { ADD_FAILURE() << "a read failed: " << code; };
  // Makes the callback that files a read's result under its member. The name is captured by value
  // and the map by reference, so the callbacks must run before the test ends.
  auto note = [&answered](const char* member) {
    return [&answered, member](bool fits) { answered[member] = fits; };
  };
  _http->RequestInitInfo([f = note("initInfo")](auto r) { f(r && r->cup() == 321); }, failed);
  _http->RequestShopInfo([f = note("shop")](auto r) { f(r && r->updateTime() == "shop"); }, failed);
  _http->RequestLoginGift([f = note("loginGift")](auto r) { f(r && r->list()->Count() == 1); }, failed);
  // The document's activityId of 2 has to come out as the SeasonPass value of the enum.
  _http->RequestNewSeasonInfo(
      [f = note("season")](auto r) { f(r && r->activityId() == LuaDatas::ActivityType::SeasonPass); },
      failed);
  _http->GetStageReward([f = note("stageReward")](auto r) { f(r && r->claimIndex() == 2); }, failed);
  _http->RequestInviteFriendsCode(
      engine::MakeRef<Datas::SCommonParam>(),
      [f = note("invite")](auto r) { f(r && r->inviteCode == "ZX42"); }, failed);
  _http->RequestActivityInfoV2([f = note("activityList")](auto r) { f(r && r->items()->Count() == 2); },
                               failed);
  _http->RequestAllActivityInfo(
      [f = note("activityInfo")](auto r) { f(r && r->activityList()->Count() == 3); }, failed);
  _http->RequestSeasonPass([f = note("seasonPass")](auto r) { f(r && r->currentLevel() == 3); }, failed);
  _http->RequestPapaLadderUserInfo([f = note("ClimbLadder")](auto r) { f(r && r->integral() == 42); },
                                   failed);
  // A read that did not call back leaves no entry, and the loop below would pass over it, so the
  // count is checked first. Nothing is pumped before this point, so the answers must have come
  // within the calls.
  EXPECT_EQ(answered.size(), 10u);
  for (const auto& [member, fits] : answered) EXPECT_TRUE(fits) << member;
  auto road = ConfigDataManager::Instance()->HighLadder();
  ASSERT_TRUE(road);
  ASSERT_EQ(road.Count(), 1);
  // The one entry of matchConfig's configs, stored by HandleLoginSync without any read asking for
  // it.
  EXPECT_EQ(road[0]->crown, 50);
  EXPECT_EQ(engine::HttpClient::InFlightCount(), 0u);
  // Drops the stored road, which TearDown does not do.
  ConfigDataManager::ResetSingleton();
}

TEST_F(RequestPathTest, ATestersPostGoesWhereItIsToldWithTheRecordItIsGiven) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{"echo":1}})"),
                             Act::Answer(200, R"({"code":4120,"data":"no"})")});
  const std::string base = server.Url("");
  auto record = engine::MakeRef<Datas::SSignParam>();  // any request record
  record->signDay = 3;
  std::string data;
  // The service part is empty here and the method part in the second call. Either way the path has
  // one slash and the part that was given: "/ping", then "/Probe". The callback that each call
  // does not need is null.
  _http->TestPostUrl(record, base, "", "ping", [&](const std::string& text) { data = text; }, nullptr);
  ASSERT_TRUE(Pump([&] { return !data.empty(); }));
  EXPECT_EQ(data, R"({"echo":1})") << "the data text goes on unread";
  std::int32_t code = 0;
  // Without a record the body is an empty object.
  _http->TestPostUrl(nullptr, base, "Probe", "", nullptr,
                     [&](std::int32_t c, const std::string&) { code = c; });
  ASSERT_TRUE(Pump([&] { return code != 0; }));
  EXPECT_EQ(code, 4120);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[0].head.starts_with("POST /ping HTTP/1.1")) << requests[0].head;
  // Only signDay was set; type and missDay go out with the record's defaults, 0 and -1.
  EXPECT_EQ(requests[0].body, R"({"type":0,"signDay":3,"missDay":-1})");
  EXPECT_TRUE(requests[1].head.starts_with("POST /Probe HTTP/1.1")) << requests[1].head;
  EXPECT_EQ(requests[1].body, "{}");
  EXPECT_TRUE(Logged("TestPostUrl Error:4120"));
}

TEST_F(RequestPathTest, ResultCodesShowTheirTipOrTheFixedPrompt) {
  auto holder = engine::SceneObject::Create("Loading");
  // The prompt is shown through this static instance, so a view has to exist before showCode is
  // called.
  Views::UILoadingView::instance = holder->AddComponent<Views::UILoadingView>();
  // The patches put each prompt into Shown and give a text for code 4129 alone. For any other key
  // the lookup returns "text error: " and the key, which stands for a missing translation.
  _env->Env()->Run(R"(
    Shown = {}
    Native.patch(Native.UILoadingView, "OpenPromp", function(_, text) Shown[#Shown + 1] = text end)
    Native.patch(Native.LurvikTools, "GetLocalizedString", function(_, key)
      if key == "tip.error.code_4129" then return "Already claimed" end
      return "text error: " .. key
    end)
  )",
                   "tips");
  auto manager = Managers::ErrorCodeManager::Instance();
  // Three cases in turn: 4129 has a text and shows it, 4135 is in the manager's list but has none
  // and shows "Error:4135", and 404 gets the fixed prompt.
  for (std::int32_t code : {4129, 4135, 404}) manager->showCode(code);
  auto shown = _env->Env()->Globals()->GetTable("Shown");
  ASSERT_TRUE(shown);
  // Lua tables count from 1, so the first prompt is at 1 and not at 0.
  EXPECT_EQ(shown->GetAt<std::string>(1), "Already claimed");
  EXPECT_EQ(shown->GetAt<std::string>(2), "Error:4135");
  EXPECT_EQ(shown->GetAt<std::string>(3), "需要添加对应code到配置中。。。");
  // Pins the length and both ends of the list, so an added or removed code has to be entered here
  // as well.
  EXPECT_EQ(manager->Code.Count(), 6);
  EXPECT_EQ(manager->Code[0], 500);
  EXPECT_EQ(manager->Code[5], 4135);
  // Takes the patches off again while the script state and the view still exist.
  _env->Env()->Run(R"(
    Native.patch(Native.UILoadingView, "OpenPromp", nil)
    Native.patch(Native.LurvikTools, "GetLocalizedString", nil)
  )",
                   "untips");
  // Clears the static pointer before the object is destroyed, so it does not go on naming a view
  // that is gone.
  Views::UILoadingView::instance.Reset();
  holder->DestroyNow();
}

}  // namespace
}  // namespace Pelorin::Match3::Services
