// The session's goods handlers over a game state held in a script table, the card and
// month-card markers, the scripts' request helper, and the play-time tracking that
// one login at a time drives.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "config/config_resource_loader.h"
#include "core/frame_fixture.h"
#include "core/lurvik_tools.h"
#include "core/pl_debug.h"
#include "core/signal_bus.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/locale_info.h"
#include "engine/platform/preferences.h"
#include "net/http_service.h"
#include "net/http_service_post.h"
#include "net/lib_http_util.h"
#include "platform/local_data_manager.h"
#include "records/s_login_param.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Match3::Services {
namespace {

using Tools::SignalBus;

// Gives each test empty preferences in a temporary directory, a new script state with a minimal
// user model, and a freshly initialised service. Log lines of every level are kept so that tests
// can count them.
class SessionStateTest : public ::Pelorin::Tools::testing::FrameTest {
 protected:
  // The order matters: preferences are redirected and emptied before Init, because Init announces
  // the first hero depending on what this device has stored.
  void SetUp() override {
    FrameTest::SetUp();
    ::Pelorin::Tools::PLDebug::Init(::Pelorin::Tools::PLLogLevel::Verbose, 100000);
    _sink = engine::AddLogSink([this](engine::LogLevel, std::string_view line) { _log.emplace_back(line); });
    engine::Preferences::UseFile(_dir.Path() / "prefs.json");
    engine::Preferences::DeleteAll();
    // Made before the service, since the game states and logins of these tests live in script
    // tables.
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    // The hall scripts as far as the login needs them: a model manager with the user info.
    _env->Env()->Run(R"(
      local Model = { info = {} }
      function Model:GetUserInfoData() return self.info end
      package.loaded["Game/Model/ModelManager"] = { GetInstance = function() return Model end }
      package.loaded["Game/Network/Messages/HallMessage"] = {}
      UserInfo = Model.info
    )",
                     "hall");
    ::Pelorin::Tools::LibHttpUtil::Reset();
    _http = HttpService::Instance();
    _http->Init();
  }
  void TearDown() override {
    _http->Dispose();
    ::Pelorin::Tools::LibHttpUtil::Reset();
    // The fixture lets go of its references before the script state is destroyed below.
    _http = nullptr;
    _env = nullptr;
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::RemoveLogSink(_sink);
    FrameTest::TearDown();
  }
  // Reads JSON into a script-backed state, so the handlers under test change the table itself. The
  // result may be null, which is why callers assert on it.
  engine::Ref<LuaDatas::SInitInfoResult> GameState(const std::string& json) {
    return ReadLuaAnswer<LuaDatas::SInitInfoResult>(json, "state");
  }
  // Counts the lines that contain the piece, not its occurrences, from the whole test including
  // SetUp.
  int LogCount(std::string_view piece) const {
    return static_cast<int>(
        std::ranges::count_if(_log, [&](const auto& line) { return line.find(piece) != std::string::npos; }));
  }

  engine::testing::TempDir _dir;
  engine::Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  engine::Ref<HttpService> _http;
  std::vector<std::string> _log;
  int _sink = 0;
};

template <class T>
engine::Ref<T> Goods(std::int32_t id, std::int32_t count) {
  auto goods = engine::MakeRef<T>();
  goods->id = id;
  goods->count = count;
  return goods;
}

