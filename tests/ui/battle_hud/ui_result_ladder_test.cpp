// The ladder points a battle earns: each task kind's count, and when the result
// stage posts them, what a post that succeeds or fails leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "battle/battle_records.h"
#include "battle/battle_stored_data.h"
#include "battle/config_state_manager.h"
#include "battle/link/battle_link_records.h"
#include "board_view/battle_fixture.h"
#include "config/config_resource_loader.h"
#include "core/lurvik_tools.h"
#include "engine/core/time.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/record_log.h"
#include "engine/script/lua_state.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/battle_hud/ui_result_view.h"
#include "ui/rewards/activity_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using Datas::BattleInfo;

// Checks the ladder points twice over: as GetPapaLadderScore works them out, and as ShowResultView
// posts and shows them. The inputs are the battle's stored counts, the result set by End, the card
// rows and the task list that Event hands to the activity manager. Lua replacements for the post
// and the panel write what they receive to the globals `posted` and `shown`, which the tests read
// back as text. Most of this state lives in singletons or statics, so TearDown lifts the
// replacements and resets it.
class UIResultLadderTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The process id keeps test processes running side by side out of each other's reports. The
    // folder is emptied first because Tracked reads every record it finds there.
    reports = std::filesystem::temp_directory_path() / ("ladder_reports_" + std::to_string(::getpid()));
    std::filesystem::remove_all(reports);
    engine::RecordLog::UseFolder(reports);
    engine::EventTracker::Reset();
    // The ladder closes 5 s before its end: a clock that ticks between set-up and check would move
    // the boundary cases.
    engine::Time::SetWallClockMs(1800000000000);
    lua = engine::MakeRef<engine::LuaState>();
    LuaDatas::DataAutoRegister::Init(lua);
    // The post and the panel are replaced: the test sees what they were handed.
    lua->Run(R"(
      posted, shown = nil, nil
      answer = "ok"
      Native.patch(Native.HttpService, "RequestBattleEndPapaLadderScore", function(_, param, ok, fail)
        posted = param.score
        if answer == "ok" then ok() else fail(500, "down") end
      end)
      Native.patch(Native.UIResultView, "ShowScoreResult", function(_, win, score) shown = score end)
    )",
             "ladder_setup");
    http = Services::HttpService::Instance();
    http->PapaLadderState = true;
    // The starting total, from which the later sums follow: 135 after 35 points and 110 after 10.
    http->UserPapaData = Data<LuaDatas::SPapaUserData>("{integral = 100}");
    BattleInfo::InitInfo = engine::MakeRef<Datas::WInitBattleInfoResult>();
    // The skill task looks up the own card, 101, and the triumph task the beaten one, 102.
    BattleInfo::InitInfo->selfCardId = 101;
    BattleInfo::InitInfo->cardId = 102;
    // The presenter and the test share one record, so counts written to `stats` later are what the
    // view reads.
    driver->BattleStoredData = stats = engine::MakeRef<Datas::BattleStoredData>();
    view = engine::SceneObject::Create("ResultView")->AddComponent<UIResultView>();
    view->_levelPresenter = driver;
    view->_httpService = http;
    // Saved before the swap, since TearDown puts this list back.
    cards = Services::ConfigResourceLoader::Instance()->CardConfigs;
    Services::ConfigResourceLoader::Instance()->CardConfigs = Services::ConfigList<Datas::CardConfig>::New();
  }
  void TearDown() override {
    // Patching with nil lifts the replacement, so later tests reach the real post and panel again.
    lua->Run(R"(
      Native.patch(Native.HttpService, "RequestBattleEndPapaLadderScore", nil)
      Native.patch(Native.UIResultView, "ShowScoreResult", nil)
    )",
             "ladder_end");
    Managers::ActivityManager::ResetSingleton();
    Managers::ConfigStateManager::Instance()->BattleType = Managers::BattleType::None;
    Services::ConfigResourceLoader::Instance()->CardConfigs = cards;
    http->PapaLadderState = false;
    http->UserPapaData = nullptr;
    http->PapaFromBattle = 0;
    BattleInfo::Reset();
    BattleInfo::EndInfo = nullptr;
    engine::Time::UseSystemClock();
    engine::EventTracker::Reset();
    // The log is pointed elsewhere before its folder is deleted.
    engine::RecordLog::UseFolder({});
    std::filesystem::remove_all(reports);
    BattleTest::TearDown();
  }

  // `table` is Lua source. It is stored in the global `data` and converted from there, so the
  // record is filled from a script table, field by field name.
  template <class T>
  engine::Ref<T> Data(const std::string& table) {
    lua->Run("data = " + table, "ladder_data");
    return engine::ReadTableValue<engine::Ref<T>>(*lua->Globals(), std::string_view("data"));
  }
  /// The running ladder event, ending `endsInMs` from now, with `tasks` (a Lua list).
  void Event(const std::string& tasks, std::int64_t endsInMs = 60000) {
    // The end is counted from the game's clock, which SetUp has fixed, so `endsInMs` is exact to
    // the millisecond when the view compares the two.
    const auto end = ::Pelorin::Tools::LurvikTools::Instance()->GetTimeStamp(false) + endsInMs;
    Managers::ActivityManager::Instance()->UpdateActivityInfo(
        Data<LuaDatas::RewardActivityResult>("{activityId = 16, endTime = " + std::to_string(end) +
                                             ", activityInfo = {climbId = 7, tasks = " + tasks + "}}"));
  }
  // Builds a new result on each call, so stars or doubled cups from an earlier call cannot carry
  // over.
  void End(bool win, std::int16_t star = 0, std::int16_t doubleCup = 0) {
    BattleInfo::EndInfo = engine::MakeRef<Datas::WBattleOverResult>();
    BattleInfo::EndInfo->win = win;
    BattleInfo::EndInfo->star = star;
    BattleInfo::EndInfo->doubleCup = doubleCup;
  }
  // Only adds a row and never replaces one, so a test that needs another quality for the same id
  // must start a new list first.
  void Card(std::int32_t id, std::int32_t quality) {
    auto row = engine::MakeRef<Datas::CardConfig>();
    row->id = id;
    row->cardQuality = quality;
    Services::ConfigResourceLoader::Instance()->CardConfigs.Add(row);
  }
  // tostring turns a Lua nil into "nil", which lets a test tell a post that never happened from a
  // post of "0".
  std::string Global(const char* name) {
    lua->Run(std::string("text = tostring(") + name + ")", "ladder_read");
    return lua->Globals()->Get<std::string>("text");
  }

  /// The properties of the last analytics event named `name`, as JSON text; "" when none was tracked.
  static std::string Tracked(const std::string& name) {
    std::string found;
    // The search does not stop at the first match: each later one overwrites it, so the latest
    // event wins.
    for (const auto& record : engine::RecordLog::ReadAll(engine::EventTracker::kReportName))
      if (record.StringOr("event", "") == name)
        if (const auto* properties = record.Find("properties")) found = properties->Dump();
    return found;
  }

  std::filesystem::path reports;
  engine::Ref<engine::LuaState> lua;
  engine::Ref<Services::HttpService> http;
  engine::Ref<Datas::BattleStoredData> stats;
  engine::Ref<UIResultView> view;
  Services::ConfigList<Datas::CardConfig> cards;
};

