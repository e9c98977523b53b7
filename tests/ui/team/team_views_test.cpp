// The team card's leaving and closing, the card picker of a help request, the help
// counter and the icon chooser's cell. The server's answers come from script patches
// on the request layer; the analytics records are read from the report folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "engine/script/lua_state.h"
#include "engine/script/lua_table_value.h"
#include "net/http_service.h"
#include "platform/analytics_fixture.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/team/ui_join_or_leave_team_view.h"
#include "ui/team/ui_team_help_views.h"
#include "ui/team/ui_team_views.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using engine::SceneObject;
using Services::HttpService;
using Tools::SignalBus;

// Gives each test a player logged in to team 77, known from two records: the login's, with a
// numeric id, and TeamInfo, with the id as text. Leaving a team has to clear both.
class TeamViews : public ::Pelorin::Tools::testing::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    LuaDatas::DataAutoRegister::Init(lua);
    lua->Run("login = { team = { tid = 77, t_level = 3, g_cup = 40 } }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    auto team = engine::MakeRef<Datas::TeamInfoResult>();
    team->tid = "77";
    HttpService::Instance()->TeamInfo = team;
  }
  void TearDown() override {
    // Patching with nil takes out each function that Patch noted; the empty table covers tests
    // that patched nothing.
    lua->Run("for _, p in ipairs(patched or {}) do Native.patch(Native[p[1]], p[2], nil) end");
    // The hub's events are static and the tests' handlers capture locals by reference, so a
    // handler left here could run in a later test on variables that are gone.
    SignalBus::OnTeamLeave = nullptr;
    SignalBus::OnCloseTeamInfo = nullptr;
    SignalBus::OnChooseIcon = nullptr;
    SignalBus::OnPlayAudio = nullptr;
    HttpService::Instance()->LoginResult = nullptr;
    HttpService::Instance()->TeamInfo = engine::MakeRef<Datas::TeamInfoResult>();
    AnalyticsTest::TearDown();
  }
  // Replaces a native method with the Lua function whose source is `body`; its first argument is
  // the object itself. The pair is noted before the patch is set, so TearDown can undo it.
  void Patch(const std::string& cls, const std::string& method, const std::string& body) {
    lua->Run("patched = patched or {} table.insert(patched, {'" + cls + "', '" + method + "'})\n" +
             "Native.patch(Native." + cls + ", '" + method + "', " + body + ")");
  }
  // Reads a Lua global as text. It goes through tostring, so a global that was never set comes
  // back as "nil" and not as an empty string.
  std::string Global(const char* name) {
    lua->Run(std::string("value = tostring(") + name + ")");
    return lua->Globals()->Get<std::string>("value");
  }
  Ref<UIJoinOrLeaveTeamView> MakeCard() {
    auto object = SceneObject::Create("JoinOrLeaveTeam");
    auto card = object->AddComponent<UIJoinOrLeaveTeamView>();
    // The closing goes into the same journal as the hub's signal, which lets a test compare their
    // order.
    card->SetDismissListener([this] { journal.push_back("closing"); });
    return card;
  }
  Ref<LuaDatas::UserTeamData> LoginTeam() { return HttpService::Instance()->LoginResult->team(); }

  // A new state for each test, so globals such as `patched`, `pending` and `asks` start out unset.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  std::vector<std::string> journal;
};

// ---- The team card.

TEST_F(TeamViews, LeavingRecordsTheOldTeamClearsBothRecordsAndTellsTheHubBeforeClosing) {
  // The patch answers inside the request itself, so the whole leave has run by the time
  // OnLeaveTeam returns.
  Patch("HttpService", "RequestLeaveTeam", "function(_, ok, fail) ok(nil) end");
  auto card = MakeCard();
  SignalBus::OnTeamLeave.Add([&] { journal.push_back("left"); });
  card->OnLeaveTeam();

  const auto record = Last("track", "union_chang");
  ASSERT_FALSE(record.IsNull());
  EXPECT_EQ(Prop(record, "team_id"), R"("77")") << "the id of the team before it was cleared, as text";
  EXPECT_EQ(Prop(record, "union_change_type"), "2");
  EXPECT_EQ(LoginTeam()->tid(), 0);
  EXPECT_EQ(LoginTeam()->t_level(), 0);
  EXPECT_EQ(LoginTeam()->g_cup(), 40) << "the rest of the team record stays";
  EXPECT_EQ(HttpService::Instance()->TeamInfo->tid, "");
  EXPECT_EQ(journal, (std::vector<std::string>{"left", "closing"}));
}

TEST_F(TeamViews, ALeaveGrantedAfterTheCardWentStillClearsTheTeam) {
  // Keeps the success callback instead of calling it, so the test decides when the answer arrives.
  Patch("HttpService", "RequestLeaveTeam", "function(_, ok, fail) pending = ok end");
  auto card = MakeCard();
  bool left = false;
  SignalBus::OnTeamLeave.Add([&] { left = true; });
  card->OnLeaveTeam();
  // The card goes while the request is still open; the callback then has to clear the records and
  // signal the hub without it.
  card->Owner().Destroy();
  lua->Run("pending(nil)");
  EXPECT_TRUE(left);
  EXPECT_EQ(LoginTeam()->tid(), 0);
  EXPECT_EQ(HttpService::Instance()->TeamInfo->tid, "");
}

