// The leaderboard pages over their real layout: a long board keeps a screenful of
// cells, the pinned own row slides once per change of side, the own row is built
// from the login, the three requests say which board they want, and a row keeps
// only pictures meant for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "build_paths.h"
#include "core/defines.h"
#include "core/signal_bus.h"
#include "engine/app/application.h"
#include "engine/core/json.h"
#include "engine/net/http_client.h"
#include "engine/net/network_system.h"
#include "engine/platform/main_thread.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/json_record.h"
#include "engine/script/lua_state.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "local_server.h"
#include "net/http_service.h"
#include "net/lib_http_util.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/rank/ui_rank_pages.h"
#include "ui/view_canvas_test.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::HttpService;

// Tests the leaderboard pages on their real layout, with boards filled by hand or fetched from a
// local server. Serve starts that server, and Pump then steps the network and runs main-thread
// callbacks until a condition holds or ten seconds pass. BuildPage joins a page to its scroller;
// the page reads its rows from the HttpService singleton, so a board must be there before
// ReloadData. TearDown stops the client before the server and puts empty boards back for the next
// test.
bool Pump(const std::function<bool()>& done) {
  // The limit uses the steady clock, so a change of the system's time can neither cut the wait
  // short nor stretch it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < end) {
    engine::NetworkSystem::Step();
    engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asks once more, so an answer that came in on the last turn still counts.
  return done();
}

class RankPages : public testing::ViewCanvasTest {
 protected:
  void TearDown() override {
    // Only a test that called Serve has a server. The client and the service go first, so no
    // request is still using the server when it is destroyed.
    if (_server) {
      engine::HttpClient::Shutdown();
      HttpService::Instance()->Dispose();
      ::Pelorin::Tools::LibHttpUtil::Reset();
      Datas::Defines::HttpVal::Uri.clear();
      _server.reset();
    }
    auto service = HttpService::Instance();
    // The boards get new empty records and not null, because pages and tests read their row lists
    // without a check.
    service->PersonWorldRanksResult = engine::MakeRef<Datas::PlayerRanksResult>();
    service->PersonCountryRanksResult = engine::MakeRef<Datas::PlayerRanksResult>();
    service->TeamRanksResult = engine::MakeRef<Datas::TeamRanksResult>();
    ViewCanvasTest::TearDown();
  }

  // The caller names the view type twice, as Page and as a string, and the two must agree or
  // GetComponent finds no such page. The fixed height of 1200 matters to the tests: with rows of
  // 150, eight fit on the screen.
  template <class Page>
  Ref<Page> BuildPage(const std::string& viewType) {
    auto object = engine::LayoutLoader::BuildSource(
        "local parts = require('layouts.rank.rank_parts')\n"
        "local page = parts.page('Page', '" +
            viewType +
            "', 'Game/Rank/RankGlobalPage', 'No rows')\n"
            "page.rect = { anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, size = {900, 1200} }\n"
            "return page",
        viewType, zintaro::testing::ContentDir(), canvas);
    auto page = object->template GetComponent<Page>();
    // As delegate the page supplies the row count, the sizes and the cells. As listener it hears
    // which rows come and go, and that is what moves the pinned row; a page needs both before its
    // first ReloadData.
    page->_pageScroller->SetDelegate(page);
    page->_pageScroller->AddVisibilityListener(page);
    return page;
  }
  // Row i gets the uid "u" + i and a picture address ending in i.png, so a test can tell from
  // either which row a cell shows.
  static void Fill(int rows) {
    auto board = engine::MakeRef<Datas::PlayerRanksResult>();
    for (int i = 0; i < rows; ++i) {
      auto row = engine::MakeRef<Datas::ResultPlayerRank>();
      row->uid = "u" + std::to_string(i);
      row->u_icon = "http://pictures.test/" + std::to_string(i) + ".png";
      board->rankList.push_back(row);
    }
    HttpService::Instance()->PersonWorldRanksResult = board;
  }
  // The pinned row's height tells where it is: 0 when slid in, -200 when out of sight.
  static float PinnedY(const Ref<UIRankPageBase>& page) {
    return engine::RefCast<engine::RectTransform>(page->_propItem->GetTransform())->AnchoredPosition().y;
  }
  /// Starts the real local server and points the request service at it; the test's
  /// end lets the service go and points it nowhere again, a failed check included.
  void Serve() {
    _server = std::make_unique<zintaro::Tools::LocalServer>();
    // A failed check here leaves only Serve, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    ASSERT_TRUE(_server->Start()) << _server->Failure();
    // The address is known only once the server has started, and it must be set before the
    // service's Init below.
    Datas::Defines::HttpVal::Uri = _server->Url();
    ::Pelorin::Tools::LibHttpUtil::Reset();
    HttpService::Instance()->Init();
  }
  std::string ServerUrl() const { return _server->Url(); }