TEST_F(SessionStateTest, GoodsFromTheServerChangeTheGameStateInPlace) {
  // The state has one expression and neither a list of chosen ones nor a month card, so the
  // handlers must create both.
  _http->InitInfo = GameState(R"({"userExpression":{"expressionList":[{"id":3,"count":1}]}})");
  ASSERT_TRUE(_http->InitInfo);

  // The granted count replaces the held one: 1 becomes 4, not 5.
  SignalBus::OnExpressionFromServer(Goods<Datas::BaseCommodity>(3, 4));
  // Id 9 is not held yet, so it is appended as a second entry.
  SignalBus::OnExpressionFromServer(Goods<Datas::BaseCommodity>(9, 1));
  auto expressions = _http->InitInfo->userExpression();
  ASSERT_TRUE(expressions);
  ASSERT_EQ(expressions->expressionList()->Count(), 2);
  EXPECT_EQ(expressions->expressionList()->Item(0)->count(), 4);
  EXPECT_EQ(expressions->expressionList()->Item(1)->id(), 9);
  // A new expression is also among the chosen ones, which the list did not have.
  ASSERT_TRUE(expressions->choiceExpressionList());
  EXPECT_EQ(expressions->choiceExpressionList()->Count(), 2);

  auto month = Goods<Datas::Commodity>(1, 0);  // the receive status travels as the id
  // The lock time is in milliseconds, and 86400000 of them make one day.
  const std::int64_t tomorrow = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false) + 86400000;
  month->lockTime = tomorrow;
  // Without a month card in the state the answer is false, not a failure.
  EXPECT_FALSE(_http->GetMonthCardType());
  SignalBus::OnMonthCardFromServer(month);
  ASSERT_TRUE(_http->InitInfo->monthlyCard());
  EXPECT_EQ(_http->InitInfo->monthlyCard()->receiveStatus(), 1);
  EXPECT_TRUE(_http->GetMonthCardType());
  // Two days less than tomorrow is yesterday. The status stays 1, so only the time can turn the
  // answer to false.
  month->lockTime = tomorrow - 2 * 86400000;
  SignalBus::OnMonthCardFromServer(month);
  EXPECT_FALSE(_http->GetMonthCardType());  // expired
}

// With neither an init info nor a login, every handler has to give up with a log line instead of
// touching a missing table.
TEST_F(SessionStateTest, GoodsBeforeThereIsAGameStateAreLoggedAndSkipped) {
  _http->InitInfo = nullptr;
  _http->LoginResult = nullptr;
  SignalBus::OnExpressionFromServer(Goods<Datas::BaseCommodity>(3, 4));
  SignalBus::OnMonthCardFromServer(Goods<Datas::Commodity>(1, 0));
  SignalBus::OnRefreshPerksFromServer(Goods<Datas::BaseCommodity>(201, 2));
  SignalBus::OnCoinFromServer(50);
  SignalBus::OnChangeNickName("Someone");
  // Expression, month card, perks and coins each log this once; the nickname has its own line,
  // checked next.
  EXPECT_EQ(LogCount("the goods are not applied"), 4);
  EXPECT_EQ(LogCount("ApplyNickNameFromServer: no login yet"), 1);
}

// Only a drop in the balance adds to the spent total: 500 to 800 adds nothing, 800 to 300 adds
// 500, and 300 to 300 adds nothing.
TEST_F(SessionStateTest, ALowerCoinBalanceCountsAsCoinsSpent) {
  _http->LoginResult = ReadLuaAnswer<LuaDatas::SLoginResult>(R"({"team":{"coin":500}})", "login");
  ASSERT_TRUE(_http->LoginResult);
  // Reads the running total anew at each call, as the local data manager keeps it.
  auto spent = [] { return Managers::LocalDataManager::Instance()->GetCoinsOverlay(); };
  SignalBus::OnCoinFromServer(800);  // a grant spends nothing
  EXPECT_EQ(spent(), 0);
  SignalBus::OnCoinFromServer(300);
  SignalBus::OnCoinFromServer(300);
  EXPECT_EQ(spent(), 500);
  EXPECT_EQ(_http->LoginResult->team()->coin(), 300);
}

TEST_F(SessionStateTest, ANicknameFromTheServerIsAnnouncedOnlyWhenItChanges) {
  _http->LoginResult = ReadLuaAnswer<LuaDatas::SLoginResult>(R"({"nickName":"Ada"})", "login");
  ASSERT_TRUE(_http->LoginResult);
  int announced = 0;
  // The listener refers to a local counter, so the signal is cleared at the end of the test before
  // that counter goes away.
  SignalBus::OnNickNameChanged.Add([&announced] { ++announced; });
  // The same name as the one held, so nothing is announced.
  SignalBus::OnChangeNickName("Ada");
  EXPECT_EQ(announced, 0);
  SignalBus::OnChangeNickName("Grace");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(_http->LoginResult->nickName(), "Grace");
  SignalBus::OnNickNameChanged.Clear();
}

