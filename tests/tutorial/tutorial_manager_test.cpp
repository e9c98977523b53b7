/*
 * Runs the tutorial manager's progress rules and start gates against a real preferences file in
 * the temp folder. Account data is written as Lua text, run in a script state, read back into
 * typed records and put into the http service, where the gates find it. Tests then ask a gate or
 * save a step, and often check what a newly made persistent service loads from the same file.
 * These services are singletons that outlive a test, so the fixture resets or empties them around
 * each one. In setup the Lua record types are registered before the first account is set.
 */
#include "tutorial/tutorial_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_resource_loader.h"
#include "core/defines.h"
#include "engine/platform/event_tracker.h"
#include "engine/platform/preferences.h"
#include "engine/platform/record_log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "home/red_point_manage.h"
#include "net/http_service.h"
#include "platform/persistent_service.h"
#include "records/lua_datas/data_auto_register.h"

namespace Pelorin::Match3::Managers {
namespace {

using Datas::TutorialTrack;
using Datas::TutorialType;
using engine::Preferences;
using engine::Ref;
using Services::HttpService;
using Services::PersistentService;

class TutorialTracks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side from sharing one
    // store.
    file =
        std::filesystem::temp_directory_path() / ("tutorial_tracks_" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    // The store is switched to the new, absent file before the persistent service is dropped, so
    // the instance made next starts with no progress.
    Preferences::UseFile(file);
    PersistentService::ResetSingleton();
    TutorialManager::ResetSingleton();
    LuaDatas::DataAutoRegister::Init(lua);
    SetAccount("max_cup = 0");
    // Level 3 puts the account past the first-run battles. At level 2 the perk tips read as done
    // whatever the cups are, as the hammer test shows at its end.
    PersistentService::Instance()->SaveTutorialLevel(3);
    manager = TutorialManager::Instance();
    manager->Init(nullptr);
  }
  void TearDown() override {
    // Patching with nil takes back what SetSeasonPass installed. It runs for every test, so no
    // test needs to remember it.
    lua->Run("Native.patch(Native.Match3Util, 'GetSeasonPassInfo', nil)", "unpatch");
    auto http = HttpService::Instance();
    http->LoginResult = nullptr;
    http->InitInfo = nullptr;
    http->ladderList.Clear();
    // An empty record rather than null: the team test leaves null here, and later tests should
    // start from a player without a team.
    http->TeamInfo = engine::MakeRef<Datas::TeamInfoResult>();
    // Handlers capture locals of the test body by reference, so none may stay subscribed once that
    // body has returned.
    TutorialManager::OnTutorialStart.Clear();
    TutorialManager::ResetSingleton();
    PersistentService::ResetSingleton();
    std::filesystem::remove(file);
    engine::SceneManager::Shutdown();  // the analytics service a logged step makes
  }