TEST_F(UIResultLadderTest, EachTaskCountsItsOwnPartOfTheBattle) {
  stats->UserExtraMove = 3;
  stats->UserSkillCount = 4;
  stats->UserSpecialExplodeDict = Datas::BattleStoredData::ExplodeDict::New();
  // Both rocket kinds count for param 1: (2 + 1) x 1 = 3. Param 3 takes the lightning: 5 x 10 =
  // 50. Together they make the 53 of the fourth row.
  stats->UserSpecialExplodeDict.Set(Types::ItemType::HRocket, 2);
  stats->UserSpecialExplodeDict.Set(Types::ItemType::VRocket, 1);
  stats->UserSpecialExplodeDict.Set(Types::ItemType::Lightning, 5);
  stats->ColorIndependentlyDict = Datas::BattleStoredData::ColorDict::New();
  // Task param 2 means Color5 and gives 6 points. The 9 under Color2 would show up if the param
  // were taken for that colour.
  stats->ColorIndependentlyDict.Set(Types::ColorType::Color5, 6);
  stats->ColorIndependentlyDict.Set(Types::ColorType::Color2, 9);
  Card(101, 6);
  Card(102, 8);
  struct Case {
    const char* tasks;
    int lost, won;  // the points for a lost and for a won battle (3 stars, doubled cups)
  };
  // The first row traced: a lost battle pays 20 for the defeat plus 3 extra moves x 5 = 35, a won
  // one only the 15. In the third row a win with 3 stars pays one of the two tasks, 10 and not 20.
  // In the skill row, card 101 has quality 6, so param 6 gives 4 skills x 2 = 8 and param 2 gives
  // nothing. The last task row needs the win: 7 for the doubled cups and 3 for beating card 102.
  for (const auto& c : {
           Case{"{{type = 1, score = 20}, {type = 5, score = 5}}", 35, 15},  // lose match, extra moves
           Case{"{{type = 0, score = 9}, {type = 4, score = 9}, {type = 99, score = 9}}", 0, 0},
           Case{"{{type = 2, score = 10}, {type = 3, score = 10}}", 0, 10},
           Case{"{{type = 6, param = 1, score = 1}, {type = 6, param = 3, score = 10}}", 53, 53},
           Case{"{{type = 7, param = 2, score = 1}, {type = 7, param = 9, score = 100}}", 6, 6},  // purple
           Case{"{{type = 8, param = 6, score = 2}, {type = 8, param = 2, score = 100}}", 8,
                8},  // AllDiamond
           Case{"{{type = 9, score = 7}, {type = 10, param = 7, score = 3}}", 0,
                10},  // on fire, legend beaten
           Case{"{}", 0, 0},
       }) {
    Event(c.tasks);
    End(false);
    EXPECT_EQ(view->GetPapaLadderScore(), c.lost) << c.tasks;
    End(true, 3, 2);
    EXPECT_EQ(view->GetPapaLadderScore(), c.won) << c.tasks;
  }
  // A missing result is not a defeat: even the lose task, type 1, must pay nothing.
  BattleInfo::EndInfo = nullptr;
  Event(
      "{{type = 1, score = 1}, {type = 2, score = 1}, {type = 3, score = 1}, {type = 9, score = 1}, "
      "{type = 10, param = 7, score = 1}}");
  EXPECT_EQ(view->GetPapaLadderScore(), 0) << "no battle-over result: the outcome tasks count nothing";
  http->PapaLadderState = false;
  // This defeat would earn 1 point from the type 1 task if the ladder were on.
  End(false);
  EXPECT_EQ(view->GetPapaLadderScore(), 0);
}

