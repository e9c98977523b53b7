// The perk loadout's lessons: when the change and buy lessons start, their windows and
// counters, that each lesson gives the back key and the home page back when it ends,
// and the weighted pick of the forced purchase.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/net_service.h"
#include "config/config_resource_loader.h"
#include "engine/app/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_fixture.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "home/perks/perks_stock.h"
#include "home/perks/ui_prop_view.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"
#include "tutorial/tutorial_manager.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Preferences;
using engine::Ref;
using Managers::TutorialManager;
using Services::ConfigResourceLoader;
using Services::HttpService;

// Drives the loadout view through its lesson checks. What a lesson changes lives outside the view,
// in Preferences, the TutorialManager and the MobileTaskManager, so SetUp and TearDown between
// them put all three back; a lesson left running would hold the back key in later tests.
class PerkLessons : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    Preferences::DeleteAll();
    TutorialManager::ResetSingleton();
    LuaDatas::DataAutoRegister::Init(lua);
    auto table = Services::ConfigList<Datas::PropConfig>::New();
    // Rows for the two free perks and three paid ones. The pick in the last test also returns 208
    // and 209, which have no row here, so it does not draw from this table.
    for (int id : {201, 202, 203, 205, 211}) {
      auto row = engine::MakeRef<Datas::PropConfig>();
      row->id = id;
      table.Add(row);
    }
    ConfigResourceLoader::Instance()->PropConfigs = table;
    lua->Run("login = { team = { coin = 1000, g_cup = 600, max_cup = 600 } }");
    HttpService::Instance()->LoginResult =
        engine::ReadTableValue<Ref<LuaDatas::SLoginResult>>(*lua->Globals(), std::string_view("login"));
    HttpService::Instance()->Init();
    // Not started here: a test that calls Init sets its stock first.
    view = engine::SceneObject::CreateWith<engine::RectTransform>("Perks")->AddComponent<UIPropView>();
  }
  void TearDown() override {
    view->Owner().DestroyNow();
    Managers::MobileTaskManager::Instance().SetEnable(true);
    TutorialManager::ResetSingleton();
    HttpService::Instance()->InitInfo = nullptr;
    HttpService::Instance()->LoginResult = nullptr;
    ConfigResourceLoader::Instance()->PropConfigs = nullptr;
    engine::Application::Reset();
    SceneTest::TearDown();
  }
  void SetStock(const std::string& items) {
    lua->Run("info = { item = " + items + " }");
    HttpService::Instance()->InitInfo =
        engine::ReadTableValue<Ref<LuaDatas::SInitInfoResult>>(*lua->Globals(), std::string_view("info"));
  }
  /// Three battles with both free perks, then the check after the slot check.
  PerkesTutorialType CheckAfterThreeFreeBattles() {
    // Three is the smallest count that starts a lesson; the buy test shows that two start none.
    Preferences::SetInt("UseDefPerkesCount", 3);
    // Cleared so that the value returned is this check's own and not the last one's.
    view->PerkesTutorialType = PerkesTutorialType::None;
    view->CheckChangePerkesTutorial();
    return view->PerkesTutorialType;
  }
  // Goes through the back key's handler itself and takes true as the key being held. The same call
  // has to give false once the lesson is over.
  static bool BackKeyOff() { return Managers::MobileTaskManager::Instance().CloseTopViewWrapper(); }

  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Ref<UIPropView> view;
};

TEST_F(PerkLessons, WithoutAPaidPerkTheBuyLessonComesOnceADay) {
  SetStock("{}");
  view->Init();
  EXPECT_EQ(CheckAfterThreeFreeBattles(), PerkesTutorialType::ForceBuyPerks);
  EXPECT_EQ(Preferences::GetInt("UseDefPerkesCount", -1), 0);
  EXPECT_TRUE(Preferences::HasKey("PerkesUpdataTime"));
  EXPECT_EQ(CheckAfterThreeFreeBattles(), PerkesTutorialType::None) << "within a day of the last one";
  // A last time of 0 lies at the epoch, far more than a day ago, so the day's wait is over.
  Preferences::SetString("PerkesUpdataTime", "0");
  EXPECT_EQ(CheckAfterThreeFreeBattles(), PerkesTutorialType::ForceBuyPerks);
  // Set by hand because the helper writes 3. The time goes back to 0 as well, so that the count
  // alone can hold the lesson off.
  Preferences::SetInt("UseDefPerkesCount", 2);
  view->PerkesTutorialType = PerkesTutorialType::None;
  Preferences::SetString("PerkesUpdataTime", "0");
  view->CheckChangePerkesTutorial();
  EXPECT_EQ(view->PerkesTutorialType, PerkesTutorialType::None) << "two free battles are not enough";
}