  /// The login's team record, e.g. "max_cup = 60, tid = 0".
  void SetAccount(const std::string& team) {
    // The whole login table is replaced, so a field left out does not carry over: "max_cup = 600"
    // after "max_cup = 60, tid = 5" has no tid.
    lua->Run("login = { team = { " + team + " } }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
  }
  void SetInitInfo(const std::string& fields) {
    // Replaces the whole record too. Fields such as stickers or item must be given again in each
    // call that needs them.
    lua->Run("info = { " + fields + " }");
    HttpService::Instance()->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
  }
  /// The service's ladder list, e.g. "{ { cup = 60, status = 2 } }".
  void SetLadder(const std::string& entries) {
    lua->Run("steps = " + entries, "ladder");
    const auto steps = lua->Globals()->GetTable("steps");
    auto& list = HttpService::Instance()->ladderList;
    // The service's own list is emptied and refilled in place, so a second call leaves nothing of
    // the first.
    list.Clear();
    // Lua arrays count from 1, so the loop runs up to and including the length.
    for (int i = 1; i <= steps->Length(); ++i)
      list.Add(engine::ReadTableValue<Ref<LuaDatas::LadderInfo>>(*steps, i));
  }
  /// What the scripts' model answers for the season pass.
  void SetSeasonPass(const std::string& fields) {
    // The function returns a new table on each call, and a later SetSeasonPass replaces it. Cups
    // are not part of this answer; they still come from SetAccount.
    lua->Run("Native.patch(Native.Match3Util, 'GetSeasonPassInfo', function() return { " + fields + " } end)",
             "season pass");
  }
  /// The progress as it was written to the store, read back by a fresh start.
  Ref<Datas::TutorialParams> Stored() {
    // Dropping the service and opening the file again makes the answer come from what was written,
    // not from progress held in memory. The manager is left as it is, and tests go on saving
    // through it afterwards.
    PersistentService::ResetSingleton();
    Preferences::UseFile(file);
    return PersistentService::Instance()->LoadTutorialData();
  }

  std::filesystem::path file;
  // Made with the fixture object, and so once per test: globals such as login or steps do not leak
  // into the next test.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<TutorialManager> manager;
};

// An index is the number that progress stores: PerksBombInfo is 3 here, and the next test reads 3
// from the file after saving that step. None gives 0, the value of an untouched track, and -1
// marks a step that is not found in its track.
TEST_F(TutorialTracks, StepIndexesFollowEachTable) {
  const struct {
    TutorialTrack track;
    TutorialType type;
    int index;
  } cases[] = {
      {TutorialTrack::Ladder, TutorialType::LadderRewardDoneRoleTip, 3},
      {TutorialTrack::SeasonPass, TutorialType::SeasonPassBuyBtnTip, 4},
      {TutorialTrack::Sticker, TutorialType::StickerDragMove1, 5},
      {TutorialTrack::StickerTask, TutorialType::StickerTaskBtn, 1},
      {TutorialTrack::Perks, TutorialType::PerksBombInfo, 3},
      {TutorialTrack::Shop, TutorialType::ShopDailySpecialFree, 3},
      {TutorialTrack::Shop, TutorialType::None, 0},
      {TutorialTrack::Perks, TutorialType::ShopScrollTo, -1},
      {TutorialTrack::ForceChangePerks, TutorialType::ClickPerkesbtn, -1},  // not a stored track
      {TutorialTrack::Team, TutorialType::TeamTabBtn, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(manager->GetTypeIndex(c.track, c.type), c.index) << static_cast<int>(c.type);
}

TEST_F(TutorialTracks, ProgressOnlyGrowsAndIsWrittenWhole) {
  // A new file holds 0, below the index of every real step, so nothing of the ladder lesson counts
  // as done yet.
  EXPECT_FALSE(manager->IsTutorialDone(TutorialTrack::Ladder, TutorialType::LadderRewardStart));
  manager->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksBombBtn);
  manager->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksBombInfo);
  EXPECT_EQ(Stored()->Perks, 3);
  // Progress goes from 3 to 5 here. Saving PerksBombInfo again offers 3, which is below 5 and so
  // is dropped.
  manager->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksBombUse);
  manager->SaveTutorialProgress(TutorialTrack::Perks, TutorialType::PerksBombInfo);
  EXPECT_EQ(manager->GetProgress(TutorialTrack::Perks), 5) << "an earlier step lowers nothing";
  // A step is done once progress has reached its index: 3 is within 5, while PerksGiftPop lies
  // beyond it. ShopScrollTo has index -1 in the perks track and reads as done too, so a step asked
  // of the wrong track never holds anything up.
  EXPECT_TRUE(manager->IsTutorialDone(TutorialTrack::Perks, TutorialType::PerksBombInfo));
  EXPECT_FALSE(manager->IsTutorialDone(TutorialTrack::Perks, TutorialType::PerksGiftPop));
  EXPECT_TRUE(manager->IsTutorialDone(TutorialTrack::Perks, TutorialType::ShopScrollTo))
      << "not in the table";