TEST_F(TeamViews, ARefusedLeaveChangesNothingAndKeepsTheCardOpen) {
  Patch("HttpService", "RequestLeaveTeam", "function(_, ok, fail) fail() end");
  auto before = HttpService::Instance()->TeamInfo;
  auto card = MakeCard();
  bool left = false;
  SignalBus::OnTeamLeave.Add([&] { left = true; });
  card->OnLeaveTeam();
  // Far longer than the 0.3 s closing clip, so a close started by mistake would have destroyed the
  // card before the checks below.
  Seconds(1.0);
  EXPECT_FALSE(left);
  EXPECT_EQ(LoginTeam()->tid(), 77);
  EXPECT_EQ(LoginTeam()->t_level(), 3);
  EXPECT_EQ(HttpService::Instance()->TeamInfo, before);
  EXPECT_TRUE(card) << "the card stays";
  EXPECT_TRUE(Last("track", "union_chang").IsNull());
}

TEST_F(TeamViews, TheCardGoesAfterItsClipAndASecondCloseOrALateHubCloseFindsNothingToDo) {
  auto card = MakeCard();
  SignalBus::OnCloseTeamInfo.Add(card.Get(), &UIJoinOrLeaveTeamView::CloseView);
  card->Close();
  // This second close falls while the clip is still running, and must not call the dismiss
  // listener again.
  card->Close();
  EXPECT_EQ(journal, std::vector<std::string>{"closing"});
  Seconds(0.2);
  EXPECT_TRUE(card) << "not destroyed before the clip's 0.3 s";
  // Now 0.4 s in all, past the end of the clip.
  Seconds(0.2);
  EXPECT_FALSE(card);
  if (SignalBus::OnCloseTeamInfo) SignalBus::OnCloseTeamInfo();  // no longer reaches the card
  EXPECT_EQ(journal, std::vector<std::string>{"closing"});
}

TEST_F(TeamViews, TheQueueHandsItsTeamRecordToTheScript) {
  // The patch reads a field of the record from Lua, which shows that the queue's untyped data
  // reaches the script as a team record.
  Patch("UIJoinOrLeaveTeamView", "InitView", "function(_, team) shown = team.t_name end");
  auto team = engine::MakeRef<Datas::TeamInfoResult>();
  team->t_name = R"(<b>"Owls"</b> 🦉)";
  MakeCard()->StartFromQueue(Types::PopupWindowType::JoinOrLeaveTeam, false, team);
  EXPECT_EQ(Global("shown"), team->t_name);
}

// ---- The card picker.

class CardPicker : public TeamViews {
 protected:
  void SetUp() override {
    TeamViews::SetUp();
    auto root = SceneObject::Create("UITeamHelpChooseCardView");
    picker = root->AddComponent<UITeamHelpChooseCardView>();
    // Three cells against offers of two cards, so one cell is left past the end of the offer.
    picker->content = SceneObject::Create("Content", root->GetTransform());
    for (int i = 0; i < 3; ++i)
      picker->_cardViews.push_back(
          SceneObject::Create("Card" + std::to_string(i), picker->content->GetTransform())
              ->AddComponent<RewardItemView>());
  }
  /// An offer of these card ids, one of each held.
  Ref<Datas::TeamHelpCardData> Offer(const std::vector<int>& ids) {
    auto offer = engine::MakeRef<Datas::TeamHelpCardData>();
    for (int id : ids) {
      auto card = engine::MakeRef<Datas::TeamHelpCardItem>();
      card->id = id;
      card->count = 1;
      offer->cardList.push_back(card);
    }
    return offer;
  }
  Ref<UITeamHelpChooseCardView> picker;
};

TEST_F(CardPicker, TheOfferFillsTheFirstCellsAndShowsTheCardsOnlyOnceItCame) {
  Patch("HttpService", "GetTeamHelpCard", "function(_, ok, fail) pending = ok end");
  picker->Init(true);
  EXPECT_FALSE(picker->content->ActiveSelf()) << "hidden until the offer arrives";
  // A marker in the third cell: if filling the offer touched that cell, the 9 would be lost.
  picker->_cardViews[2]->OwnerReward = Datas::BaseCommodity::Make(9, 9);
  // The request is answered with an offer that has no cards; the two cards come from the direct
  // SetData call after it.
  lua->Run("pending(Native.Pelorin.Match3.Datas.TeamHelpCardData())");
  picker->SetData(Offer({101, 131}));
  EXPECT_TRUE(picker->content->ActiveSelf());
  EXPECT_EQ(picker->_cardViews[0]->OwnerReward->id, 101);
  EXPECT_EQ(picker->_cardViews[1]->OwnerReward->id, 131);
  EXPECT_EQ(picker->_cardViews[2]->OwnerReward->id, 9) << "a cell past the offer keeps what it showed";
}