TEST_F(PerkLessons, AHeldPaidPerkBringsTheForcedChangeThenTheReminderFourTimesADay) {
  SetStock("{ {id = 203, count = 5} }");
  view->Init();
  EXPECT_EQ(CheckAfterThreeFreeBattles(), PerkesTutorialType::ForceChangePerks);
  Preferences::SetInt("HavePerkesChangeTutorial", 1);
  int reminders = 0;
  // The helper sets the count to 3 again on each of the six rounds, so the two rounds without a
  // reminder are the daily limit at work.
  for (int i = 0; i < 6; ++i)
    reminders += CheckAfterThreeFreeBattles() == PerkesTutorialType::NormalChangePerks;
  EXPECT_EQ(reminders, 4);
  Preferences::SetString("PerkesChangeUpdataTime", "0");
  EXPECT_EQ(CheckAfterThreeFreeBattles(), PerkesTutorialType::NormalChangePerks) << "a new day, a new window";
  // Three changes made by the player end the reminders. The window is opened anew too, so that the
  // limit of four cannot be what stops them.
  Preferences::SetInt("PerkesChangCount", 3);
  Preferences::SetString("PerkesChangeUpdataTime", "0");
  EXPECT_EQ(CheckAfterThreeFreeBattles(), PerkesTutorialType::None) << "the player changes perks by now";
}

TEST_F(PerkLessons, AChangeOrBuyLessonGivesTheBackKeyAndTheHomePageBackWhenItEnds) {
  SetStock("{ {id = 203, count = 5} }");
  view->Init();
  auto tutorial = TutorialManager::Instance();
  // A lesson has two ways out here, and both have to release the back key: closing the view, and
  // putting a perk into the slot.
  view->ForceChangeTutorial();
  EXPECT_TRUE(tutorial->IsTutorialing);
  EXPECT_TRUE(BackKeyOff());
  view->ClickClose();
  EXPECT_FALSE(tutorial->IsTutorialing);
  EXPECT_FALSE(BackKeyOff());

  view->ForceBuyPerkesTutorial();
  view->OnUsePerk(Tools::PerksStock::Row(203), Datas::BaseCommodity::Make(203, 5));
  EXPECT_FALSE(tutorial->IsTutorialing) << "a perk put into the slot ends it too";
  EXPECT_FALSE(BackKeyOff());
}

TEST_F(PerkLessons, TheFirstLessonComesOnlyAfterANormalBattle) {
  SetStock("{ {id = 201, count = 1}, {id = 202, count = 1} }");
  view->Init();
  // Both calls meet the same stock and view, so the battle type alone makes the difference.
  view->CheckTutorial(Managers::BattleType::WinStreakMode);
  EXPECT_EQ(view->PerkesTutorialType, PerkesTutorialType::None);
  EXPECT_FALSE(TutorialManager::Instance()->IsTutorialing);
  view->CheckTutorial(Managers::BattleType::NormalMode);
  EXPECT_EQ(view->PerkesTutorialType, PerkesTutorialType::BuyBoom);
  EXPECT_TRUE(TutorialManager::Instance()->IsTutorialing);
}

TEST_F(PerkLessons, TheForcedPurchasePicksFromItsTable) {
  const std::set<int> few{205, 208, 209, 211};
  const std::set<int> all{203, 205, 206, 208, 209, 210, 211, 212};
  std::set<int> seen;
  // Every id of the short table has to turn up. An id drawn one time in ten would stay out of 300
  // draws with a chance of about 2 in 10^14, so a failure points at the table and not at luck. The
  // long table is checked for strangers but not for coverage.
  for (int i = 0; i < 300; ++i) {
    const int id = view->GetPerkesId(false);
    EXPECT_TRUE(few.count(id)) << id;
    seen.insert(id);
    EXPECT_TRUE(all.count(view->GetPerkesId(true)));
  }
  EXPECT_EQ(seen, few) << "every perk of the table comes up";
}

}  // namespace
}  // namespace Pelorin::Match3::Views