TEST_F(SessionStateTest, SpinGrantsAddSetOrTakeTheModelsCountAndStars) {
  // Only wheel 5 is listed at first; the entry for wheel 4 has to come from the first grant.
  _http->InitInfo = GameState(R"({"spins":[{"id":5,"count":1,"spinStar":2}]})");
  ASSERT_TRUE(_http->InitInfo);
  // Builds a model whose own count and stars are to replace whatever the grant's numbers would
  // give.
  auto model = [](std::int32_t count, std::int32_t stars) {
    auto spin = Goods<Datas::SpinModel>(4, count);
    spin->spinStar = stars;
    return spin;
  };
  // One grant and the state expected after it. The rows build on each other, so changing or moving
  // one alters what the later rows must expect.
  struct Step {
    bool isAdd;
    std::int32_t count;
    Datas::SpinType type;
    engine::Ref<Datas::SpinModel> normal, super;
    std::int32_t normalCount, normalStars, superCount, superStars;
  };
  // Wheel 4 goes from nothing to 3, then 3 + 3 = 6, then is set to 2. The model's 7 then wins over
  // 2 + 9 = 11. Wheel 5 moves only in the fifth row, 1 + 1 = 2, because the model passed there
  // sits in the normal wheel's place and is ignored.
  const Step steps[] = {
      {true, 3, Datas::SpinType::NormalSpin, nullptr, nullptr, 3, 0, 1, 2},  // a new entry, no stars
      {true, 3, Datas::SpinType::NormalSpin, nullptr, nullptr, 6, 0, 1, 2},
      {false, 2, Datas::SpinType::NormalSpin, nullptr, nullptr, 2, 0, 1, 2},
      {true, 9, Datas::SpinType::NormalSpin, model(7, 4), nullptr, 7, 4, 1, 2},  // the model wins
      {true, 1, Datas::SpinType::SuperSpin, model(9, 9), nullptr, 7, 4, 2, 2},   // only its own model counts
      {true, 1, Datas::SpinType::None, nullptr, nullptr, 7, 4, 2, 2},            // no wheel, no change
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& s = steps[i];
    SignalBus::OnSpinFromServer(s.isAdd, s.count, static_cast<Types::SpinType>(s.type), s.normal, s.super);
    EXPECT_EQ(_http->GetSpinCount(4), s.normalCount) << i;
    EXPECT_EQ(_http->GetSpinCount(5), s.superCount) << i;
    auto spins = _http->InitInfo->spins();
    // Entries are told apart by id, so the check does not depend on where the new one was
    // inserted.
    for (int e = 0; e < spins->Count(); ++e) {
      const bool normal = spins->Item(e)->id() == 4;
      EXPECT_EQ(spins->Item(e)->spinStar(), normal ? s.normalStars : s.superStars) << i;
    }
  }
}

