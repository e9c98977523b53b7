// The plain server records against the keys and start values the server relies on:
// what a new request record sends, how answers are read, and how a bad answer fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/script/json_record.h"
#include "records/account_request_records.h"
#include "records/activity_data_records.h"
#include "records/activity_request_records.h"
#include "records/battle_request_records.h"
#include "records/reward_request_records.h"
#include "records/reward_result_records.h"
#include "records/season_request_records.h"
#include "records/social_result_records.h"

namespace Pelorin::Match3::Datas {
namespace {

using engine::MakeRef;
using engine::ToJson;

// Builds a record with nothing set and returns its JSON. As a plain function template, each
// instance can be stored in a WrittenCase without a lambda.
template <class T>
std::string NewRecordJson() {
  return ToJson(*MakeRef<T>());
}

// The writer is kept as a callable, so a record is created only when the loop reaches its case,
// and record names the case in a failure message.
struct WrittenCase {
  const char* record;
  std::function<std::string()> write;
  const char* json;
};

// Start values other than 0, false and null, and texts left unset, are what the
// server sees from a caller that sets nothing.
TEST(PlainRecords, NewRequestRecordsSendTheirStartValues) {
  // The JSON is compared as a whole, so key order and the difference between null and empty text
  // count too: receiveId starts as "" in SConfirmRewardParam but as null in SReOpenBoxParam.
  // Changing a member's start value or its position changes the text that is sent.
  const WrittenCase cases[] = {
      {"SRobotDataParam", NewRecordJson<SRobotDataParam>, R"({"type":-1,"aid":-1,"multiple":1,"cardId":0})"},
      {"STournamentRewardParam", NewRecordJson<STournamentRewardParam>,
       R"({"type":-1,"aid":-1,"multiple":1,"rank":0})"},
      {"SActivityInfoList", NewRecordJson<SActivityInfoList>, R"({"upgradeFlag":true})"},
      {"SOneActivityInfoV2Param", NewRecordJson<SOneActivityInfoV2Param>,
       R"({"aid":0,"id":0,"upgradeFlag":true})"},
      {"SSignParam", NewRecordJson<SSignParam>, R"({"type":0,"signDay":0,"missDay":-1})"},
      {"SConfirmRewardParam", NewRecordJson<SConfirmRewardParam>, R"({"type":0,"receiveId":""})"},
      {"SReOpenBoxParam", NewRecordJson<SReOpenBoxParam>,
       R"({"type":0,"boxId":0,"receiveId":null,"boxIndex":0})"},
      {"SOpenBoxParam", NewRecordJson<SOpenBoxParam>, R"({"Service":null,"Method":null,"type":0,"boxId":0})"},
      {"SAddCoinParam", NewRecordJson<SAddCoinParam>, R"({"coin":0,"type":null})"},
      {"SLotteryTicketParam", NewRecordJson<SLotteryTicketParam>, R"({"aid":0,"id":0,"bigWinId":0})"},
      {"SReceiveCommonParme", NewRecordJson<SReceiveCommonParme>, R"({"type":0,"rid":null})"},
      {"SReceiveStickersRewardParam", NewRecordJson<SReceiveStickersRewardParam>,
       R"({"albumId":0,"albumPage":0})"},
      {"SServerInfoParam", NewRecordJson<SServerInfoParam>, R"({"appVersion":null})"},
      {"MonthlyCardData", NewRecordJson<MonthlyCardData>,
       R"({"cardType":0,"startTime":0,"endTime":0,"monthReward":[],"weekReward":[],"privilege":[],"rewardStep":0,"rewardStatus":1})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.write(), c.json) << c.record;
}

TEST(PlainRecords, CallerValuesAndEnumerationsGoOutAsNumbers) {
  auto signup = MakeRef<SBattleSignupParam>();
  // Only this fragment is searched for, so the record's other keys are left open, while the order
  // of these two stays fixed.
  EXPECT_NE(ToJson(*signup).find(R"("matchUid":null,"modelType":-1)"), std::string::npos)
      << "no battle kind yet";
  signup->modelType = 3;
  signup->matchUid = "u-7";
  EXPECT_NE(ToJson(*signup).find(R"("matchUid":"u-7","modelType":3)"), std::string::npos);

  auto box = MakeRef<SReOpenBoxParam>();
  // The member has the value 23, and the JSON must carry that number, not the name. boxId and
  // boxIndex are left unset and go out as 0.
  box->type = LuaDatas::CommodityType::Stickers;
  box->receiveId = "r1";
  EXPECT_EQ(ToJson(*box), R"({"type":23,"boxId":0,"receiveId":"r1","boxIndex":0})");
}

// The answers as the local server gives them, misspelt keys included.
TEST(PlainRecords, AnswersFillNestedRecordsAndKeepStartValuesForMissingKeys) {
  auto stage = engine::FromJson<ReceviceStateRewardData>(
      R"({"cdTime":1700000000000,"reward":{"hasBox":true,"productList":[{"id":1,"count":50}],
          "userProduct":{"coin":150,"userProductList":[]}}})");
  // The time is far above the 32-bit limit of 2147483647, so this fails if the field or the parser
  // narrows it.
  EXPECT_EQ(stage->cdTime, 1700000000000);
  ASSERT_TRUE(stage->reward);
  EXPECT_TRUE(stage->reward->hasBox);
  EXPECT_EQ(stage->reward->receiveId, "") << "a missing receive id reads as the empty text";
  // The size check is an ASSERT because the next line indexes the first element, which would be
  // undefined on an empty list.
  ASSERT_EQ(stage->reward->productList.size(), 1u);
  EXPECT_EQ(stage->reward->productList[0]->count, 50);
  EXPECT_EQ(stage->reward->userProduct->coin, 150);

  auto lottery = engine::FromJson<LotteryTicketData>(
      R"({"claim":1,"minExchange":3,"maxExchange":10,"minRewards":[{"id":7,"count":2,"type":1}],
          "maxRewards":null,"showRewards":[{"id":1,"count":100}]})");
  ASSERT_EQ(lottery->minRewards.size(), 1u);
  EXPECT_EQ(lottery->minRewards[0]->id, 7) << "a lottery prize carries its goods' keys too";
  EXPECT_EQ(lottery->minRewards[0]->type, 1);
  // Null under a list key is accepted and read as an empty list, whereas an object there is an
  // error, as the bad answers below show.
  EXPECT_TRUE(lottery->maxRewards.empty());
  EXPECT_EQ(lottery->showRewards[0]->count, 100);