TEST_F(UIResultLadderTest, ASkillOrTriumphTaskForAHeroWithoutARowCountsNothing) {
  stats->UserSkillCount = 4;
  End(true);
  // Four skills and a win would both score here. Only the missing rows for cards 101 and 102 keep
  // the total at 0.
  Event("{{type = 8, param = 1, score = 1}, {type = 10, param = 1, score = 1}}");
  EXPECT_EQ(view->GetPapaLadderScore(), 0);
  // A level is not simply the quality number: level 1 takes quality 2, level 2 takes 3, level 5
  // takes 7 and level 7 takes 8. A match returns the full skill count of 4, a mismatch 0.
  for (const auto& [level, quality, counted] :
       {std::tuple{2, 3, true}, {2, 5, false}, {5, 7, true}, {3, 6, false}, {7, 8, true}, {1, 2, true}}) {
    // A new list each time leaves card 101 with a single row, the quality under test.
    Services::ConfigResourceLoader::Instance()->CardConfigs = Services::ConfigList<Datas::CardConfig>::New();
    Card(101, quality);
    EXPECT_EQ(view->SkillCount(static_cast<Datas::TasksCardLevelType>(level)), counted ? 4 : 0)
        << level << " " << quality;
  }
}

TEST_F(UIResultLadderTest, TheStagePostsThePointsOnlyWhileTheEventTakesThem) {
  stats->UserExtraMove = 3;
  End(false);
  const char* tasks = "{{type = 1, score = 20}, {type = 5, score = 5}}";
  struct Case {
    std::int64_t endsInMs;
    Managers::BattleType type;
    bool stateOn;
    const char* posted;
    bool stateAfter;
  };
  // Exactly 5000 ms before the end still posts, and 4999 ms does not. Coming too late also
  // switches the ladder state off, whereas a tournament battle posts nothing but leaves it on.
  for (const auto& c : {Case{5000, Managers::BattleType::NormalMode, true, "35", true},
                        Case{4999, Managers::BattleType::NormalMode, true, "nil", false},
                        Case{-10, Managers::BattleType::NormalMode, true, "nil", false},
                        Case{60000, Managers::BattleType::TournamentMode, true, "nil", true},
                        Case{60000, Managers::BattleType::NormalMode, false, "nil", false}}) {
    // Without this, the "35" of the first row would still be there for the rows that must not
    // post.
    lua->Run("posted, shown = nil, nil", "ladder_reset");
    // The first row's post raises the total to 135, so each row starts again from 100.
    http->UserPapaData->integral(100);
    http->PapaLadderState = c.stateOn;
    Managers::ConfigStateManager::Instance()->BattleType = c.type;
    Event(tasks, c.endsInMs);
    view->ShowResultView(false);
    EXPECT_EQ(Global("posted"), c.posted) << c.endsInMs;
    // When nothing is posted the panel still opens, with 0 points.
    EXPECT_EQ(Global("shown"), c.posted == std::string("nil") ? "0" : c.posted) << c.endsInMs;
    EXPECT_EQ(http->PapaLadderState, c.stateAfter) << c.endsInMs;
  }
  EXPECT_EQ(http->UserPapaData->integral(), 100) << "no post, no points";
  // Tracked returns the latest such event, and it is still the first row's 100 + 35 = 135, so the
  // later rows tracked none.
  EXPECT_EQ(Tracked("climb_ladder_score"),
            R"({"climb_ladder_id":7,"score_change_type":1,"score_change_cnt":35,"score_after":135})");
}

