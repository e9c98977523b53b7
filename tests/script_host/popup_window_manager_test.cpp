/*
 * Drives the popup queue through its requests, limits, closing steps and stored counters, with the
 * layouts, script calls, game count and caps replaced by small functions of the fixture. A request
 * passes the rules if it is automatic, waits in the normal or the top queue, is opened by order,
 * and leaves the queue when its popup closes, which opens the next one. The counters live in
 * popwindow.json and in the preferences, both inside a folder made for the test, and a fixed wall
 * clock decides the day. Start has to run before a test uses the queue.
 */
#include "script_host/popups/popup_window_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "config/config_resource_loader.h"
#include "core/signal_bus.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"

namespace Pelorin::Match3::Managers {
namespace {

using Datas::PopWindowConfig;
using T = Types::PopupWindowType;
namespace fs = std::filesystem;

// 2026-06-15 12:00 UTC: the middle of a month in every time zone.
constexpr std::int64_t kNoon = 1'781'524'800'000;

// The serial is what ties a rule to a popup: it equals the order that the popup's request carries.
// A limit of 0 means that this kind of limit is not applied.
engine::Ref<PopWindowConfig> Rule(int serial, int daily, int games, std::int64_t time, int global) {
  auto r = engine::MakeRef<PopWindowConfig>();
  r->serial = serial;
  r->daily_limit = daily;
  r->games_interval = games;
  r->time_interval = time;
  r->global_limit = global;
  return r;
}

// Owns the queue and everything it reads from outside. The vectors and counters record what the
// queue asked for, so a test can check calls as well as state.
class PopupQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Shutdown();
    engine::Time::Reset();
    // The clock is fixed before a queue exists, because the queue compares the stored day with
    // today when it is constructed.
    engine::Time::SetWallClockMs(kNoon);
    // The test's name is part of the folder, so the counters of one test cannot reach another.
    _dir = fs::temp_directory_path() /
           ("popup_queue_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
    fs::create_directories(_dir);
    engine::Preferences::UseFile(_dir / "prefs.json");
  }
  void TearDown() override {
    if (_manager) _manager->Release();
    _manager.Reset();
    Tools::SignalBus::OnHomePageOpenGiftWin.Clear();
    engine::SceneManager::Shutdown();
    engine::Time::UseSystemClock();
    // The save comes before the folder is removed, since the preferences file lies inside it.
    engine::Preferences::Save();  // nothing left for the exit's save to write into the removed folder
    fs::remove_all(_dir);
  }

  // A second call in the same test builds a new queue over the same folder and preferences, which
  // stands for a restart of the game.
  PopupWindowManager& Start(std::vector<engine::Ref<PopWindowConfig>> rules = {}) {
    PopupWindowManager::Sources s;
    s.instantiateLayout = [this](const std::string& name) -> engine::Ref<engine::SceneObject> {
      instantiated.push_back(name);
      auto o = engine::SceneObject::Create(name);
      if (name != "UIRichManView") o->AddComponent<Views::PopupWindow>();  // a layout saved without its popup
      return o;
    };
    // A name missing from the map gets order 0.
    s.getPopupOrder = [this](const std::string& name, bool) {
      return orders.count(name) ? orders.at(name) : 0;
    };
    s.openPopupWindow = [this](const std::string& name, bool, const auto&) { luaOpened.push_back(name); };
    // The game count is read through the fixture on each call, so a test may change it later. The
    // two caps below are copied, so they have to be set before Start.
    s.totalGameCount = [this] { return games; };
    s.popupTimesLimit = timesLimit;
    s.popupLimit = waitLimit;
    // Clearing first keeps a repeated Start from adding a second listener, which would count one
    // empty queue twice.
    Tools::SignalBus::OnHomePageOpenGiftWin.Clear();
    Tools::SignalBus::OnHomePageOpenGiftWin.Add([this] { ++giftWin; });
    _manager = engine::MakeRef<PopupWindowManager>(_dir.string(), std::move(rules), std::move(s));
    return *_manager;
  }
  // "-" also stands for a popup opened by the scripts, since that one leaves CurWindow empty.
  std::string Shown() const {
    return _manager->CurWindow ? Types::PopupWindowTypeName(_manager->CurWindow->WinType())
                               : std::string("-");
  }
  // Needs a popup in CurWindow; check Shown first if that is not certain.
  void CloseShown() { _manager->CurWindow->Close(); }
  // The list includes the request on screen, not just those waiting behind it.
  std::vector<int> QueuedOrders() const {
    std::vector<int> out;
    for (const auto& w : _manager->Windows()) out.push_back(w->Order);
    return out;
  }
  std::string FileText() const {
    std::ifstream in(_dir / "popwindow.json");
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
  }

