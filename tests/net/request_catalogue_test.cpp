// The requests of the purchase, spin, sticker, advert, gift, ranking, season-activity
// and robot-battle rows against a loopback server: each posts on its own path, its
// caller hears a refusal in the form its row gives, and its failure line goes where
// the row says (the game's error or warning log, or the engine's console), after the
// caller heard (one logs first). A paid purchase tells the first-use-of-coins
// analytics, and an answer that is no record takes the failure step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/defines.h"
#include "core/lurvik_tools.h"
#include "core/signal_bus.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "loopback.h"
#include "net/http_service.h"
#include "platform/analytics/statistics_types.h"
#include "requests_fixture.h"
#include "scripted_http_server.h"

namespace Pelorin::Match3::Services {
namespace {

using Datas::PostRetryType;
using ::Pelorin::Tools::testing::Act;
using ::Pelorin::Tools::testing::Pump;
using ::Pelorin::Tools::testing::ScriptedHttpServer;
using Tools::SignalBus;
using Types::StatisticsEventType;

/// Where a failure line is written.
enum class Goes { Error, Warning, Console };

// Log lines and the callers' "heard ..." entries go into one list, _events, in the order they
// happen. Comparing two positions from Find therefore tells whether a line was logged before or
// after the caller heard, and a negative position means there is no such entry.
class RequestCatalogueTest : public RequestsTest {
 protected:
  // The handlers that a test adds here are static and capture the fixture, so they are dropped
  // before it goes away.
  void TearDown() override {
    SignalBus::OnLogD2Player = nullptr;
    SignalBus::OnLogD7Player = nullptr;
    RequestsTest::TearDown();
  }
  // Turns a refusal into one entry: code 4106 with the text "no" becomes "heard 4106 no". It
  // captures the fixture, so it must not be called after the test has ended.
  HttpService::CodeFailure WithCode() {
    return [this](std::int32_t code, const std::string& text) { Heard(std::to_string(code) + " " + text); };
  }
  /// Where the event at `index` was written: the game's log prefixes its frame number.
  Goes WhereWritten(int index) const {
    const auto& event = _events[static_cast<std::size_t>(index)];
    // The level is looked at first, so a warning counts as one whether or not its text starts with
    // a bracket. The bracket then separates the two places that write at other levels.
    if (event.level == engine::LogLevel::Warning) return Goes::Warning;
    return event.text.starts_with("[") ? Goes::Error : Goes::Console;
  }
};

TEST_F(RequestCatalogueTest, EachRequestPostsOnItsPathAndLogsItsLineWhereAndWhenItsRowSays) {
  // One scripted answer has to serve the whole table, as each row expects the same refusal.
  ScriptedHttpServer server({Act::Answer(200, R"({"code":4106,"data":"no"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  // The four records made here are shared by several rows or kept for one. Their content does not
  // matter, since the server refuses whatever it is sent.
  auto buy = engine::MakeRef<Datas::SPurchaseCommodityParam>();
  auto ad = engine::MakeRef<Datas::SWatchAdParam>();
  auto signup = engine::MakeRef<Datas::SBattleSignupParam>();
  auto ranks = engine::MakeRef<Datas::SGetPlayerRankParam>();
  auto gift = engine::MakeRef<Datas::GetStageGiftPrizeParam>();
  const std::string refused = "heard 4106 no";
  // A row that leaves out the last two members expects an error line in the game's log, written
  // after the caller heard. Other rows state just what differs, so a new row needs its call, path,
  // line and heard text at least.
  const struct {
    std::function<void()> call;
    std::string path, line, heard;  // heard: empty for a row without a failure callback
    Goes goes = Goes::Error;
    bool logsFirst = false;
  } cases[] = {
      {[&] { _http->RequestBuyProduct(buy, {}, WithCode()); }, "/MatchService/buyGoods",
       "RequestBuyProduct Error:4106\nno", refused},
      {[&] { _http->RequestBuyFreeProduct(buy, {}, WithCode()); }, "/MatchService/buyFreeGoods",
       "RequestBuyProduct Error:4106\nno", refused},
      {[&] { _http->RequestRotSpin(engine::MakeRef<Datas::SRotSpinParam>(), {}); }, "/MatchService/openSpin",
       "RequestRotSpin Error:4106\nno", ""},
      {[&] { _http->GetWatchAdSpin(ad, {}, WithCode()); }, "/BusinessService/receiveReward",
       "GetWatchAdSpin Error:4106\nno", refused},
      {[&] { _http->GetMonthCardDayPrize(ad, {}, WithCode()); }, "/BusinessService/receiveReward",
       "GetMonthCardDayPrize Error:4106\nno", refused},
      {[&] { _http->GetStageReward({}, WithCode()); }, "/BusinessService/getStageReward",
       "GetStageReward Error:4106\nno", refused, Goes::Console},
      {[&] { _http->ReceiveStageReward(engine::MakeRef<Datas::SCommonIndexParam>(), {}, WithCode()); },
       "/BusinessService/receiveStageReward", "ReceiveStageReward Error:4106\nno", refused, Goes::Console},
      {[&] {
         _http->ReceiveStickersReward(engine::MakeRef<Datas::SReceiveStickersRewardParam>(), {}, WithCode());
       },
       "/MatchMoreService/receiveStickersReward", "ReceiveStickersReward Error:4106\nno", refused},
      {[&] {
         _http->UpdataStickersState(engine::MakeRef<Datas::SUpdateStickersStatusParam>(), {}, WithCode());
       },
       "/MatchMoreService/updateStickersStatus", "UpdataStickersState Error:4106\nno", refused},
      {[&] { _http->RequestStickersPrize(engine::MakeRef<Datas::SRewardParam>(), {}, WithCode()); },
       "/MatchService/receiveReward", "RequestStickersPrize Error:4106\nno", refused},
      {[&] { _http->RequestSpecialUnlockInfo({}, WithCode()); }, "/MatchService/getSpecialUnlockInfo",
       "获取特殊模式 Error:4106\nno", refused},
      {[&] { _http->RequestUseSkin(engine::MakeRef<Datas::SRequestSkinParam>(), {}, WithCode()); },
       "/SkinService/useSkin", "RequestuseSkin Error:4106\nno", refused},
      {[&] { _http->RequestRankPlayersList(ranks, {}, WithCode()); }, "/MatchService/getUserRankV2",
       "RequestRankPlayersList Error:4106\nno", refused},
      {[&] { _http->RequestRankTeamList(ranks, {}, WithCode()); }, "/MatchService/getUserRankV2",
       "RequestRankTeamList Error:4106\nno", refused},
      {[&] { _http->RequestWinStreak({}, WithCode()); }, "/MatchActivityService/receiveWinsReward",
       "RequestWinStreak Error:4106\nno", refused},
      {[&] { _http->RequestCleanWinStreak({}, WithCode()); }, "/MatchActivityService/unlockWinsActivity",
       "RequestCleanWinStreak Error:4106\nno", refused},
      {[&] {
         _http->RequestActivityByAid(engine::MakeRef<Datas::SOneActivityInfoV2Param>(), {}, WithCode());
       },
       "/ActivityV2Service/findActivity", "RequestActivityByAid Error:4106\nno", refused},
      {[&] {
         _http->GetVer2ActivityReward(engine::MakeRef<Datas::SGetVer2ReceiveRewardInfoParam>(), {},
                                      WithCode());
       },
       "/ActivityV2Service/receiveReward", "GetVer2ActivityReward Error:4106\nno", refused},
      {[&] { _http->GetTriggerGift(gift, {}, WithCode()); }, "/GiftBagService/createGift",
       "GetTriggerGift Error:4106\nno", refused, Goes::Warning},
      {[&] { _http->RequestLoginGift({}, WithCode()); }, "/GiftBagService/loginGift",
       "GetTriggerGift Error:4106\nno", refused, Goes::Warning},
      {[&] { _http->GetUserGiftBag(gift, {}, WithCode()); }, "/GiftBagService/getUserGiftBag",
       "GetUserGiftBag Error:4106\nno", refused},
      {[&] { _http->RequestInitInfo({}, WithCode()); }, "/MatchService/getMatchInitInfo",
       "RequestInitInfo Error:4106\nno", refused, Goes::Error, true},
      {[&] { _http->RequestCancelSearch({}, WithCode()); }, "/UserService/cancelMatch",
       "RequestCancelSearch Error:4106\nno", refused},
      {[&] { _http->RequestLocalBattleInitInfo(signup, {}, WithCode(), PostRetryType::TipRetry); },
       "/MatchMoreService/getMatchBattleInitInfo", "RequestLocalBattleInitInfo Error:4106\nno", refused},
      {[&] { _http->RequestLocalBattleStart("room", {}, WithCode()); },
       "/MatchMoreService/dealMatchStartInfo", "RequestLocalBattleStart Error:4106\nno", refused},
      {[&] {
         _http->RequestLocalBattleEndInfo(engine::MakeRef<Datas::SLocalEndInfoParam>(), {}, WithCode());
       },
       "/BattleService/getMatchSettleInfo", "RequestLocalBattleEndInfo Error:4106\nno", refused},
      {[&] { _http->RequestTutorialResult(engine::MakeRef<Datas::SFinishTutorialParam>(), {}); },
       "/MatchService/matchTrainSettle", "RequestTutorialResult Error:4106\nno", ""},
      {[&] {
         // This call is given its retry type explicitly, and still has to post just once, as the
         // count of requests below demands.
         _http->RequestBattleEndPapaLadderScore(engine::MakeRef<Datas::SPapaLadderScoreParam>(), {},
                                                WithCode(), PostRetryType::NoExtraRetry);
       },
       "/ClimbLadder/matchLadder", "RequestBattleEndPapaLadderScore Error:4106\nno", refused, Goes::Console},
  };
  // Counts the posts over the whole table, because the server's list of requests keeps growing
  // from row to row.
  std::size_t posted = 0;
  for (const auto& c : cases) {
    // Some rows share a line, such as the two purchases, which both log "RequestBuyProduct
    // Error:4106". Without the clear, the second would find the first one's entry and pass without
    // waiting.
    _events.clear();
    c.call();
    // Waits for both entries because either may come first. A row with an empty heard has no
    // failure callback, so only its line is awaited; waiting for more would run into the time
    // limit.
    ASSERT_TRUE(Pump([&] { return Find(c.line) >= 0 && (c.heard.empty() || Find("heard") >= 0); })) << c.line;
    EXPECT_EQ(WhereWritten(Find(c.line)) == c.goes, true) << c.line;
    if (!c.heard.empty()) {
      EXPECT_EQ(_events[static_cast<std::size_t>(Find("heard"))].text, c.heard) << c.line;
      // Both positions are valid here, as the wait above found both entries. Only the
      // RequestInitInfo row sets logsFirst, so for the others the line must stand after the
      // caller's entry.
      EXPECT_EQ(Find(c.line) < Find("heard"), c.logsFirst) << c.line;
    }
    const auto requests = server.Requests();
    // Exactly one more request than after the last row: a refusal with 4106 must not make the
    // service post again. The assertion also makes sure that back() below has something to give.
    ASSERT_EQ(requests.size(), ++posted) << c.line;
    // The blank after the path closes it, so a longer path that merely starts the same way does
    // not match. A result of 0 means that the request line begins with this text.
    EXPECT_EQ(requests.back().head.find("POST " + c.path + " "), 0u) << c.path;
  }
}

TEST_F(RequestCatalogueTest, APaidPurchaseTellsTheFirstUseOfCoinsBeforeItsCallerHears) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":{"hasBox":false}})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  // The two signals get different events, coins1 for day 2 and coins2 for day 7, so each handler
  // names its signal and the event's number to make a mix-up visible.
  SignalBus::OnLogD2Player.Add([this](StatisticsEventType e) { Heard("day 2 " + std::to_string(int(e))); });
  SignalBus::OnLogD7Player.Add([this](StatisticsEventType e) { Heard("day 7 " + std::to_string(int(e))); });
  // Builds a new record for each purchase, so the id is the only thing that differs between the
  // calls. An answer without a readable record would show up as "no record" and the wait for
  // "bought" would fail.
  auto buy = [&](std::int32_t id) {
    auto param = engine::MakeRef<Datas::SPurchaseCommodityParam>();
    param->id = id;
    _http->RequestBuyProduct(
        param, [this](auto result) { Heard(result ? "bought" : "no record"); }, WithCode());
  };
  buy(20001);
  ASSERT_TRUE(Pump([&] { return Find("bought") >= 0; }));
  const auto first = std::to_string(int(StatisticsEventType::lv_first_use_coins1_once));
  const auto second = std::to_string(int(StatisticsEventType::lv_first_use_coins2_once));
  // Three entries and no more: the two signals and the caller. An error line would raise the
  // count, so this also shows that the purchase logged nothing, and it guards the three indexes
  // below.
  ASSERT_EQ(_events.size(), 3u);
  EXPECT_EQ(_events[0].text, "heard day 2 " + first);
  EXPECT_EQ(_events[1].text, "heard day 7 " + second);
  EXPECT_EQ(_events[2].text, "heard bought");

  _events.clear();
  buy(60001);  // the one purchase that is no use of coins
  ASSERT_TRUE(Pump([&] { return Find("bought") >= 0; }));
  // Both handlers are still attached, so the single entry, the caller's own, means that neither
  // signal was raised.
  EXPECT_EQ(_events.size(), 1u);

  // A free claim is no purchase: nobody is told.
  _events.clear();
  // Gets the same answer as the paid purchases, so the difference in what is told comes from the
  // call and not from the server.
  _http->RequestBuyFreeProduct(
      engine::MakeRef<Datas::SPurchaseCommodityParam>(), [this](auto) { Heard("claimed"); }, WithCode());
  ASSERT_TRUE(Pump([&] { return Find("claimed") >= 0; }));
  // Again the caller's entry alone, with the handlers still attached.
  EXPECT_EQ(_events.size(), 1u);
}

TEST_F(RequestCatalogueTest, AnAnswerThatIsNoRecordTakesTheFailureStepAndNoDataIsAnAbsentRecord) {
  // The answers are used in order. The first has a success code but a plain string where the
  // record belongs; the second has the success code and no data at all.
  ScriptedHttpServer server(
      {Act::Answer(200, R"({"code":200,"data":"no record here"})"), Act::Answer(200, R"({"code":200})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  int successes = 0;
  // The success callback takes whatever it is given, so a count of 0 below means that it was not
  // called, rather than called with an empty record.
  _http->RequestInitInfo([&](auto) { ++successes; }, WithCode());
  ASSERT_TRUE(Pump([&] { return Find("heard") >= 0; }));
  EXPECT_EQ(successes, 0);
  // The text that could not be read is logged as it came, beside the error line.
  EXPECT_GE(Find("RequestInitInfo Data:no record here"), 0);
  EXPECT_LT(Find("RequestInitInfo Error:0"), Find("heard"))
      << "logged before the caller hears, as its row says";
  // The server answered 200, but the caller hears code 0. Only the start of the entry is compared,
  // so the wording after the code is left open.
  EXPECT_EQ(_events[static_cast<std::size_t>(Find("heard"))].text.rfind("heard 0 ", 0), 0u);

  // Without this clear, the "heard" of the first request would still be found by the last check of
  // the test.
  _events.clear();
  bool absent = false;
  // Sets absent before counting, so once the wait ends on successes the flag is already settled.
  _http->RequestInitInfo([&](auto state) { absent = !state, ++successes; }, WithCode());
  ASSERT_TRUE(Pump([&] { return successes > 0; }));
  EXPECT_TRUE(absent) << "an answer without data hands over no record";
  // Missing data counts as a success, so the failure callback has to stay silent.
  EXPECT_LT(Find("heard"), 0);
}

TEST_F(RequestCatalogueTest, APurchaseWhoseAnswerCannotBeReadFailsAndGivesTheInputBack) {
  ScriptedHttpServer server({Act::Answer(200, R"({"code":200,"data":"no record here"})")});
  Datas::Defines::HttpVal::Uri = server.Url("");
  ::Pelorin::Tools::LurvikTools::Instance()->SetEventSystemEnable(false);  // as the buying screens do
  int bought = 0;
  // The failure callback here merely records what it hears and does not touch the input, so input
  // that is on again afterwards was switched on by the request itself.
  _http->RequestBuyProduct(
      engine::MakeRef<Datas::SPurchaseCommodityParam>(), [&](auto) { ++bought; }, WithCode());
  ASSERT_TRUE(Pump([&] { return Find("heard") >= 0; }));
  // The answer's code is 200, yet the buyer must not be told of a purchase whose record could not
  // be read.
  EXPECT_EQ(bought, 0);
  EXPECT_TRUE(engine::EventSystem::PointerInputEnabled());
}

}  // namespace
}  // namespace Pelorin::Match3::Services