 private:
  std::unique_ptr<zintaro::Tools::LocalServer> _server;
};

TEST_F(RankPages, AThousandRowsKeepAScreenfulOfCellsAndScrollToTheEnd) {
  Fill(1000);
  auto page = BuildPage<UIRankGlobalPage>("UIRankGlobalPage");
  page->_pageScroller->ReloadData(0);
  EXPECT_EQ(page->_pageScroller->NumberOfCells(), 1000);
  const int screenful = page->_pageScroller->MadeCellCount();
  EXPECT_LE(screenful, 12) << "1200 pixels of 150-pixel rows, and one either side";
  // Reloads at the last row, the far end of 1000 x 150 = 150,000 pixels of content.
  page->_pageScroller->ReloadData(999);
  auto last = page->_pageScroller->CellAt(999);
  ASSERT_TRUE(last);
  EXPECT_EQ(engine::RefCast<UIRankListItemView>(last)->PlayerRank->uid, "u999");
  EXPECT_EQ(page->_pageScroller->MadeCellCount(), screenful) << "cells are reused, not made";
  EXPECT_FLOAT_EQ(page->GetCellViewSize(page->_pageScroller, 7), 150.0f) << "every row as tall as RowSize";
}

TEST_F(RankPages, ThePinnedRowSlidesOncePerChangeOfSide) {
  Fill(200);
  auto page = BuildPage<UIRankGlobalPage>("UIRankGlobalPage");
  page->_pageScroller->ReloadData(0);
  EXPECT_FALSE(page->isShow) << "no own row set: nothing moves";
  page->_pageScroller->ReloadData(150);
  EXPECT_FALSE(page->isShow);

  // The uid alone marks the own row: this record is not the one in the list, yet it stands for row
  // 3.
  page->resultPlayerRank = engine::MakeRef<Datas::ResultPlayerRank>();
  page->resultPlayerRank->uid = "u3";
  page->_pageScroller->ReloadData(0);  // row 3 comes into sight: already out, nothing to close
  EXPECT_FALSE(page->isShow);
  // From row 100 on, row 3 is out of sight; its leaving is the event that slides the pinned row
  // in.
  page->_pageScroller->ReloadData(100);  // row 3 leaves
  EXPECT_TRUE(page->isShow);
  // 0.4 s is enough for the slide to end, so the exact resting height can be checked.
  Run(0.4f);
  EXPECT_FLOAT_EQ(PinnedY(page), 0.0f);
  // Row 3 is neither among the rows leaving nor among those arriving, so the pinned row gets no
  // reason to move.
  page->_pageScroller->ReloadData(150);  // other rows come and go: the pinned row stays
  EXPECT_TRUE(page->isShow);
  page->_pageScroller->ReloadData(0);  // row 3 back in sight
  EXPECT_FALSE(page->isShow);
  Run(0.4f);
  EXPECT_FLOAT_EQ(PinnedY(page), -200.0f);
}