  std::map<std::string, int> orders;
  std::vector<std::string> instantiated, luaOpened;
  int giftWin = 0, games = 0, timesLimit = 10, waitLimit = 10;
  fs::path _dir;
  engine::Ref<PopupWindowManager> _manager;
};

TEST_F(PopupQueue, OpensByOrderOneAtATimeAndReportsTheEmptyQueue) {
  // Lower numbers open first. The two fives are a deliberate tie, and the test accepts either of
  // them as second.
  orders = {{"CoinGift", 5}, {"BackGift", 5}, {"Sign", 3}};
  auto& m = Start();
  m.PushWindow(T::CoinGift, false, nullptr);
  m.PushWindow(T::BackGift, false, nullptr);
  m.PushWindow(T::Sign, false, nullptr);
  EXPECT_EQ(Shown(), "-") << "automatic requests wait for OpenWindow";
  m.OpenWindow();
  EXPECT_EQ(Shown(), "Sign");
  EXPECT_TRUE(m.CurWindow->Owner().ActiveSelf());
  m.PushWindow(T::Sign, true, nullptr);      // the one shown now
  m.PushWindow(T::CoinGift, true, nullptr);  // already queued
  // Both repeats are refused, even with the player's flag: one matches the popup on screen, the
  // other a waiting request.
  EXPECT_EQ(m.Windows().size(), 3u);

  CloseShown();
  const std::string second = Shown();
  EXPECT_TRUE(second == "CoinGift" || second == "BackGift") << second;
  CloseShown();
  EXPECT_NE(Shown(), second);
  CloseShown();
  EXPECT_EQ(Shown(), "-");
  EXPECT_FALSE(m.IsOpening());
  // The signal is raised when the last popup has closed, not after each one.
  EXPECT_EQ(giftWin, 1);
}

TEST_F(PopupQueue, TopRequestsMoveOutOfTheNormalQueueAndOpenFirst) {
  orders = {{"Sign", 1}, {"CoinGift", 2}};
  auto& m = Start();
  m.PushWindow(T::Sign, false, nullptr);
  m.PushWindow(T::CoinGift, false, nullptr);
  // The request changes queues and is not copied; the normal queue is left with only Sign, order
  // 1.
  m.PushSingleWindow(T::CoinGift, false, nullptr);
  m.PushSingleWindow(T::SeasonEnd, false, nullptr);
  m.PushSingleWindow(T::CoinGift, false, nullptr);  // already in the top queue
  EXPECT_EQ(Shown(), "-");
  ASSERT_EQ(m.SingleWindows().size(), 2u);
  // The top queue uses its own orders, 0 and 8, although the map gives CoinGift 2.
  EXPECT_EQ(m.SingleWindows()[0]->Order, 0);
  EXPECT_EQ(m.SingleWindows()[1]->Order, 8) << "the fixed order, not the script's";
  EXPECT_EQ(QueuedOrders(), std::vector<int>{1});

  m.OpenWindow();
  std::vector<std::string> shown;
  while (m.CurWindow) {
    shown.push_back(Shown());
    CloseShown();
  }
  // Sign has order 1 in the normal queue and still comes last, because the top queue is emptied
  // first.
  EXPECT_EQ(shown, (std::vector<std::string>{"SeasonEnd", "CoinGift", "Sign"}));
}

TEST_F(PopupQueue, RequestsThatCannotBeShownAreDroppedAndTheQueueGoesOn) {
  orders = {{"SeasonPass", 1}, {"RichMan", 2}, {"Sign", 3}};
  auto& m = Start();
  m.PushWindow(T::SeasonPass, false, nullptr);  // no layout at all
  m.PushWindow(T::RichMan, false, nullptr);     // a layout without popup component
  m.PushWindow(T::Sign, false, nullptr);
  m.OpenWindow();
  EXPECT_EQ(Shown(), "Sign");
  // SeasonPass is missing here, as it is dropped before a layout is requested; RichMan is built
  // first and dropped when no popup is found on it.
  EXPECT_EQ(instantiated, (std::vector<std::string>{"UIRichManView", "UISignPresenter"}));
  EXPECT_EQ(m.Windows().size(), 1u);

  // The popup's close drops its own request even though it has no script to name it.
  CloseShown();
  EXPECT_TRUE(m.Windows().empty());
  EXPECT_EQ(instantiated.size(), 2u) << "nothing reopens";
}

TEST_F(PopupQueue, ScriptPopupsOpenThroughTheScriptsAndHoldTheQueueUntilTheyClose) {
  orders = {{"LuaShop", 1}, {"Sign", 2}};
  auto& m = Start();
  // The requests go through the signal bus, where the queue has put its own handlers; the test
  // adds none for them.
  Tools::SignalBus::OnPushWindowFromLua("LuaShop", -1, true, nullptr);
  EXPECT_EQ(luaOpened, std::vector<std::string>{"LuaShop"});
  Tools::SignalBus::OnPushWindow(T::Sign, true, nullptr);
  EXPECT_EQ(Shown(), "-") << "the script popup is still showing";
  // Stands for the scripts reporting that their popup has closed. It also removes LuaShop's
  // request, so Sign opens and LuaShop is not opened again.
  m.CheckNextCB();
  EXPECT_EQ(Shown(), "Sign");
  EXPECT_EQ(luaOpened.size(), 1u);

  Tools::SignalBus::OnClearWindow();
  Tools::SignalBus::OnPushTopWindow(T::CoinGift, true, nullptr);
  EXPECT_EQ(m.SingleWindows().size(), 1u);
  // Release takes the queue's handler off the bus and empties the top queue. TearDown calls it
  // again on the same queue, so it has to stand a second call.
  m.Release();
  EXPECT_FALSE(Tools::SignalBus::OnPushWindow);
  EXPECT_TRUE(m.SingleWindows().empty());
}

TEST_F(PopupQueue, AutomaticRequestsPassTheRulesAndPlayerRequestsDoNot) {
  orders = {{"Sign", 4}, {"CoinGift", 6}, {"BackGift", 9}};
  auto& m = Start({Rule(4, 1, 0, 0, 0), Rule(6, 0, 3, 0, 0), Rule(9, 0, 0, 60000, 0)});

  m.PushWindow(T::Sign, false, nullptr);
  EXPECT_EQ(QueuedOrders(), std::vector<int>{4});
  // Emptying the queue does not give the count back. It also rules out the duplicate check as the
  // reason why the next request is refused.
  m.ClearQueue();
  m.PushWindow(T::Sign, false, nullptr);
  EXPECT_TRUE(m.Windows().empty()) << "the daily limit of one is spent";
  m.PushWindow(T::Sign, true, nullptr);
  EXPECT_EQ(Shown(), "Sign") << "the player asked for it";
  CloseShown();

  games = 2;
  m.PushWindow(T::CoinGift, false, nullptr);
  EXPECT_TRUE(m.Windows().empty()) << "two games since the start, three needed";
  games = 3;
  m.PushWindow(T::CoinGift, false, nullptr);
  EXPECT_EQ(QueuedOrders(), std::vector<int>{6});
  m.ClearQueue();

  m.PushWindow(T::BackGift, false, nullptr);
  EXPECT_EQ(QueuedOrders(), std::vector<int>{9});
  m.ClearQueue();
  // The request at noon set the next allowed time to noon plus 60000 ms, so at 59999 it is still
  // too early.
  engine::Time::SetWallClockMs(kNoon + 59'999);
  m.PushWindow(T::BackGift, false, nullptr);
  EXPECT_TRUE(m.Windows().empty());
  engine::Time::SetWallClockMs(kNoon + 60'001);
  m.PushWindow(T::BackGift, false, nullptr);
  EXPECT_EQ(QueuedOrders(), std::vector<int>{9});

  // The player's request for Sign was not counted: daily_limit is still 1. BackGift stores its
  // next allowed time, noon + 60001 + 60000 = 1781524920001. A counter moves only where its rule
  // sets that limit, so CoinGift keeps daily_limit 0 although it was accepted.
  EXPECT_EQ(
      FileText(),
      R"({"PopWindowDatas":[{"serial":4,"time_interval":0,"games_interval":0,"daily_limit":1,"pop_name":"Sign"},)"
      R"({"serial":6,"time_interval":0,"games_interval":3,"daily_limit":0,"pop_name":"CoinGift"},)"
      R"({"serial":9,"time_interval":1781524920001,"games_interval":0,"daily_limit":0,"pop_name":"BackGift"}]})");
}

TEST_F(PopupQueue, TheHomePagesQueueTakesTheLoadedRulesAndCaps) {
  // The loader is shared by the whole program, so its rules and constants are swapped out here and
  // put back at the end. The checks between are EXPECT and not ASSERT, because an early return
  // would skip that step.
  auto loader = Services::ConfigResourceLoader::Instance();
  const auto rules =
      std::exchange(loader->PopWindowConfigs, engine::List<engine::Ref<PopWindowConfig>>::New());
  auto constants = std::exchange(loader->ConstConfig, engine::MakeRef<Datas::ConstantConfig>());
  loader->PopWindowConfigs.Add(Rule(5, 1, 0, 0, 0));
  loader->PopWindowConfigs.Add(Rule(6, 0, 0, 0, 1));
  loader->ConstConfig->popupTimesLimit = 5;
  loader->ConstConfig->popupLimit = 5;
  // Copied into a string, as the pointer from getenv may not survive the setenv below.
  const std::string home = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::setenv("XDG_DATA_HOME", _dir.c_str(), 1);  // the counters file goes to the data folder
  // Without arguments the queue takes its rules and caps from the loader and its folder from the
  // environment, so both have to be in place by now.
  _manager = engine::MakeRef<PopupWindowManager>();
  const auto request = [](int order) {
    // Checking a bare request directly applies the rules without opening anything, so no layout
    // factory is needed.
    auto wd = engine::MakeRef<Datas::WindowData>();
    wd->Order = order;
    wd->PopName = "P" + std::to_string(order);
    return wd;
  };
  EXPECT_TRUE(_manager->CheckPushWindow(request(5)));
  EXPECT_FALSE(_manager->CheckPushWindow(request(5))) << "the loaded rule's daily limit of one is spent";
  EXPECT_TRUE(_manager->CheckPushWindow(request(6))) << "the loaded cap of five shows leaves room";
  EXPECT_TRUE(fs::exists(_dir / "zintaro" / "popwindow.json"));
  if (home.empty())
    ::unsetenv("XDG_DATA_HOME");
  else
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  loader->PopWindowConfigs = rules;
  loader->ConstConfig = constants;
}

TEST_F(PopupQueue, TheGlobalCapReplacesALaterLimitedRequest) {
  timesLimit = 3;
  orders = {{"Sign", 2}, {"CoinGift", 7}, {"BackGift", 4}};
  auto& m = Start({Rule(2, 0, 0, 0, 1), Rule(7, 0, 0, 0, 1), Rule(4, 0, 0, 0, 1)});
  m.PushWindow(T::Sign, false, nullptr);
  m.PushWindow(T::CoinGift, false, nullptr);
  EXPECT_EQ(engine::Preferences::GetInt("pop_global_limit"), 2);
  // Raises the count from 2 to the cap of 3, so the next limited request finds no room.
  engine::Preferences::SetInt("pop_global_limit", 3);
  // BackGift with order 4 takes the place of CoinGift with order 7. The answer is false although
  // the request is now queued, so the caller must not add it a second time.
  EXPECT_FALSE(m.CheckPushWindow([] {
    auto wd = engine::MakeRef<Datas::WindowData>();
    wd->Order = 4;
    wd->PopName = "BackGift";
    return wd;
  }()));
  EXPECT_EQ(QueuedOrders(), (std::vector<int>{2, 4}));
  // One limited request left and one came in, so the count does not move.
  EXPECT_EQ(engine::Preferences::GetInt("pop_global_limit"), 3);
}

TEST_F(PopupQueue, TheWaitingBoundEvictsTheLastLimitedRequest) {
  waitLimit = 1;
  orders = {{"Sign", 3}, {"CoinGift", 6}};
  auto& m = Start({Rule(3, 2, 0, 0, 1), Rule(6, 2, 0, 0, 1)});
  m.PushWindow(T::Sign, false, nullptr);
  EXPECT_EQ(engine::Preferences::GetInt("pop_global_limit"), 1);
  // Accepting CoinGift would leave two limited requests waiting where one is allowed. The one with
  // the highest order goes, 6 against 3, and the global count ends at 1 again.
  m.PushWindow(T::CoinGift, false, nullptr);
  EXPECT_EQ(QueuedOrders(), std::vector<int>{3}) << "the new request was the last one and is evicted";
  EXPECT_EQ(engine::Preferences::GetInt("pop_global_limit"), 1);
  ASSERT_EQ(m.LocalPopWindowDatas.size(), 1u) << "the evicted request's counters stay unwritten";
  EXPECT_EQ(m.LocalPopWindowDatas[0].serial, 3);
}

TEST_F(PopupQueue, CountersFileIsCreatedRecoveredAndResetEachDay) {
  Start();
  EXPECT_EQ(FileText(), R"({"PopWindowDatas":[]})");
  EXPECT_EQ(engine::Preferences::GetInt("popwindow_day"), 15);

  {
    // The braces close the stream, so the text is on disk before the next Start reads it.
    std::ofstream out(_dir / "popwindow.json");
    out << R"({"PopWindowDatas":[{"serial":4,"time_interval":99,"games_interval":2,"daily_limit":1,"pop_name":"Sign"}]})";
  }
  auto& same = Start();
  ASSERT_EQ(same.LocalPopWindowDatas.size(), 1u);
  EXPECT_EQ(same.LocalPopWindowDatas[0].daily_limit, 1) << "the same day keeps its counts";

  // 86400000 ms is one day, so the stored day no longer matches.
  engine::Time::SetWallClockMs(kNoon + 86'400'000);
  engine::Preferences::SetInt("pop_global_limit", 5);
  auto& next = Start();
  EXPECT_EQ(next.LocalPopWindowDatas[0].daily_limit, 0);
  EXPECT_EQ(engine::Preferences::GetInt("pop_global_limit"), 0);
  // The reset clears the time, game and daily counters but keeps the entry with its serial and
  // name.
  EXPECT_EQ(
      FileText(),
      R"({"PopWindowDatas":[{"serial":4,"time_interval":0,"games_interval":0,"daily_limit":0,"pop_name":"Sign"}]})")
      << "the reset is stored at once";

  {
    std::ofstream out(_dir / "popwindow.json");
    out << R"({"PopWindowDatas":[{"serial":4,)";
  }
  // Text that cannot be parsed counts as no counters at all, and the file is replaced by a valid
  // empty one straight away.
  auto& damaged = Start();
  EXPECT_TRUE(damaged.LocalPopWindowDatas.empty());
  EXPECT_EQ(FileText(), R"({"PopWindowDatas":[]})");
}

}  // namespace
}  // namespace Pelorin::Match3::Managers