// Three grants cover a held card, a new one, and a new one whose hero this device has already
// shown; a skin choice then replaces the skins of the held card.
TEST_F(SessionStateTest, CardGrantsAndSkinChoicesChangeTheHeldCards) {
  _http->InitInfo = GameState(
      R"({"card":[{"id":102,"count":1,"lockTime":0,"skinId":0,"skins":[{"skinId":7,"count":1}]}]})");
  ASSERT_TRUE(_http->InitInfo);
  // Init already put the first hero here, so the list is emptied to leave only what the grants
  // add.
  _http->UnlockNewCards.clear();
  // Marks hero 104 as shown before its card arrives, so the card is added but not listed as newly
  // unlocked.
  engine::Preferences::SetInt("ShowPerson104", 1);
  int announced = 0;
  SignalBus::OnBuyCardRef.Add([&announced] { ++announced; });

  auto held = Goods<Datas::CardCommodity>(102, 3);
  held->skinId = 9;  // a grant changes only the count of a held card
  SignalBus::OnCommodityFromServer(held);
  auto newcomer = Goods<Datas::CardCommodity>(103, 1);
  // The grant carries a skin on purpose, to show that it does not reach the new card.
  newcomer->skins.push_back(engine::MakeRef<Datas::SkinEntity>());
  SignalBus::OnCommodityFromServer(newcomer);
  SignalBus::OnCommodityFromServer(Goods<Datas::CardCommodity>(104, 1));  // its hero was shown

  // Fetched once and read again after the skin choice, so the later checks also prove that the
  // list is changed in place.
  auto cards = _http->InitInfo->card();
  ASSERT_EQ(cards->Count(), 3);
  EXPECT_EQ(cards->Item(0)->count(), 3);
  EXPECT_EQ(cards->Item(0)->skinId(), 0);
  EXPECT_EQ(cards->Item(0)->skins()->Count(), 1);
  EXPECT_EQ(cards->Item(1)->id(), 103);
  EXPECT_EQ(cards->Item(1)->skins()->Count(), 0) << "a new card comes without skins";
  // Of the two added cards only 103 counts as newly unlocked; 104 was marked as shown.
  ASSERT_EQ(_http->UnlockNewCards.size(), 1u);
  EXPECT_EQ(_http->UnlockNewCards[0]->id, 103);
  EXPECT_TRUE(_http->GetNewCardState(103));
  EXPECT_FALSE(_http->GetNewCardState(104));
  // Every grant is announced, including the one for a held card and the one for a hero already
  // shown.
  EXPECT_EQ(announced, 3);

  auto equipped = Goods<Datas::CardCommodity>(102, 3);
  equipped->skinId = 8;
  // Skin 7 is already held and 8 is not. The list ends with 2 entries, not 3, so the sent skins
  // replace the held ones instead of being appended.
  for (const std::int32_t id : {7, 8}) {
    auto skin = engine::MakeRef<Datas::SkinEntity>();
    skin->skinId = id;
    skin->count = 1;
    equipped->skins.push_back(skin);
  }
  SignalBus::OnSelectSkinFromServer(equipped);
  // A skin choice for a card that is not held must not add that card, so the count below stays at
  // 3.
  SignalBus::OnSelectSkinFromServer(Goods<Datas::CardCommodity>(999, 1));  // not held: nothing
  EXPECT_EQ(cards->Count(), 3);
  EXPECT_EQ(cards->Item(0)->skinId(), 8);
  ASSERT_EQ(cards->Item(0)->skins()->Count(), 2);
  EXPECT_EQ(cards->Item(0)->skins()->Item(1)->skinId(), 8);
  EXPECT_EQ(announced, 3) << "a skin choice is no card grant";
  SignalBus::OnBuyCardRef.Clear();
}