TEST_F(RankPages, TheTeamPageKnowsItsRowByTheTeamId) {
  auto board = engine::MakeRef<Datas::TeamRanksResult>();
  for (int i = 0; i < 100; ++i) {
    auto row = engine::MakeRef<Datas::ResultTeamRank>();
    // Row 4 has no team id and the others have 1000 + i, so id 1050 belongs to row 50 alone.
    row->tid = i == 4 ? 0 : 1000 + i;
    board->rankList.push_back(row);
  }
  HttpService::Instance()->TeamRanksResult = board;
  auto page = BuildPage<UIRankTeamPage>("UIRankTeamPage");
  page->_pageScroller->ReloadData(0);
  page->_pageScroller->ReloadData(60);  // MyTeamId 0: the row with no team id is the own one
  EXPECT_TRUE(page->isShow);
  // The own team changes while the pinned row is out. Row 4 comes back into sight at the next
  // reload, but it is no longer the own row and must not close it.
  page->MyTeamId = 1050;
  page->_pageScroller->ReloadData(0);  // row 50 leaves nothing: it was never in sight
  EXPECT_TRUE(page->isShow);
  // Eight rows from 48 on include row 50, the new own row, so this time the pinned row goes away.
  page->_pageScroller->ReloadData(48);
  EXPECT_FALSE(page->isShow) << "the own team's row came into sight";
}

TEST_F(RankPages, TheOwnRowComesFromTheLogin) {
  auto page = BuildPage<UIRankGlobalPage>("UIRankGlobalPage");
  struct Case {
    const char* login;
    std::string city;
    int cups;
    std::int64_t tid;
    std::string team;
  };
  // Without a team table the cups, team id, city and team name all stay blank, even where the
  // login has a city and a team name. With one, cups and id come from it. A frame that is set
  // takes the city's place in t_city, while an empty one leaves the city there. A missing tid or
  // team name gives 0 or an empty text.
  const std::vector<Case> cases = {
      {"{ uid = '7', icon = 'A1', nickName = 'Ann', city = 'FR', teamName = 'Owls' }", "", 0, 0, ""},
      {"{ uid = '7', icon = 'A1', nickName = 'Ann', city = 'FR', teamName = 'Owls',"
       " team = { g_cup = 420, g_star = 9, tid = 55 } }",
       "FR", 420, 55, "Owls"},
      {"{ uid = '7', nickName = 'Ann', city = 'FR', avatar = { avatarFrame = 'frame_gold' },"
       " team = { g_cup = 1, tid = 2 } }",
       "frame_gold", 1, 2, ""},
      {"{ uid = '7', nickName = 'Ann', city = 'FR', avatar = { avatarFrame = '' }, team = { g_cup = 1 } }",
       "FR", 1, 0, ""},
  };
  for (const auto& c : cases) {
    // The page is built once and the login changes under it, so selfInfo has to read the login
    // anew at each call.
    LogIn(c.login);
    auto own = page->selfInfo();
    EXPECT_EQ(own->uid, "7") << c.login;
    EXPECT_EQ(own->nick_name, "Ann") << c.login;
    EXPECT_EQ(own->t_city, c.city) << c.login;
    EXPECT_EQ(own->g_cup, c.cups) << c.login;
    EXPECT_EQ(own->tid, c.tid) << c.login;
    EXPECT_EQ(own->t_name, c.team) << c.login;
  }
}