  // This track has no stored index (-1 in the first test), so the save must change neither its own
  // field nor the Perks value next to it.
  manager->SaveTutorialProgress(TutorialTrack::ForceChangePerks, TutorialType::ClickAvailPerkesBtn);
  EXPECT_EQ(Stored()->ForceChangePerkes, 0) << "the perk-change tracks are never saved";
  EXPECT_EQ(Stored()->Perks, 5);
}

// Only the three ForceChangePerks requests get through. That track stores no progress, so the same
// step is raised twice, and even a step of another track is let through. The shop step just saved,
// None and the AdvanceRank step raise nothing.
TEST_F(TutorialTracks, ANextStepIsRaisedOnlyBeyondTheProgressAndWithNoOverlayUp) {
  std::vector<TutorialType> raised;
  TutorialManager::OnTutorialStart.Add(
      [&](TutorialType type, Ref<engine::RectTransform>) { raised.push_back(type); });
  manager->ShowNextTutorial(TutorialTrack::ForceChangePerks, TutorialType::ClickPerkesbtn, nullptr);
  manager->ShowNextTutorial(TutorialTrack::ForceChangePerks, TutorialType::ClickPerkesbtn, nullptr);
  manager->ShowNextTutorial(TutorialTrack::ForceChangePerks, TutorialType::ShopDailySpecialFree, nullptr);
  // Brings shop progress up to this very step, so the request on the next line asks for something
  // already reached.
  manager->SaveTutorialProgress(TutorialTrack::Shop, TutorialType::ShopScrollTo);
  manager->ShowNextTutorial(TutorialTrack::Shop, TutorialType::ShopScrollTo, nullptr);
  manager->ShowNextTutorial(TutorialTrack::Shop, TutorialType::None, nullptr);
  manager->ShowNextTutorial(TutorialTrack::AdvanceRank, TutorialType::AdvanceRankEnd, nullptr);
  // Set by hand, since this fixture opens no view; the manager takes the flag as an overlay being
  // up.
  manager->IsShowing = true;
  manager->ShowNextTutorial(TutorialTrack::Shop, TutorialType::ShopDailySpecialAll, nullptr);
  EXPECT_EQ(raised, (std::vector<TutorialType>{TutorialType::ClickPerkesbtn, TutorialType::ClickPerkesbtn,
                                               TutorialType::ShopDailySpecialFree}));
}

TEST_F(TutorialTracks, SwitchedOffEveryGateButTheStickerOneIsDoneAndNothingIsSaved) {
  // At 400 cups the ladder lesson would be due, as no ladder list is set, so its "done" below
  // comes from the switch and not from the account.
  SetAccount("max_cup = 400");
  SetInitInfo("stickerUnlock = true, stickers = {}");
  manager->enabled = false;
  EXPECT_TRUE(manager->IsLadderRewardStartDone());
  EXPECT_TRUE(manager->IsPerksStartDone());
  EXPECT_TRUE(manager->IsStickerBookStartDone());
  EXPECT_FALSE(manager->IsStickerStartDone()) << "the sticker gate ignores the switch";
  // Agrees with the sticker gate above: a lesson that is still due is reported as about to start,
  // even with the switch off.
  EXPECT_TRUE(manager->IsTutorialWillForceStarting());
  EXPECT_TRUE(manager->IsTutorialDone(TutorialTrack::Ladder, TutorialType::LadderRewardStart));
  // With the switch on this would store a value above 0, as the step is not done at progress 0.
  // The 0 read back therefore shows that the save was blocked.
  manager->SaveTutorialProgress(TutorialTrack::Ladder, TutorialType::LadderRewardStart);
  manager->SetHammerState(1);
  EXPECT_EQ(Stored()->Ladder, 0);
  EXPECT_EQ(Stored()->Hammer, 1) << "the tip flags still store";
}

// Only the 60-cup entry counts: the claimed 30-cup one (status 2) does not end the lesson while
// the 60-cup one has status 1. Asking the gate also writes. Once it sees the reward taken it
// stores 3, the track's last step.
TEST_F(TutorialTracks, TheLadderLessonIsDueAtSixtyCupsUntilItsRewardIsTaken) {
  SetAccount("max_cup = 59");
  EXPECT_TRUE(manager->IsLadderRewardStartDone());
  SetAccount("max_cup = 60");
  EXPECT_FALSE(manager->IsLadderRewardStartDone()) << "no ladder list";
  SetLadder("{ { cup = 30, status = 2 }, { cup = 60, status = 1 } }");
  EXPECT_FALSE(manager->IsLadderRewardStartDone());
  EXPECT_TRUE(manager->IsTutorialWillForceStarting());
  SetLadder("{ { cup = 60, status = 2 } }");
  EXPECT_TRUE(manager->IsLadderRewardStartDone());
  EXPECT_EQ(Stored()->Ladder, 3);
}

// The gate reads the free spin flag from a live RedPointManage component, so the test puts one in
// the scene. Besides answering, the gate can end the lesson: at 60 cups without a free spin it
// stores 3.
TEST_F(TutorialTracks, TheShopLessonIsDueFromSixtyCupsWhileTheShopsFreeSpinWaits) {
  auto holder = engine::SceneObject::Create("RedPoints");
  auto dots = holder->AddComponent<Tools::RedPointManage>();
  dots->HasFreeSpin = true;
  SetAccount("max_cup = 59");
  EXPECT_TRUE(manager->IsShopStartDone()) << "below the cup road's first reward";
  SetAccount("max_cup = 60");
  EXPECT_FALSE(manager->IsShopStartDone());
  // The 59-cup answer was "done" as well, yet the file still holds 0: being short of cups must not
  // use up the lesson.
  EXPECT_EQ(Stored()->Shop, 0) << "a due lesson stores nothing";
  dots->HasFreeSpin = false;
  EXPECT_TRUE(manager->IsShopStartDone());
  EXPECT_EQ(Stored()->Shop, 3) << "without a free spin the lesson is over for good";
  // The flag is back, but stored progress is at the end of the track, so the answer no longer
  // depends on it.
  dots->HasFreeSpin = true;
  EXPECT_TRUE(manager->IsShopStartDone());
  // No frame is stepped here, so the object is destroyed at once; left alive, its flag could reach
  // later tests.
  holder->DestroyNow();
}

// With the unlock at 200 cups the window ends at 200 x 1.6 = 320, and both ends belong to it. A
// "done" outside the window must not be stored: the row for 199 comes first, and 200 still has to
// read as due.
TEST_F(TutorialTracks, TheSeasonPassIsDueBetweenItsUnlockAndOnePointSixTimesIt) {
  const struct {
    int cups;
    bool done;
  } cases[] = {{199, true}, {200, false}, {320, false}, {321, true}};
  SetSeasonPass("uid = 7, unlockSeasonPass = 200, claimLevel = 0, vipClaimLevel = 0");
  for (const auto& c : cases) {
    SetAccount("max_cup = " + std::to_string(c.cups));
    EXPECT_EQ(manager->IsSeasonPassStartDone(), c.done) << c.cups;
  }
  // 250 lies well inside the window, so the two answers below come from the season pass data and
  // not from the cups.
  SetAccount("max_cup = 250");
  SetSeasonPass("uid = 7, unlockSeasonPass = 200, claimLevel = 1, vipClaimLevel = 0");
  EXPECT_TRUE(manager->IsSeasonPassStartDone()) << "a level already claimed";
  SetSeasonPass("uid = 0, unlockSeasonPass = 200");
  EXPECT_TRUE(manager->IsSeasonPassStartDone()) << "no season";
}

// The lesson is closed at 350 and at 501 cups, and can be due at 400, 450 and 500. Within that
// band a sticker with status 1 ends it. At 500 cups it also needs the unlock flag, while at 400
// cups without a sticker list it is due even when locked. The rows share one manager, so an early
// "done" must not stick.
TEST_F(TutorialTracks, StickerGatesFollowTheCupsTheUnlockAndTheList) {
  const struct {
    int cups;
    const char* info;
    bool done;
  } cases[] = {
      {350, "stickerUnlock = true", true},
      {501, "stickerUnlock = true", true},
      {500, "stickerUnlock = false, stickers = { { id = 1, status = 0 } }", true},
      {500, "stickerUnlock = true, stickers = { { id = 1, status = 0 } }", false},
      {500, "stickerUnlock = true, stickers = { { id = 1, status = 1 } }", true},
      {400, "stickerUnlock = false", false},
      {400, "stickerUnlock = false, stickers = { { id = 1, status = 1 } }", true},
  };
  for (const auto& c : cases) {
    SetAccount("max_cup = " + std::to_string(c.cups));
    SetInitInfo(c.info);
    EXPECT_EQ(manager->IsStickerStartDone(), c.done) << c.cups << " " << c.info;
  }
  // The lesson's cups do not move with the perk screen's unlock, which scripts may set.
  const auto perkCups = Datas::Defines::Val::PerksViewUnlockCup;
  // 450 cups lies beyond the changed value but inside the lesson's own band. A gate that took its
  // upper limit from this value would answer "done" here.
  Datas::Defines::Val::PerksViewUnlockCup = 400;
  SetAccount("max_cup = 450");
  SetInitInfo("stickerUnlock = true, stickers = { { id = 1, status = 0 } }");
  EXPECT_FALSE(manager->IsStickerStartDone());
  // The value is shared by the whole process, so it has to be put back before other tests read it.
  Datas::Defines::Val::PerksViewUnlockCup = perkCups;
  SetAccount("max_cup = 360");
  SetInitInfo("stickers = { { id = 1, count = 0, status = 1 }, { id = 2, count = 2, status = 1 } }");
  // The book lesson is a gate of its own: two stickers of status 1, with counts 0 and 2, leave it
  // done, and one of count 3 and status 0 makes it due.
  EXPECT_TRUE(manager->IsStickerBookStartDone());
  SetInitInfo("stickers = { { id = 1, count = 3, status = 0 } }");
  EXPECT_FALSE(manager->IsStickerBookStartDone());
}

// Due means that perk 203 is in stock and not yet in a slot. Slots 201 and 202 or 201 and 0 both
// leave the lesson due, 201 and 203 end it, and with no stock there is nothing to teach. The slots
// come from the preferences, the stock from the start-up info.
TEST_F(TutorialTracks, ThePerkLessonWaitsForAStockAndFreeOrEmptySlots) {
  SetAccount("max_cup = 600");
  const struct {
    const char* info;
    int slot1, slot2;
    bool done;
  } cases[] = {
      {"item = {}", 0, 0, true},
      {"item = { { id = 203, count = 1 } }", 201, 202, false},
      {"item = { { id = 203, count = 1 } }", 201, 0, false},
      {"item = { { id = 203, count = 1 } }", 201, 203, true},
  };
  for (const auto& c : cases) {
    SetInitInfo(c.info);
    Preferences::SetInt("PropBt1", c.slot1);
    Preferences::SetInt("PropBt2", c.slot2);
    EXPECT_EQ(manager->IsPerksStartDone(), c.done) << c.info << " " << c.slot1 << "," << c.slot2;
  }
}

// Both an empty id and "0" stand for no team. The id is the string in the service's TeamInfo; the
// login record set here carries no tid at all.
TEST_F(TutorialTracks, TheTeamLessonReadsTheTeamTheTeamScreensKeep) {
  SetAccount("max_cup = 600");
  const struct {
    const char* tid;
    bool done;
  } cases[] = {{"", false}, {"0", false}, {"42", true}};
  for (const auto& c : cases) {
    auto team = engine::MakeRef<Datas::TeamInfoResult>();
    team->tid = c.tid;
    HttpService::Instance()->TeamInfo = team;
    EXPECT_EQ(manager->IsTeamUnlockStartDone(), c.done) << "team id '" << c.tid << "'";
  }
  // Comes right after the row for team 42, so it also shows that a "done" answer is worked out
  // anew and not remembered.
  HttpService::Instance()->TeamInfo = nullptr;
  EXPECT_FALSE(manager->IsTeamUnlockStartDone()) << "no team record: no team";
}

// Rebuilds the stored tracks from account data and the perk slots. The two filled slots give Perks
// 6, the same end value that CompleteAllTutorial writes. The team id from the login sets a
// preference flag, not a track.
TEST_F(TutorialTracks, RecoveryRebuildsProgressFromTheAccount) {
  SetAccount("max_cup = 60, tid = 5");
  Preferences::SetInt("PropBt1", 201);
  Preferences::SetInt("PropBt2", 203);
  manager->RecoveryData();
  auto stored = Stored();
  EXPECT_EQ(stored->Ladder, 0) << "exactly 60 cups is not past the ladder lesson";
  EXPECT_EQ(stored->Perks, 6);
  EXPECT_EQ(Preferences::GetInt("UnlockTeam", 0), 1);

  // The cups stay at 60, so it is the claimed 60-cup entry that takes Ladder from 0 to its end
  // value 3.
  SetLadder("{ { cup = 60, status = 2 } }");
  SetInitInfo("freePerksBuyStatus = 1");
  manager->RecoveryData();
  stored = Stored();
  EXPECT_EQ(stored->Ladder, 3);
  EXPECT_EQ(stored->SeasonPass, 4);
}

TEST_F(TutorialTracks, CompletingAllLeavesTheTeamAndTheTipFlags) {
  // Set beforehand so that "left alone" can be told from "cleared": this 1 has to survive, and
  // Hammer has to stay 0.
  manager->SetShuffleState(1);
  manager->CompleteAllTutorial();
  auto stored = Stored();
  // Each number is the end of its track. The index test finds the same 3, 4, 5 and 3 for the last
  // known steps of the ladder, season pass, sticker and shop tracks.
  EXPECT_EQ((std::vector<int>{stored->Ladder, stored->SeasonPass, stored->Sticker, stored->StickerTask,
                              stored->Perks, stored->Shop}),
            (std::vector<int>{3, 4, 5, 2, 6, 3}));
  EXPECT_EQ((std::vector<int>{stored->Team, stored->Hammer, stored->Shuffle, stored->SpecialExchange}),
            (std::vector<int>{0, 0, 1, 0}));
}

// A tip's cups come from the unlocks field of its perk's config row: the row with id 201 makes the
// hammer due at 100 and not at 99. A perk without a row counts as done, so a gap in the table
// shows no tip.
TEST_F(TutorialTracks, PerkTipsAreDueFromTheirUnlockCupsUntilShown) {
  auto table = Services::ConfigList<Datas::PropConfig>::New();
  auto hammer = engine::MakeRef<Datas::PropConfig>();
  hammer->id = 201;
  hammer->unlocks = 100;
  table.Add(hammer);
  Services::ConfigResourceLoader::Instance()->PropConfigs = table;
  SetAccount("max_cup = 99");
  EXPECT_TRUE(manager->IsHammerDone());
  SetAccount("max_cup = 100");
  EXPECT_FALSE(manager->IsHammerDone());
  EXPECT_TRUE(manager->IsShuffleDone()) << "no row for the shuffle";
  manager->SetHammerState(1);
  EXPECT_TRUE(manager->IsHammerDone());
  PersistentService::Instance()->SaveTutorialLevel(2);
  // Puts the tip back to "not shown" at 100 cups, which was due a moment ago, so only the level 2
  // saved above can make it done.
  manager->SetHammerState(0);
  EXPECT_TRUE(manager->IsHammerDone()) << "not during the first-run battles";
  // The loader is a singleton and the fixture does not reset it, so the table is taken out by
  // hand.
  Services::ConfigResourceLoader::Instance()->PropConfigs = nullptr;
}

TEST_F(TutorialTracks, OnlyTheFeatureStepsReachTheAnalyticsServiceWithTheirText) {
  EXPECT_EQ(TutorialManager::NewGuideText(TutorialType::PerksGiftPop), "新手引导-Perks-弹出Perks购买礼包");
  EXPECT_EQ(TutorialManager::NewGuideText(TutorialType::ShopScrollTo), "新手引导-商店-滚动到FreeSpin");
  EXPECT_TRUE(TutorialManager::NewGuideText(TutorialType::StickerTabBtn).empty());
  EXPECT_TRUE(TutorialManager::NewGuideText(TutorialType::Hammer).empty());
  // The steps as the analytics service records them.
  const auto reports = std::filesystem::path(file).replace_extension("reports");
  // The folder shares the store's process-bound name and is emptied first, so that ReadAll finds
  // only what this test logs.
  std::filesystem::remove_all(reports);
  engine::RecordLog::UseFolder(reports);
  // Started afresh after the folder is set, so that the tracker begins its report there.
  engine::EventTracker::Reset();
  for (auto step : {TutorialType::StickerTabBtn, TutorialType::PerksGiftPop, TutorialType::Hammer})
    manager->LogEvent(step);
  std::vector<std::string> guides;
  // The report can hold other events, so only new_guide records count. Three steps are logged but
  // two have no text, which leaves exactly one guide.
  for (const auto& record : engine::RecordLog::ReadAll(engine::EventTracker::kReportName))
    if (record.StringOr("event", "") == "new_guide")
      if (const auto* properties = record.Find("properties"))
        guides.push_back(properties->StringOr("eventTargetId", ""));
  EXPECT_EQ(guides, (std::vector<std::string>{"新手引导-Perks-弹出Perks购买礼包"}));
  // The tracker is dropped first, then the log leaves the folder, and only then is it deleted, so
  // that no late write brings it back.
  engine::EventTracker::Reset();
  engine::RecordLog::UseFolder({});
  std::filesystem::remove_all(reports);
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