  auto card = engine::FromJson<MonthlyCardData>(R"({"cardType":2,"monthReward":[1,2]})");
  // The answer has no rewardStatus, so the start value 1 survives; a parser that zeroed missing
  // keys would give 0.
  EXPECT_EQ(card->rewardStatus, 1);
  EXPECT_EQ(card->monthReward.size(), 2u);

  auto settle = engine::FromJson<SLocalEndInfoResult>(
      R"({"win":true,"star":3,"reawrdRate":2,"totalCoins":340,"totalCup":57,
          "userSummaries":{"u1":{"score":1200},"robot":{"score":800}},
          "activityList":[{"aid":16,"id":9,"data":"{\"score\":4}","showTime":5}]})");
  EXPECT_EQ(settle->reawrdRate, 2);
  EXPECT_EQ(settle->totalCoins, 340);
  EXPECT_EQ(settle->totalCup, 57);
  // The dictionary itself can be null, so it is tested before it is indexed.
  ASSERT_TRUE(settle->userSummaries);
  // The summaries are keyed by text, and "robot" is simply one key beside "u1", looked up the same
  // way.
  EXPECT_EQ(settle->userSummaries["robot"]->score, 800);
  ASSERT_EQ(settle->activityList.size(), 1u);
  // The aid number 16 is turned into its enumeration member while reading.
  EXPECT_EQ(settle->activityList[0]->aid, LuaDatas::ActivityType::PapaLadder);
  // data is JSON held as text: the outer parser removes the escapes but leaves the inner object
  // unparsed, so whoever uses it must parse it again.
  EXPECT_EQ(settle->activityList[0]->data, R"({"score":4})");

  auto notice = engine::FromJson<NoticeInfoData>(
      R"({"version":"1.2","forceShow":true,"notifications":[{"title":"Hi","type":1,"content":"News"}]})");
  EXPECT_TRUE(notice->forceShow);
  EXPECT_EQ(notice->notifications[0]->content, "News");
}

// A binding's text form is the six values one a line, the flag as "True" or "False".
TEST(PlainRecords, ASocialBindingPrintsItsSixValuesOneALine) {
  auto bound = engine::FromJson<SFacebookBindResult>(
      R"({"isNew":true,"uid":"100002","gid":"15","nickName":"Ann","coin":250,"crown":-3})");
  // The order is isNew, uid, gid, nickName, coin, crown, with line breaks between the values and
  // none after the last.
  EXPECT_EQ(bound->ToString(), "True\n100002\n15\nAnn\n250\n-3");
  // Only uid is given, so gid and nickName leave two empty lines and both numbers print as 0. The
  // line count stays at six, which lets a reader split the text by position.
  EXPECT_EQ(engine::FromJson<SFacebookBindResult>(R"({"uid":"7"})")->ToString(), "False\n7\n\n\n0\n0")
      << "absent keys print as their start values";
}

// One answer that must be refused: what describes it in failure messages, and field is the key the
// error has to mention.
struct BadAnswer {
  const char* what;
  std::function<void()> read;
  const char* field;
};

// A value that does not fit is an error naming the field, never a silent zero.
TEST(PlainRecords, BadFieldsFailNamingTheField) {
  // 40000 is above 32767, the largest signed 16-bit value, so it must be refused and not wrapped
  // to a negative star. Likewise the text "12" is not converted to a number, even though it holds
  // digits.
  const BadAnswer cases[] = {
      {"a star beyond 16 bits", [] { engine::FromJson<SLocalEndInfoResult>(R"({"star":40000})"); }, "star"},
      {"a negative settle type", [] { engine::FromJson<SLocalEndInfoResult>(R"({"settleType":-1})"); },
       "settleType"},
      {"coins as text", [] { engine::FromJson<ResultCopperCoin>(R"({"coin":"12"})"); }, "coin"},
      {"a reward that is no object", [] { engine::FromJson<ReceviceStateRewardData>(R"({"reward":[1]})"); },
       "reward"},
      {"a goods list that is no list",
       [] { engine::FromJson<SReceiveCompensateReward>(R"({"rewardList":{"id":1}})"); }, "rewardList"},
      {"a nested count as text",
       [] {
         // The bad value sits three levels down, and the error has to name the innermost key, not
         // only the outer productModel.
         engine::FromJson<AdvanceRankLikeRewardData>(R"({"productModel":{"productList":[{"count":"x"}]}})");
       },
       "count"},
      {"an activity list item that is no object",
       [] { engine::FromJson<ActivityInfoV2>(R"({"items":[3]})"); }, "items"},
  };
  for (const auto& c : cases) {
    try {
      c.read();
      // Reached only if the read succeeded. ADD_FAILURE does not end the test, so the remaining
      // cases still run.
      ADD_FAILURE() << c.what << " was read";
    } catch (const engine::JsonError& error) {
      // Only the presence of the key is required, which leaves the rest of the wording free to
      // change.
      EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Datas