TEST_F(RankPages, EachBoardAsksTheLocalServerForItsOwnPlayers) {
  ASSERT_NO_FATAL_FAILURE(Serve());
  auto service = HttpService::Instance();
  // Three players: two speak Chinese, the last to log in (whose token is used) among them.
  std::string token;
  for (const char* device : {"zh-1", "en-1", "zh-2"}) {
    std::string answer;
    // The device name starts with the language: "zh-1" logs in with "zh".
    const std::string language = std::string(device).substr(0, 2);
    service->HttpUtil()->Post(
        ServerUrl() + "/UserService/login",
        std::string(R"({"deviceId":")") + device + R"(","language":")" + language + R"("})", std::nullopt,
        [&](const std::string& data) { answer = data; }, [](std::int32_t, const std::string&) {},
        Datas::PostRetryType::NoExtraRetry);
    // Waits for each login before sending the next. The server then numbers the players in this
    // order, 100001 to 100003, and the callback has finished with the local answer before it goes
    // out of scope.
    ASSERT_TRUE(Pump([&] { return !answer.empty(); }));
    token = engine::Json::Parse(answer)->StringOr("token", "");
  }
  // The board requests go out under the last player's token, so this must come before them.
  service->SetHeaders(token, "1.0.0", "1.0.0");
  LogIn("{ uid = '100003', language = 'zh' }");

  auto country = BuildPage<UIRankCountryPage>("UIRankCountryPage");
  country->GetCountryRankPlayerList();
  // The board is empty before the request, so rows in it mean that the server has answered.
  ASSERT_TRUE(Pump([&] { return !service->PersonCountryRanksResult->rankList.empty(); }));
  auto global = BuildPage<UIRankGlobalPage>("UIRankGlobalPage");
  global->GetWorldRankPlayerList();
  ASSERT_TRUE(Pump([&] { return !service->PersonWorldRanksResult->rankList.empty(); }));
  auto uids = [](const Ref<Datas::PlayerRanksResult>& board) {
    std::vector<std::string> out;
    for (const auto& row : board->rankList) out.push_back(row->uid);
    return out;
  };
  // 100002 logged in with "en" and is missing from this board, though the world board has all
  // three.
  EXPECT_EQ(uids(service->PersonCountryRanksResult), (std::vector<std::string>{"100001", "100003"}))
      << "the regional board holds the players of the login's language, the older first on equal cups";
  EXPECT_EQ(uids(service->PersonWorldRanksResult), (std::vector<std::string>{"100001", "100002", "100003"}));
  EXPECT_EQ(service->PersonWorldRanksResult->rankList[0]->nick_name, "Player100001");

  bool teamsAnswered = false;
  auto param = engine::MakeRef<Datas::SGetPlayerRankParam>();
  param->language = std::string();
  // The flag turns true only for an answer that exists and holds no rows; a null answer, or one
  // with rows, lets the wait below run out.
  service->RequestRankTeamList(
      param, [&](Ref<Datas::TeamRanksResult> answer) { teamsAnswered = answer && answer->rankList.empty(); },
      [](std::int32_t, const std::string&) {});
  // Checked before any waiting: the kind is written while the request is being made, not when the
  // answer comes.
  EXPECT_EQ(param->type, "team") << "the request writes the board's kind into the caller's record";
  ASSERT_TRUE(Pump([&] { return teamsAnswered; })) << "nobody is in a team yet";
}

// The full board from the real server: more players than the board's thousand rows,
// and the page scrolls all of them on the same screenful of cells.
TEST_F(RankPages, AThousandPlayersFromTheLocalServerScrollOnAScreenfulOfCells) {
  ASSERT_NO_FATAL_FAILURE(Serve());
  auto service = HttpService::Instance();
  // Ten more than the board's thousand rows, so the cut at the server is tested too.
  constexpr int kPlayers = 1010;
  int answered = 0;
  std::string token;
  for (int i = 0; i < kPlayers; ++i) {
    service->HttpUtil()->Post(
        ServerUrl() + "/UserService/login", R"({"deviceId":"crowd-)" + std::to_string(i) + R"("})",
        std::nullopt,
        [&](const std::string& data) {
          ++answered;
          token = engine::Json::Parse(data)->StringOr("token", "");
        },
        [&](std::int32_t, const std::string&) { ++answered; }, Datas::PostRetryType::NoExtraRetry);
    // Sends in groups of fifty: at i = 49 it waits until 50 have been answered, so no more than
    // fifty requests are ever open.
    if (i % 50 == 49) ASSERT_TRUE(Pump([&] { return answered == i + 1; }));
  }
  // Collects the last ten, which don't fill a group of fifty.
  ASSERT_TRUE(Pump([&] { return answered == kPlayers; }));
  // Since failures count as answers, this makes sure that at least one login worked and left a
  // token.
  ASSERT_FALSE(token.empty());
  service->SetHeaders(token, "1.0.0", "1.0.0");
  LogIn("{ uid = 'crowd', language = 'en' }");

  auto page = BuildPage<UIRankGlobalPage>("UIRankGlobalPage");
  page->GetWorldRankPlayerList();
  ASSERT_TRUE(Pump([&] { return !service->PersonWorldRanksResult->rankList.empty(); }));
  // This refers into the service's present result, so it holds only until another world board
  // replaces that record.
  const auto& rows = service->PersonWorldRanksResult->rankList;
  ASSERT_EQ(rows.size(), 1000u) << "the server sends its longest board";
  page->_pageScroller->ReloadData(0);
  EXPECT_EQ(page->_pageScroller->NumberOfCells(), 1000);
  auto scrollThrough = [&] {
    // Jumps down in long steps and then back to the top, so cells are refilled with rows far from
    // the ones they showed before.
    for (int row : {250, 500, 999, 0}) {
      page->_pageScroller->ReloadData(row);
      auto cell = engine::RefCast<UIRankListItemView>(page->_pageScroller->CellAt(row));
      ASSERT_TRUE(cell) << row;
      EXPECT_EQ(cell->PlayerRank->uid, rows[row]->uid);
    }
  };
  scrollThrough();
  // Taken after a first full pass, when the scroller has made the cells it needs; the second pass
  // may not add to them.
  const int screenful = page->_pageScroller->MadeCellCount();
  EXPECT_GT(screenful, 0);
  EXPECT_LE(screenful, 12) << "1200 pixels of 150-pixel rows, and one either side";
  scrollThrough();
  EXPECT_EQ(page->_pageScroller->MadeCellCount(), screenful) << "scrolling again reuses the cells it made";
}

TEST_F(RankPages, ARowKeepsOnlyPicturesMeantForIt) {
  Fill(3);
  auto page = BuildPage<UIRankGlobalPage>("UIRankGlobalPage");
  page->_pageScroller->ReloadData(0);
  auto cell = engine::RefCast<UIRankListItemView>(page->_pageScroller->CellAt(1));
  ASSERT_TRUE(cell);
  // Each call makes a new sprite, so comparing references shows exactly which picture the cell
  // took.
  auto picture = [] { return engine::Sprite::Create(engine::Texture::Create(engine::Image(2, 2))); };

  auto late = picture();
  // Row 1's picture address ends in 1.png. A download for row 0 can come back after its cell has
  // gone to another row, and the address is how the cell tells.
  cell->UpdatePlayerIcon(late, "http://pictures.test/0.png");  // meant for another row
  EXPECT_NE(cell->_pIconImage->sprite, late);

  auto own = picture();
  cell->UpdatePlayerIcon(own, "http://pictures.test/1.png");
  EXPECT_EQ(cell->_pIconImage->sprite, own);
  // The flag marks the picture as downloaded, and so as the cell's own to destroy.
  EXPECT_TRUE(cell->_isUrlImg);
  cell->ClearTexture();
  EXPECT_FALSE(own->IsAlive()) << "a downloaded picture goes with the row";

  auto local = picture();
  cell->UpdatePlayerIcon(local, "");
  EXPECT_EQ(cell->_pIconImage->sprite, local);
  cell->Owner().SetActive(false);  // disabled: a game picture is never destroyed
  // ClearTexture destroyed the downloaded picture, but this one may be in use elsewhere in the
  // game and must outlive the cell.
  EXPECT_TRUE(local->IsAlive());
}

}  // namespace
}  // namespace Pelorin::Match3::Views