// Each skin kind sets a different mix of count, remaining uses and expiry, and a skin for a hero
// without a card must add one.
TEST_F(SessionStateTest, SkinGrantsTakeTheTermsOfTheirKindAndMayBringTheirHerosCard) {
  auto loader = ConfigResourceLoader::Instance();
  // The loader's tables are shared, so they are swapped for small ones here and put back at the
  // end.
  auto savedGoods = std::exchange(loader->IdConfigs, engine::List<engine::Ref<Datas::IdConfig>>::New());
  auto savedLooks = std::exchange(loader->SkinConfigs, engine::List<engine::Ref<Datas::SkinConfig>>::New());
  // Goods id, kind, skin id, hero.
  for (auto [id, kind, look, hero] :
       {std::array{710, 19, 1710, 102}, {711, 18, 1711, 102}, {712, 16, 1712, 102}, {713, 16, 1713, 105}}) {
    // Every goods entry gets a matching skin entry, linked by the skin id and the hero.
    auto goods = engine::MakeRef<Datas::IdConfig>();
    goods->id = id;
    goods->type = kind;
    goods->goods_id = look;
    goods->card_id = hero;
    loader->IdConfigs.Add(goods);
    auto skin = engine::MakeRef<Datas::SkinConfig>();
    skin->skin_id = look;
    skin->card_id = hero;
    loader->SkinConfigs.Add(skin);
  }
  // Hero 102 is held without a skin list and hero 105 is not held at all, which gives both paths a
  // case.
  _http->InitInfo = GameState(R"({"card":[{"id":102,"count":2,"lockTime":0,"skinId":0}]})");
  ASSERT_TRUE(_http->InitInfo);

  // 712 is granted twice to show that repeats are kept, and 799 is in no table, so it is logged
  // and changes nothing.
  for (const std::int32_t id : {710, 711, 712, 712, 713, 799})
    SignalBus::OnSkinFromServer(Goods<Datas::Commodity>(id, 1));

  auto cards = _http->InitInfo->card();
  ASSERT_EQ(cards->Count(), 2);
  auto skins = cards->Item(0)->skins();
  ASSERT_TRUE(skins);
  ASSERT_EQ(skins->Count(), 4) << "a skin granted twice is listed twice";
  struct Terms {
    std::int32_t skinId, count;
    std::int64_t remainTimes, expireTIme;
  };
  // The listed skin id is the goods id, 710, not the 1710 from the skin table. Kind 19 gives 5 for
  // both count and remaining uses, kind 18 is the only one with an expiry value, and kind 16 has
  // -1 for count and expiry. Each grant had a count of 1, so these terms do not come from the
  // grant.
  const Terms expected[] = {{710, 5, 5, -1}, {711, 1, 0, 86400}, {712, -1, 0, -1}, {712, -1, 0, -1}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(skins->Item(i)->skinId(), expected[i].skinId);
    EXPECT_EQ(skins->Item(i)->count(), expected[i].count);
    EXPECT_EQ(skins->Item(i)->remainTimes(), expected[i].remainTimes);
    EXPECT_EQ(skins->Item(i)->expireTIme(), expected[i].expireTIme);
  }
  // Skins leave the number of copies of the hero's card as it was.
  EXPECT_EQ(cards->Item(0)->count(), 2);
  auto brought = cards->Item(1);  // the hero was not held: its card comes without copies
  EXPECT_EQ(brought->id(), 105);
  EXPECT_EQ(brought->count(), 0);
  EXPECT_EQ(brought->skinId(), 0);
  ASSERT_EQ(brought->skins()->Count(), 1);
  EXPECT_EQ(brought->skins()->Item(0)->skinId(), 713);
  EXPECT_EQ(LogCount("ApplySkinCommodity: no goods 799 in the tables"), 1);

  loader->IdConfigs = savedGoods;
  loader->SkinConfigs = savedLooks;
}

// Whether the hero was announced is remembered in the preferences, so it holds across repeated
// calls of Init.
TEST_F(SessionStateTest, TheFirstHeroIsAnnouncedOnceADevice) {
  ASSERT_EQ(_http->UnlockNewCards.size(), 1u);  // this device's first Init
  EXPECT_EQ(_http->UnlockNewCards[0]->id, 101);
  EXPECT_TRUE(_http->GetNewCardState(101));
  _http->UnlockNewCards.clear();
  // The preferences are not emptied again, so this second Init must add nothing to the cleared
  // list.
  _http->Init();
  EXPECT_TRUE(_http->UnlockNewCards.empty());
  // Later heroes still reach the list through the signal; only the first one is tied to Init.
  SignalBus::OnNewCardUnlock(Goods<Datas::CardCommodity>(105, 1));
  EXPECT_EQ(_http->UnlockNewCards.size(), 1u);
  EXPECT_TRUE(_http->GetNewCardState(105));
}

// The common values win over what a script passes, and fields the service does not know are left
// alone.
TEST_F(SessionStateTest, ScriptRequestFieldsTakeTheCommonValues) {
  _http->Uid = "u-7";
  std::map<std::string, std::string> fields = {{"uid", "someone else"}, {"level", "3"}};
  // The address is the host, a slash and the method name; the empty third argument adds nothing to
  // it.
  EXPECT_EQ(_http->SetDict(fields, "http://h", "", "getWWWinfo"), "http://h/getWWWinfo");
  // The caller's own uid is overwritten with that of the service, while "level" comes through
  // unchanged.
  EXPECT_EQ(fields["uid"], "u-7");
  EXPECT_EQ(fields["gid"], "15");
  EXPECT_EQ(fields["level"], "3");
  EXPECT_TRUE(fields.contains("appVersion"));
}

