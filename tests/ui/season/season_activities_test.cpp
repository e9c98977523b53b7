// The win streak's claim, unlock, countdown and bar; the rich man's ticket flight and
// claim; the free card's advert and claim; the sticker book's bar and prize flights.
// The server's answers come from script patches on the request layer, the clock is set.
#include <gtest/gtest.h>

#include <string>

#include "config/config_resource_loader.h"
#include "core/pl_debug.h"
#include "engine/app/application.h"
#include "engine/core/time.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_fixture.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "script_host/views/mobile_task_manager.h"
#include "ui/season/sticker_views.h"
#include "ui/season/ui_rich_man_view.h"
#include "ui/season/ui_select_card_movie_layer.h"
#include "ui/season/win_streak_views.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using Services::HttpService;

// A fixed wall clock in milliseconds. End times in the tests are written relative to it, such as
// kNow + 2'500 for 2.5 s ahead.
constexpr std::int64_t kNow = 1'800'000'000'000;

// Shared set-up for all the activities here: script state, fixed clock, request service and empty
// config lists. What it changes in singletons is put back in TearDown, because those outlive the
// test.
class SeasonActivities : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Application::Reset();
    engine::InstallMotionSystems();
    engine::Time::SetWallClockMs(kNow);
    LuaDatas::DataAutoRegister::Init(lua);
    HttpService::Instance()->Init();
    // The back key's switch lives in a singleton and one test turns it off on purpose, so it is
    // set on both before and after each test.
    Managers::MobileTaskManager::Instance().SetEnable(true);
    auto loader = Services::ConfigResourceLoader::Instance();
    // The loader is shared, so its lists are kept aside and replaced with empty ones; the views
    // then run without any configured cards or ids.
    savedCards = loader->CardConfigs;
    savedIds = loader->IdConfigs;
    loader->CardConfigs = Services::ConfigList<Datas::CardConfig>::New();
    loader->IdConfigs = Services::ConfigList<Datas::IdConfig>::New();
  }
  void TearDown() override {
    // Undoes each patch noted by Patch. `patched` does not exist in a test that made none, hence
    // the empty table in its place.
    lua->Run(R"(
      for _, p in ipairs(patched or {}) do Native.patch(Native[p[1]], p[2], nil) end
    )");
    // These records were read from this test's script tables and hang on a singleton, so they are
    // released before the next test.
    HttpService::Instance()->Ver2ActivityInfos = nullptr;
    HttpService::Instance()->InitInfo = nullptr;
    HttpService::Instance()->SelectCardViewWatchAdCardList = nullptr;
    Managers::MobileTaskManager::Instance().SetEnable(true);
    Services::ConfigResourceLoader::Instance()->CardConfigs = savedCards;
    Services::ConfigResourceLoader::Instance()->IdConfigs = savedIds;
    engine::Application::Reset();
    engine::Time::UseSystemClock();
    UiTest::TearDown();
  }
  /// Replaces `Class.Method` for the test with the script function `body`.
  void Patch(const std::string& cls, const std::string& method, const std::string& body) {
    // Both names and the body are pasted into script source, so the body must be a complete
    // function expression. Called as a method, it gets the object first, which the patches below
    // take as `_`. The noted pair lets TearDown undo the patch.
    lua->Run("patched = patched or {} table.insert(patched, {'" + cls + "', '" + method + "'})\n" +
             "Native.patch(Native." + cls + ", '" + method + "', " + body + ")");
  }
  template <class T>
  Ref<T> Record(const std::string& table) {
    // Takes a table written as script source. The global is overwritten by each call, while
    // records returned earlier keep referring to their own tables.
    lua->Run("record = " + table);
    return engine::ReadTableValue<Ref<T>>(*lua->Globals(), std::string_view("record"));
  }
  int Global(const char* name) {
    // A counter that no patch has touched is nil in the script and reads as 0 here, so tests need
    // not set it up.
    lua->Run(std::string("value = ") + name + " or 0");
    return lua->Globals()->Get<int>("value");
  }
  static void RunFor(float seconds) {
    // Sixty steps make a second. The cast cuts off fractions, and the added step makes up for
    // that: 0.5 s gives 30 + 1 = 31 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 1; ++i) engine::Application::RunStep();
  }
  /// With the back key handled, an empty back-key stack leaves the key to the home page.
  static bool BackKeyOn() { return !Managers::MobileTaskManager::Instance().CloseTopViewWrapper(); }

  // The fixture is made anew for each test, so script globals such as call counters start out
  // unset.
  Ref<engine::LuaState> lua = engine::MakeRef<engine::LuaState>();
  Services::ConfigList<Datas::CardConfig> savedCards;
  Services::ConfigList<Datas::IdConfig> savedIds;
};

