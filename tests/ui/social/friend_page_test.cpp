// The friends page over its real layout: the rows rank by cups upwards with the
// player among them, the own row has no challenge button, a name shows as typed or
// as the default nickname, a challenge closes its button for five seconds, a row
// keeps only pictures meant for its record, and without a social sign-in the page
// offers the right sign-in button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "build_paths.h"
#include "core/lurvik_tools.h"
#include "core/match3_util.h"
#include "engine/app/application.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_state.h"
#include "engine/text/localization.h"
#include "engine/tween/motion_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_file/layout_loader.h"
#include "net/http_service.h"
#include "records/lua_datas/data_auto_register.h"
#include "ui/social/ui_friend_page_view.h"
#include "ui/view_canvas_test.h"

namespace Pelorin::Match3::Views {
namespace {

using engine::Ref;
using Services::HttpService;
using Members = std::vector<Ref<Datas::SFriendMember>>;

// Builds a record for a friend and for the player alike. The empty defaults matter: without a name
// the row falls back to the default nickname, and without an icon it has no picture to expect.
Ref<Datas::SFriendMember> Member(const std::string& uid, int cup, const std::string& name = "",
                                 const std::string& icon = "") {
  auto member = engine::MakeRef<Datas::SFriendMember>();
  member->uid = uid;
  member->cup = cup;
  member->nickName = name;
  member->icon = icon;
  return member;
}

// Reduces the rows to their uids in order, so one comparison checks both which rows are there and
// how they rank.
std::vector<std::string> Uids(const Members& rows) {
  std::vector<std::string> uids;
  for (const auto& row : rows) uids.push_back(row->uid);
  return uids;
}

// Ranked takes the friends as an optional: an empty list and a missing one are different inputs,
// yet both must still give the player's own row.
TEST(FriendRanking, RowsRankByCupsUpwardsWithThePlayerAmongThem) {
  struct Case {
    const char* what;
    std::optional<Members> friends;
    std::vector<std::string> expected;
  };
  // In the first case the server lists 500 before 120, and with the player's 300 the upward order
  // becomes 120, 300, 500, that is b, me, a. In the second all three hold 300: a and b stay in the
  // order given and the player comes after them.
  const std::vector<Case> cases = {
      {"500 and 120 around the player's 300", Members{Member("a", 500), Member("b", 120)}, {"b", "me", "a"}},
      {"equal cups keep the server's order", Members{Member("a", 300), Member("b", 300)}, {"a", "b", "me"}},
      {"no friend plays", Members{}, {"me"}},
      {"an unreadable answer", std::nullopt, {"me"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Uids(UIFriendPageView::Ranked(c.friends, Member("me", 300))), c.expected) << c.what;
}

// Each test logs a player in, builds the page from its layout and then reads the drawn rows
// through the scroller. Run moves time on, so timers and drawing happen only when a test asks for
// them.
class FriendPage : public testing::ViewCanvasTest {
 protected:
  // Goes through the layout that the home page requires, not a hand-made object, so the parts the
  // tests read are those the layout supplies.
  Ref<UIFriendPageView> Build() {
    auto object =
        engine::LayoutLoader::BuildSource("return require('layouts.home.FriendPagePresenter')",
                                          "FriendPagePresenter", zintaro::testing::ContentDir(), canvas);
    return object->GetComponent<UIFriendPageView>();
  }
  /// The page showing `rows`, drawn.
  Ref<UIFriendPageView> Showing(Members rows) {
    // Init comes first, then the list is put straight into _friends in place of an answer from the
    // server. UpdateFriendMember passes it on to the scroller, and the short Run gives the cells a
    // chance to be drawn before Row asks for them.
    auto page = Build();
    page->Init(true);
    page->_friends = std::move(rows);
    page->UpdateFriendMember();
    Run(0.1f);
    return page;
  }
  // The index counts from zero, from the fewest cups upwards when the list came from Ranked. The
  // tests assert the returned row before they use it, since a cell may be absent.
  static Ref<FriendItemView> Row(const Ref<UIFriendPageView>& page, int index) {
    return engine::RefCast<FriendItemView>(page->_pageScroller->CellAt(index));
  }
  // A null part counts as hidden, so a check can name a part without testing the reference first.
  static bool Shown(const Ref<engine::SceneObject>& part) { return part && part->ActiveSelf(); }
  static bool Shown(const Ref<engine::Button>& part) { return part && part->Owner().ActiveSelf(); }
};

TEST_F(FriendPage, TheOwnRowIsMarkedAndHasNoChallenge) {
  // The uid here is the same as that of the record ranked as the player's, which is how the row
  // can be told from the friends' rows.
  LogIn("{ uid = 'me', nickName = 'Me', team = { g_cup = 300, tid = 0 } }");
  // Markup tags, quotes and an emoji together: the label must neither interpret the tags nor lose
  // or change the other characters.
  const std::string typed = R"(<b>Bob</b> "B" 🐙)";
  auto page = Showing(UIFriendPageView::Ranked(Members{Member("bob", 500, typed), Member("cid", 120)},
                                               Member("me", 300, "Me")));
  ASSERT_EQ(page->_pageScroller->NumberOfCells(), 3);
  // With 120, 300 and 500 cups the rows are cid, me and bob.
  auto cid = Row(page, 0), me = Row(page, 1), bob = Row(page, 2);
  ASSERT_TRUE(cid && me && bob);
  EXPECT_EQ(cid->_uCup->Text(), "120");
  EXPECT_EQ(cid->_uName->Text(), Utilities::Match3Util::GetDefaultNickName("cid"))
      << "no name: the default one";
  EXPECT_EQ(bob->_uName->Text(), typed) << "a typed name is shown as typed";
  // The rank label is the row index plus one, so bob, at index 2 with the most cups, shows 3.
  EXPECT_EQ(bob->_uRank->Text(), "3");
  EXPECT_TRUE(Shown(me->_backGround));
  EXPECT_TRUE(Shown(me->_selfCupBg));
  EXPECT_FALSE(Shown(me->_btnChallenge));
  EXPECT_FALSE(Shown(bob->_backGround));
  EXPECT_TRUE(Shown(bob->_btnChallenge));
  EXPECT_FALSE(Shown(bob->_btnUnChallenge));
}

TEST_F(FriendPage, AChallengeClosesItsButtonForFiveSeconds) {
  LogIn("{ uid = 'me', team = { g_cup = 300 } }");
  auto page = Showing(UIFriendPageView::Ranked(Members{Member("bob", 500)}, Member("me", 300)));
  // Bob's 500 cups put him below the player's 300, at index 1.
  auto bob = Row(page, 1);
  ASSERT_TRUE(bob);
  bob->_btnChallenge->onClick.Invoke();
  EXPECT_TRUE(Shown(bob->_btnUnChallenge));
  // The two runs bracket the five seconds: at 4.5 s the waiting button must still be there, and at
  // 5.5 s the challenge button must be back.
  Run(4.5f);
  EXPECT_TRUE(Shown(bob->_btnUnChallenge)) << "still waiting for the answer";
  Run(1.0f);
  EXPECT_FALSE(Shown(bob->_btnUnChallenge));
  EXPECT_TRUE(Shown(bob->_btnChallenge));

  // A second challenge starts a new wait, which is still pending when the row is given to another
  // record. Were it not cancelled, it would later act on a row that by then shows cid.
  bob->_btnChallenge->onClick.Invoke();
  bob->ShowPlayerInfo(Member("cid", 600), 1);  // the list reused the row
  EXPECT_FALSE(Shown(bob->_btnUnChallenge));
  EXPECT_FALSE(bob->_lateRecoveryChallenge) << "the rebinding cancels the pending return";
}

TEST_F(FriendPage, ARowKeepsOnlyPicturesMeantForItsRecord) {
  LogIn("{ uid = 'me' }");
  // These rows do not pass through Ranked. They are already in upward order, 5 then 9, so bob is
  // row 0.
  auto page = Showing(Members{Member("bob", 5, "Bob", "avatar_3"), Member("me", 9)});
  auto row = Row(page, 0);
  ASSERT_TRUE(row);
  auto picture = [] { return engine::Sprite::Create(engine::Texture::Create(engine::Image(2, 2))); };
  // Taken after the first drawing, this is what the row shows for an icon that is a name and not a
  // web address.
  const auto kept = row->_uHead->sprite;

  auto late = picture();
  // The address travels with the picture and is compared with the icon of the record shown. Here
  // avatar_3 differs from it, so the row must destroy the sprite and leave its head picture alone.
  row->OnPictureArrived(late, "http://pictures.test/old.png");  // for the record shown before
  EXPECT_FALSE(late->IsAlive()) << "a picture for another record is destroyed";
  EXPECT_EQ(row->_uHead->sprite, kept) << "an avatar name is not downloaded: the default picture stays";

  // The icon is changed on the bound record itself without showing it again, so the test can
  // deliver the matching picture by hand.
  row->_memberData->icon = "http://pictures.test/bob.png";
  auto own = picture();
  row->OnPictureArrived(own, "http://pictures.test/bob.png");
  EXPECT_EQ(row->_uHead->sprite, own);
  // Once accepted, a downloaded sprite belongs to the row, which has to destroy it on rebinding or
  // it would stay alive with nothing showing it.
  row->ShowPlayerInfo(Member("cid", 1), 0);
  EXPECT_FALSE(own->IsAlive()) << "a downloaded picture goes when the row moves on";
}

// Reads the whole file through stream iterators. A file that cannot be opened gives an empty
// string and no exception.
std::string ContentText(const std::string& file) {
  std::ifstream in(std::filesystem::path(zintaro::testing::ContentDir()) / "text" / file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FriendPage, WithoutASignInTheRightSignInButtonShows) {
  auto texts = engine::Localization::Shared();
  // Other tests may have read the locales already; the table only adds its entries.
  if (!texts->IsReady()) ASSERT_TRUE(texts->LoadLocales(ContentText("locales.json")));
  // The sign-in texts must be loaded before the page is built, because the coin label is read
  // below.
  ASSERT_TRUE(texts->LoadTable(ContentText("social.json")));
  // An empty opUid stands for a player without a social sign-in and must bring up the button with
  // the coin reward. A filled one must bring up the button without coins, and never both.
  for (const bool bound : {false, true}) {
    LogIn(bound ? "{ uid = 'me', opUid = 'fb-1' }" : "{ uid = 'me', opUid = '' }");
    auto page = Build();
    page->Init(true);
    EXPECT_EQ(Shown(page->_btnFacebook), !bound) << bound;
    EXPECT_EQ(Shown(page->_btnNoCoinsFacebook), bound) << bound;
    if (!bound) EXPECT_NE(page->_facebookCoin->Text().find("200"), std::string::npos);
    (bound ? page->_btnNoCoinsFacebook : page->_btnFacebook)->onClick.Invoke();
    // The click starts a sign-in, but no answer is delivered, so the friend list has to stay as it
    // was.
    EXPECT_TRUE(page->_friends.empty()) << "a sign-in that nobody answers changes nothing";
    page->Close();
    // The close takes effect while the frames run. The reference was never reset, yet it tests
    // false afterwards, because it reports whether its object is still alive.
    Run(0.1f);
    EXPECT_FALSE(page) << "the page is destroyed by its close";
  }
}

}  // namespace
}  // namespace Pelorin::Match3::Views