// Two logins in a row must leave a single play-time tracking running, which shows in how fast the
// stored duration grows.
TEST_F(SessionStateTest, ALaterLoginTakesOverThePlayTimeTrackingInsteadOfDoublingIt) {
  // A new account created just now: a first-day player whose play time is tracked.
  _env->Env()->Run(fmt::format(R"(
    UserInfo.uid = "u-1"; UserInfo.nickName = "New"; UserInfo.isNew = true; UserInfo.payLevel = 0
    UserInfo.team = {{ create_time = "{0}" }}
  )",
                               engine::Time::NowMs()),
                   "new account");
  // With the sync already handed in, UserLogin completes inside the call, so the stored duration
  // can be read straight after it.
  _http->HandleLoginSync(R"({"code":200,"data":{"initInfo":{}}})");  // the login finishes at once
  auto login = engine::MakeRef<Datas::SLoginParam>();
  _http->UserLogin(login, nullptr, nullptr);
  // The duration is stored as text; a missing key reads as 0.
  const auto stored = [] { return std::stoll(engine::Preferences::GetString("UserInGameDuration", "0")); };
  const std::int64_t first = stored();
  // The second login comes from a returning player, yet the tracking begun on the first day goes
  // on.
  _env->Env()->Run("UserInfo.isNew = false", "returning");
  _http->UserLogin(login, nullptr, nullptr);
  EXPECT_EQ(stored(), first + 5000);  // each tracking counts once as it starts
  // The extra 0.05 s makes sure that the run due at 10 s has happened.
  Seconds(10.05);
  // 5000 from the second start plus two runs of 5000 make 15000. If the first tracking were still
  // running as well, the two would add 20000 in that time and give 25000.
  EXPECT_EQ(stored(), first + 15000);  // one tracking, 5 s a run
}

// The first login is from a listed region and the second is not, with the order of events checked
// on the first.
TEST_F(SessionStateTest, TheLoginAnswersItsCallerBeforeTheAccountIsCountedAndHidesAdvertsInListedRegions) {
  // The machine's own region is written into the list, second after a filler code, so the test
  // works wherever it runs. Doubled braces come out of the formatting as single ones.
  _env->Env()->Run(fmt::format(R"(
    UserInfo.uid = "u-2"; UserInfo.nickName = "Fresh"; UserInfo.isNew = true; UserInfo.payLevel = 2
    UserInfo.team = {{ create_time = "1000" }}
    UserInfo.countyBlackList = {{ "ZZ", "{0}" }}
  )",
                               engine::LocaleInfo::RegionCode()),
                   "listed region");
  _http->HandleLoginSync(R"({"code":200,"data":{"initInfo":{}}})");
  // Adverts must be on beforehand, or the later check that they were hidden would prove nothing.
  ASSERT_TRUE(_http->ShowInter);
  // Starts as true so that the test also fails if the callback is never called.
  bool startedBefore = true;
  _http->UserLogin(
      engine::MakeRef<Datas::SLoginParam>(),
      [&](auto login) {
        ASSERT_TRUE(login);
        // SetUp emptied the preferences, so this key can exist only once play time has begun to be
        // stored.
        startedBefore = engine::Preferences::HasKey("UserInGameDuration");
      },
      nullptr);
  EXPECT_FALSE(startedBefore) << "the caller hears of the login before its play time starts";
  EXPECT_TRUE(engine::Preferences::HasKey("UserInGameDuration"));
  EXPECT_FALSE(_http->ShowInter);
  // Taken from the user info's payLevel during the login.
  EXPECT_EQ(HttpService::PayLevel, 2);

  // The first login turned this off, so it is set again by hand; the second login must leave it on
  // because its list holds no code of this region.
  _http->ShowInter = true;
  _env->Env()->Run(R"(UserInfo.isNew = false; UserInfo.countyBlackList = { "ZZ" })", "other regions");
  _http->UserLogin(engine::MakeRef<Datas::SLoginParam>(), nullptr, nullptr);
  EXPECT_TRUE(_http->ShowInter);
  // The pay level is a static member and would carry over into later tests.
  HttpService::PayLevel = 0;
}

}  // namespace
}  // namespace Pelorin::Match3::Services