TEST_F(UIResultLadderTest, ASuccessfulPostAddsThePointsAndAFailedOneChangesNothing) {
  Event("{}");
  // The replaced post now calls its failure callback. The panel must open all the same.
  lua->Run("answer = 'fail'", "ladder_fail");
  view->ShowResultView(true);
  EXPECT_EQ(Global("posted"), "0") << "a battle that scored nothing still posts";
  EXPECT_EQ(Global("shown"), "0");
  EXPECT_EQ(http->UserPapaData->integral(), 100);

  Event("{{type = 2, score = 10}}");
  End(true, 2);
  lua->Run("answer = 'ok'", "ladder_ok");
  view->ShowResultView(true);
  EXPECT_EQ(Global("shown"), "10");
  // The 10 points of the won battle are added to the 100 that the failed post left alone.
  EXPECT_EQ(http->UserPapaData->integral(), 110);
  EXPECT_EQ(http->PapaFromBattle, 10);

  // The post still succeeds, but there is no total to add the points to.
  http->UserPapaData = nullptr;
  view->ShowResultView(true);
  EXPECT_EQ(Global("shown"), "10") << "without a ladder record the panel still gets the points";
  EXPECT_EQ(http->PapaFromBattle, 10);
}

}  // namespace
}  // namespace Pelorin::Match3::Views