// ---- Win streak.

TEST_F(SeasonActivities, TheStreakCountdownReadsWholeHoursMinutesAndSecondsWithoutLeadingZeros) {
  const struct {
    // Hours are not turned into days, so 24 + 2 hours read as 26. A time already past counts as
    // zero instead of going negative.
    std::int64_t leftMs;
    const char* text;
  } cases[] = {{((24 + 2) * 3600 + 5 * 60 + 3) * 1000LL, "26:5:3"}, {59'000, "0:0:59"}, {-5'000, "0:0:0"}};
  for (const auto& c : cases) EXPECT_EQ(UIWinStreakView::HoursMinutesSeconds(c.leftMs), c.text) << c.leftMs;
}

TEST_F(SeasonActivities, TheStreakClosesFromItsCountdownOnceItsEndPasses) {
  // The replacement only counts, so the view stays open after its end. A countdown that kept
  // running would therefore close it again and raise the count.
  Patch("UIWinStreakView", "Close", "function() closes = (closes or 0) + 1 end");
  auto view = Make("Streak")->Owner().AddComponent<UIWinStreakView>();
  view->_winStreakTimeText =
      Make("Time", RefCast<RectTransform>(view->GetTransform()))->Owner().AddComponent<engine::UiText>();
  view->_uIWinStreakactive =
      Record<LuaDatas::RewardActivityResult>("{ activityId = 13, endTime = " + std::to_string(kNow + 2'500) +
                                             ", activityInfo = { failCount = 2 } }");
  view->TimeDown();
  RunFor(0.1f);
  EXPECT_FALSE(view->_winStreakTimeText->Text().empty());
  EXPECT_EQ(Global("closes"), 0);
  // Goes about 1.6 s beyond the end at 2.5 s, which leaves room for a second close if the
  // countdown went on.
  RunFor(4.0f);
  EXPECT_EQ(Global("closes"), 1) << "the end closes the popup once; the countdown stops";
}

TEST_F(SeasonActivities, TheQueueOpensTheStreakTwiceFirstUnasked) {
  // Collects the argument of each opening in order, so both the number of openings and their order
  // can be read from one string.
  Patch("UIWinStreakView", "Open", "function(_, asked) opens = (opens or '') .. tostring(asked) .. ',' end");
  auto view = Make("Streak")->Owner().AddComponent<UIWinStreakView>();
  view->StartFromQueue(Types::PopupWindowType::WinStreak, true, nullptr);
  lua->Run("text = opens");
  // Global reads whole numbers only, so the string is fetched directly.
  EXPECT_EQ(lua->Globals()->Get<std::string>("text"), "false,true,");
}

TEST_F(SeasonActivities, ARefusedStreakClaimGivesTheBackKeyBackAndAnUnlockClearsTheLosses) {
  Patch("HttpService", "RequestWinStreak", "function(_, ok, fail) fail(4106, 'not reached') end");
  Patch("HttpService", "RequestCleanWinStreak", "function(_, ok, fail) ok() end");
  Patch("UIWinStreakView", "UpdataBtnState", "function() states = (states or 0) + 1 end");
  auto view = Make("Streak")->Owner().AddComponent<UIWinStreakView>();
  view->_uIWinStreakactive =
      Record<LuaDatas::RewardActivityResult>("{ activityId = 13, activityInfo = { failCount = 3 } }");
  // Starts with the back key off, so that finding it on after the refused claim can only be the
  // work of GetPrize.
  Managers::MobileTaskManager::Instance().SetEnable(false);
  view->GetPrize();
  EXPECT_TRUE(BackKeyOn());
  view->CleanFile();
  EXPECT_EQ(view->_uIWinStreakactive->activityInfo()->failCount(), 0);
  // The count covers both calls above: the buttons are refreshed once, with the losses cleared.
  EXPECT_EQ(Global("states"), 1);
}

TEST_F(SeasonActivities, TheStreakBarEndsExactlyAtItsSizeAndTellsOnlyWhenAsked) {
  auto view = Make("Bar")->Owner().AddComponent<UIWinStreakProgress>();
  view->_progressRtsfm = Make("Fill", RefCast<RectTransform>(view->GetTransform()));
  int completes = 0;
  view->OnProgressComplete = [&] { ++completes; };
  // The same bar grows twice, first without and then with the callback asked for, so one
  // completion in total belongs to the second run.
  for (bool callback : {false, true}) {
    view->StartTweenMoveToPos({0, 40}, {300, 40}, 0.5f, callback);
    RunFor(0.25f);
    EXPECT_GT(view->_progressRtsfm->SizeDelta().x, 0.0f);
    EXPECT_LT(view->_progressRtsfm->SizeDelta().x, 300.0f);
    // Together with the first 0.25 s this passes the 0.5 s of the growth, so the width has to be
    // the exact target and not a value close to it.
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(view->_progressRtsfm->SizeDelta().x, 300.0f);
  }
  EXPECT_EQ(completes, 1);
}

// ---- Rich man.

class RichMan : public SeasonActivities {
 protected:
  void SetUp() override {
    SeasonActivities::SetUp();
    // The activity ended one second before the fixed clock, which puts the view in its claiming
    // stage. Its details are a JSON text inside the record; the 25 under `claim` is the number of
    // tickets waiting.
    lua->Run(R"(ver2 = { items = { { aid = 17, id = 9, startTime = 0, showTime = 86400000, endTime = )" +
             std::to_string(kNow - 1000) +
             R"(, data = '{"showRewards":[{"id":1,"count":1000},{"id":5,"count":1}],"claim":25}' } } })");
    HttpService::Instance()->Ver2ActivityInfos =
        engine::ReadTableValue<Ref<LuaDatas::ActivityInfoV2>>(*lua->Globals(), std::string_view("ver2"));
    // Answers nothing, so the activity record set above stays the one the view works with.
    Patch("HttpService", "RequestActivityByAid", "function() end");
    auto root = Make("RichMan");
    auto parent = root;
    claim = Make("Claim", parent)->Owner().AddComponent<engine::Button>();
    view = root->Owner().AddComponent<UIRichManView>();
    view->_chechBtn = claim;
    view->_ticketAnimation = Make("Tickets", parent)->Owner().AddComponent<engine::ClipPlayer>();
    view->_endTransform = Make("Prizes", parent);
    view->_prizePropObj = Ref<SceneObject>(&Make("Ticket", parent)->Owner());
    // The ticket is the template for the flying copies and is not itself to be seen.
    view->_prizePropObj->SetActive(false);
    view->content = Make("List", parent);
  }
  Ref<engine::Button> claim;
  Ref<UIRichManView> view;
};

TEST_F(RichMan, AfterTheEndTheClaimIsTappableAtOnceAndFliesAtMostTenTickets) {
  view->Init(true);
  EXPECT_TRUE(claim->interactable);
  // Comes from `claim` in the activity's data, not from the count set by hand in the loop below.
  EXPECT_EQ(view->TicketCount, 25);
  for (auto [tickets, flying] : {std::pair{25, 10u}, {3, 3u}}) {
    // The flying tickets are collected in this list, so without clearing it the second round would
    // count the first round's ten as well.
    view->_perksObjs.clear();
    view->SetTickets(tickets);
    view->AddFlyTicketImage();
    EXPECT_EQ(view->_perksObjs.size(), flying) << tickets;
  }
}

TEST_F(RichMan, AClaimListsWhatCameAndARefusedOneLetsThePlayerTapAgain) {
  Patch("HttpService", "GetVer2ActivityReward",
        "function(_, param, ok, fail) asked = param.type fail(4112, 'runs') end");
  view->Init(true);
  claim->Press();
  EXPECT_FALSE(claim->interactable) << "untappable from the tap until the answer";
  // The patched request refuses as soon as it is called. Three seconds of steps let the tap's
  // whole course run, up to the refusal that frees the button.
  RunFor(3.0f);
  EXPECT_EQ(Global("asked"), 41) << "the claim's grant source, not the activity's kind";
  EXPECT_TRUE(claim->interactable);
}

// ---- Free card for an advert.

class FreeCard : public SeasonActivities {
 protected:
  // Three cards, each with its own watch button as a child. Both lists are filled in the same
  // order, because one index picks the card and its button.
  void SetUp() override {
    SeasonActivities::SetUp();
    auto root = Make("Layer");
    layer = root->Owner().AddComponent<UISelectCardMovieLayer>();
    for (int i = 0; i < 3; ++i) {
      auto card = Make("Card" + std::to_string(i), root);
      layer->_cardPanel.push_back(card->Owner().AddComponent<UICardView>());
      layer->_btnMovies.push_back(
          Make("Watch" + std::to_string(i), card)->Owner().AddComponent<engine::Button>());
    }
    auto offer = engine::MakeRef<Datas::GetRewardItemsParam>();
    for (int id : {101, 102, 103}) offer->items.Add(Datas::BaseCommodity::Make(id, 1));
    // The offer sits on the shared request service, where the layer looks for it on Show; TearDown
    // removes it.
    HttpService::Instance()->SelectCardViewWatchAdCardList = offer;
    // An advert is reported ready, so the watch buttons do not depend on a real advert.
    Patch("PLADManager", "IsRewardReady", "function() return true end");
  }
  bool WatchShown(int i) { return layer->_btnMovies[i]->Owner().ActiveSelf(); }
  Ref<UISelectCardMovieLayer> layer;
};

TEST_F(FreeCard, PickingACardMovesTheWatchButton) {
  layer->Show();
  // Showing the layer puts the watch button on the first card before anything has been picked.
  EXPECT_TRUE(WatchShown(0));
  layer->OnClickChooseIdx(2);
  EXPECT_FALSE(WatchShown(0));
  EXPECT_TRUE(WatchShown(2));
  EXPECT_EQ(layer->chIndex, 2);
}

TEST_F(FreeCard, AnAdvertClosedEarlyOrARefusedClaimGivesTheBackKeyBack) {
  // `closed` is called each time, `done` only when `watch` is set, and then before it. The first
  // half of the test leaves `watch` unset and so plays an advert that was broken off.
  Patch("PLADManager", "ShowReward", "function(_, p, l, done, closed) if watch then done() end closed() end");
  Patch("HttpService", "GetWatchAdSpin",
        "function(_, param, ok, fail) index = param.index fail(4105, 'taken') end");
  layer->Show();
  layer->OnClickWatchMovie(0);
  EXPECT_TRUE(BackKeyOn()) << "closed before the end";
  EXPECT_NE(HttpService::Instance()->SelectCardViewWatchAdCardList, nullptr)
      << "an unwatched advert keeps the offer";

  lua->Run("watch = true");
  layer->OnClickWatchMovie(1);
  // The claim names the card by its index from zero, the same one that was passed to the click.
  EXPECT_EQ(Global("index"), 1);
  EXPECT_EQ(HttpService::Instance()->SelectCardViewWatchAdCardList, nullptr)
      << "a watched advert takes the offer";
  EXPECT_TRUE(BackKeyOn()) << "the refused claim gives it back";
  // The refusal did not bring the offer back, so showing the layer again finds nothing to choose
  // from.
  layer->Show();
  EXPECT_FALSE(layer->Owner().ActiveSelf()) << "without an offer the layer hides";
}

// ---- Sticker book.

class StickerBar : public SeasonActivities {
 protected:
  void SetUp() override {
    SeasonActivities::SetUp();
    auto root = Make("Prog");
    bar = root->Owner().AddComponent<UIStickersProg>();
    bar->_progressRtsfm = Make("Fill", root);
    bar->_progressText = Make("Text", root)->Owner().AddComponent<engine::UiText>();
    // The bar's width runs from 20 when empty to 420 when full; an empty bar is therefore never
    // zero wide.
    bar->_minWidth = 20;
    bar->_maxWidth = 420;
    // The two handlers are counted apart because a growth reports one or the other: a full bar
    // completes, a partly filled one updates.
    bar->OnProgressComplete = [this] { ++completes; };
    bar->OnProgressUpdata = [this] { ++updates; };
  }
  float Width() const { return bar->_progressRtsfm->SizeDelta().x; }
  Ref<UIStickersProg> bar;
  int completes = 0, updates = 0;
};

TEST_F(StickerBar, AValueAboveTheMaximumCountsAsNothingAtOnceButAsTheMaximumWhenGrown) {
  // Mind the order of the arguments: here the maximum comes first and the value second, while
  // SetData takes the value first. Both calls in this test mean 12 of 10.
  bar->SetDefProgre(10, 12);
  EXPECT_FLOAT_EQ(Width(), 20.0f);
  EXPECT_EQ(bar->_progressText->Text(), "0/10");
  bar->SetData(12, 10);
  RunFor(0.7f);
  EXPECT_EQ(bar->_progressText->Text(), "10/10");
  EXPECT_FLOAT_EQ(Width(), 420.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(updates, 0);
}

TEST_F(StickerBar, APartialGrowthCountsUpFromTheShownValueAndReportsAnUpdate) {
  bar->SetDefProgre(10, 1);
  bar->SetData(3, 10);
  // Stops in the middle of the growth. The text must have left the old value by then, which shows
  // that the number counts along with the bar.
  RunFor(0.25f);
  EXPECT_NE(bar->_progressText->Text(), "1/10");
  RunFor(0.5f);
  EXPECT_EQ(bar->_progressText->Text(), "3/10");
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  // Init drops the maximum along with the value, so the width falls back to the minimum of 20
  // without a division by zero to decide it.
  bar->Init();
  EXPECT_FLOAT_EQ(Width(), 20.0f) << "no maximum: an empty bar";
}

TEST_F(SeasonActivities, StickerPrizesFlyCappedCopiesAndPerksNone) {
  // 100 and 101 lie on either side of a step: up to 100 coins fly as 10 copies, one more makes it
  // 20.
  EXPECT_EQ(UIStickerPrizeItem::CoinCopies(100), 10);
  EXPECT_EQ(UIStickerPrizeItem::CoinCopies(101), 20);
  auto root = Make("Prize");
  auto item = root->Owner().AddComponent<UIStickerPrizeItem>();
  item->_startTranfore = Make("Start", root);
  item->cardView = Make("CardTemplate", root)->Owner().AddComponent<UICardView>();
  // The card view is the template for flying cards and stays hidden itself.
  item->cardView->Owner().SetActive(false);
  int collected = 0;
  item->OnfinishCollectPrize = [&] { ++collected; };
  item->init(Record<LuaDatas::BaseCommodity>("{ id = 203, count = 4 }"));
  // With nothing to fly, the perk is reported as collected inside this call, so the check needs no
  // frames in between.
  item->FlyPrize();
  EXPECT_EQ(collected, 1) << "a perk flies nothing";
  // The same item is filled again with a count of 500, far more than the copies allowed, so that
  // the cap decides the number.
  item->init(Record<LuaDatas::BaseCommodity>("{ id = 101, count = 500 }"));
  item->FlyPrize();
  EXPECT_EQ(item->_flyObjs.size(), static_cast<std::size_t>(UIStickerPrizeItem::kMaxCopies));
  RunFor(2.0f);
  // The whole prize adds one report, not one for each copy; the copies have been removed from the
  // list by then.
  EXPECT_EQ(collected, 2);
  EXPECT_TRUE(item->_flyObjs.empty());
}

TEST_F(SeasonActivities, TheStickerListIsMadeOnceWhenTheInitInfoHasNone) {
  // An init record without a sticker list, as opposed to no init record at all.
  HttpService::Instance()->InitInfo = Record<LuaDatas::SInitInfoResult>("{}");
  auto view = Make("Box")->Owner().AddComponent<UIOpenStrickBoxView>();
  auto stickers = view->GetStickers();
  ASSERT_NE(stickers, nullptr);
  EXPECT_EQ(stickers->Count(), 0);
  // The empty list was also stored in the init record, so later calls find it there instead of
  // making another.
  EXPECT_NE(HttpService::Instance()->InitInfo->stickers(), nullptr);
  EXPECT_EQ(view->GetBookCompensation(), nullptr);
  view->SetBookCompensation(3);  // no record: nothing happens
}

}  // namespace
}  // namespace Pelorin::Match3::Views