TEST_F(CardPicker, ARefusedOfferLeavesThePopupOpenWithItsCardsHidden) {
  Patch("HttpService", "GetTeamHelpCard", "function(_, ok, fail) fail(500, 'down') end");
  picker->Init(true);
  EXPECT_TRUE(picker->Owner().ActiveSelf());
  EXPECT_FALSE(picker->content->ActiveSelf());
}

TEST_F(CardPicker, APickAsksOnceForThatCardAndClosesBeforeTheAnswerAndAStrayIndexAsksNothing) {
  // The patch never calls `ok`, so a popup that closes here cannot have waited for the answer.
  // Each request adds its card id and a comma, so asking twice would read "131,131,".
  Patch("HttpService", "RequestAskHelp",
        "function(_, param, ok) asks = (asks or '') .. param.cardId .. ',' end");
  picker->Owner().SetActive(true);
  picker->AsdCardData = Offer({101, 131});
  // With two cards the valid indexes are 0 and 1. Index 2 is the telling one: a third cell exists
  // for it, but no card.
  for (int stray : {-1, 2, 7}) picker->OnClickCard(stray);
  EXPECT_EQ(Global("asks"), "nil");
  EXPECT_TRUE(picker->Owner().ActiveSelf()) << "a stray index neither asks nor closes";
  picker->OnClickCard(1);
  EXPECT_EQ(Global("asks"), "131,");
  EXPECT_FALSE(picker->Owner().ActiveSelf()) << "closed without waiting for the answer";
}

TEST_F(CardPicker, NoOfferClosesThePopup) {
  // Opened first, so that the closed state below can only come from SetData.
  picker->Owner().SetActive(true);
  picker->SetData(nullptr);
  EXPECT_FALSE(picker->Owner().ActiveSelf());
}

TEST_F(CardPicker, AnAnswerWithoutAnOfferClosesThePopup) {
  Patch("HttpService", "GetTeamHelpCard", "function(_, ok, fail) pending = ok end");
  picker->Init(true);
  // A granted request that carries nil counts as no offer and closes the popup, unlike a refusal,
  // which leaves it open.
  lua->Run("pending(nil)");
  EXPECT_FALSE(picker->Owner().ActiveSelf());
  EXPECT_FALSE(picker->AsdCardData);
}

// ---- The help counter and the icon cell.

TEST_F(TeamViews, TheHelpCounterLightsOneMorePerHelpAndSaysWhenTheFifthFilledIt) {
  auto counter = SceneObject::Create("Count")->AddComponent<UITeamHelpCountView>();
  for (int i = 0; i < 5; ++i) {
    auto image = SceneObject::Create("Help" + std::to_string(i), counter->GetTransform());
    image->SetActive(false);
    counter->_HelpcountImage.push_back(image->AddComponent<engine::UiImage>());
  }
  // Each row is the count before the help, BeHelp's answer and the images lit afterwards. From 3
  // the fourth help lights four and answers true; from 4 the fifth lights all five and answers
  // false; from 5 or 8 the answer is true again and nothing is lit.
  const struct {
    int from;
    bool answer;
    int lit;
  } cases[] = {
      {0, true, 1}, {3, true, 4}, {4, false, 5}, {5, true, 0}, {8, true, 0}};  // full: nothing new lit
  for (const auto& c : cases) {
    // All images go dark before each case, so the count shows what this one call lit: from 3 it is
    // 4, the earlier helps included, not just the new one.
    for (const auto& image : counter->_HelpcountImage) image->Owner().SetActive(false);
    counter->DefHelpNumber = c.from;
    EXPECT_EQ(counter->BeHelp(), c.answer) << c.from;
    int lit = 0;
    for (const auto& image : counter->_HelpcountImage) lit += image->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.lit) << c.from;
  }
  counter->ShowHelpImage(9);  // more helps than images lights them all and fails nothing
  EXPECT_EQ(counter->DefHelpNumber, 9);
}

TEST_F(TeamViews, AReusedIconCellAnswersOnceWithItsLatestName) {
  auto object = SceneObject::Create("Icon");
  auto cell = object->AddComponent<UITeamIconIteamView>();
  cell->_buttonSelect = object->AddComponent<engine::Button>();
  std::vector<std::string> chosen;
  SignalBus::OnChooseIcon.Add([&](std::string name) { chosen.push_back(name); });
  cell->Init("flag1");
  // The second Init stands for the cell's reuse. If the first one's handler or name stayed, the
  // press would send two names or "flag1".
  cell->Init("flag7");
  cell->_buttonSelect->Press();
  EXPECT_EQ(chosen, std::vector<std::string>{"flag7"});
}

TEST_F(TeamViews, TheCreationScreenStartsOpenWithTheFirstFlag) {
  auto create = SceneObject::Create("Create")->AddComponent<UITeamTeamCreateView>();
  // These values hold as soon as the component is added, before any set-up call or press.
  EXPECT_EQ(create->_teamType, 1);
  EXPECT_EQ(create->_teamIconName, "flag1");
}

}  // namespace
}  // namespace Pelorin::Match3::Views
