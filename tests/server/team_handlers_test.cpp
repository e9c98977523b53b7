// The team handlers over the real pipeline: a team founded by one player is found,
// joined and read by another with its name as typed; closed, full-cup and locked
// joins, edits by a non-founder and unreadable settings are refused and change
// nothing; card help reaches the asker once per helper and at most five times, the
// open requests wait for whoever enters the team chat later, and the asker's collect
// grants the cards that wait once: a collect with nothing waiting is refused and moves
// nothing, and cards not collected when a request ends wait for the next collect.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "players_fixture.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// Codes for refused team requests; an accepted one gives 200.
constexpr std::int64_t kNoSuchTeam = 4303, kClosed = 4304, kTooFewCups = 4306, kNotFounder = 4308,
                       kBadTeam = 4309, kInATeam = 4302, kAlreadyHelped = 4312, kNoRequest = 4311,
                       kNotInATeam = 4307, kNothingToCollect = 4314;

// Lets several players act on one server state. Its helpers take the player last, so a call reads
// as path, body, who; they hide the base's functions of the same names and therefore call them
// with the class name.
class TeamHandlers : public testing::PlayersTest {
 protected:
  // Each reading moves the clock forward by one, so no two readings are equal and events keep a
  // definite order in time.
  TeamHandlers() : PlayersTest(zintaro::testing::ServerTablesDir(), [this] { return ++_now; }) {}

  std::pair<std::int64_t, json::value> Post(const std::string& path, const std::string& body,
                                            const Player& who) {
    return PlayersTest::Post(who, path, body);
  }
  std::int64_t Code(const std::string& path, const std::string& body, const Player& who) {
    return PlayersTest::Code(who, path, body);
  }
  /// A player past the teams' unlock, with `coins`.
  Player Login(const std::string& device, std::int64_t cups = 700, std::int64_t coins = 1000) {
    return PlayersTest::Login(device, cups, coins);
  }
  // Serialising adds the quotes and escapes what is inside, so a name such as Owls "Q" can be
  // joined into a JSON body without breaking it.
  static std::string Quoted(const std::string& text) { return json::serialize(json::value(text)); }
  /// Founds a team: its id.
  std::int64_t Found(const Player& founder, const std::string& name, int open = 1, int check = 0) {
    // By default the team is open to everybody: open 1 and a check of 0 cups.
    auto [code, data] = Post("/TeamService/creatTeamV2",
                             R"({"name":)" + Quoted(name) + R"(,"icon":"flag3","info":null,"open":)" +
                                 std::to_string(open) + R"(,"check":)" + std::to_string(check) + "}",
                             founder);
    // ASSERT cannot be used in a function that returns a value, so a failure is noted here and 0
    // is returned as the id.
    EXPECT_EQ(code, 200) << data;
    return code == 200 ? data.at("data").at("tid").as_int64() : 0;
  }
  // Body for requests that name a team: 12 gives {"tid":12}.
  std::string Tid(std::int64_t tid) { return R"({"tid":)" + std::to_string(tid) + "}"; }
  // Reads the stored account and not an answer, so it shows what was really granted. A card listed
  // without a count is one copy, and a card not listed is 0.
  std::int64_t CardCount(const Player& player, std::int64_t id) {
    const auto doc = Doc(player);
    for (const auto& card : doc.at("cards").as_array())
      if (card.at("id").as_int64() == id)
        return card.as_object().contains("count") ? card.at("count").as_int64() : 1;
    return 0;
  }

  std::int64_t _now = 1'700'000'000'000;
};

TEST_F(TeamHandlers, AFoundedTeamIsFoundJoinedAndReadByOthersAsTyped) {
  auto ann = Login("ann");
  auto bob = Login("bob");
  // Markup, quotes and a character outside the basic plane: each would show a name that was
  // stripped, badly escaped or cut on its way through the store.
  const std::string typed = R"(<color=red>Owls</color> "Q" 🦉)";
  const auto tid = Found(ann, typed);
  EXPECT_EQ(Doc(ann).at("coin").as_int64(), 800) << "founding costs 200 coins";

  // "owls" finds "Owls" inside the markup, so the search ignores case and matches part of a name.
  auto [listCode, list] = Post("/TeamService/getTeamListV2", R"({"search":"owls"})", bob);
  ASSERT_EQ(listCode, 200);
  ASSERT_EQ(list.at("team").as_array().size(), 1u);
  EXPECT_EQ(list.at("team").at(0).at("t_name").as_string(), typed);
  // The team list gives the id as text, while the member list below gives a number; both forms are
  // pinned down here.
  EXPECT_EQ(list.at("team").at(0).at("tid").as_string(), std::to_string(tid)) << "text in the profile";
  EXPECT_EQ(
      Post("/TeamService/getTeamListV2", R"({"search":"eagles"})", bob).second.at("team").as_array().size(),
      0u);

  EXPECT_EQ(Code("/TeamService/joinTeamV2", Tid(tid), bob), 200);
  auto [itemsCode, items] = Post("/TeamService/getTeamItemsV2", Tid(tid), bob);
  ASSERT_EQ(itemsCode, 200);
  EXPECT_EQ(items.at("tid").as_int64(), tid) << "a number in the member list";
  ASSERT_EQ(items.at("item").as_array().size(), 2u);
  EXPECT_EQ(items.at("item").at(0).at("uid").as_string(), ann.uid) << "the founder first";
  EXPECT_EQ(items.at("item").at(0).at("role").as_string(), "leader");
  // The member count is asked for separately and must agree with the two entries just read.
  EXPECT_EQ(Post("/TeamService/getTeamInfo", Tid(tid), bob).second.at("item_count").as_int64(), 2);

  // An empty player is passed, as a login needs no token.
  auto [loginCode, login] = Post("/UserService/login", R"({"deviceId":"bob"})", {});
  ASSERT_EQ(loginCode, 200);
  EXPECT_EQ(login.at("team").at("tid").as_int64(), tid) << "the next login names the team";
  EXPECT_EQ(login.at("teamName").as_string(), typed);
  bob.token = std::string(login.at("token").as_string());  // the new login's token replaces the old

  // Uses the token taken over above; the earlier one stopped working with the new login.
  EXPECT_EQ(Code("/TeamService/leaveTeamV2", "{}", bob), 200);
  // Asked by ann, who stays: the count falls from 2 to 1 for the others too.
  EXPECT_EQ(Post("/TeamService/getTeamInfo", Tid(tid), ann).second.at("item_count").as_int64(), 1);
  // 0 in the account means no team.
  EXPECT_EQ(Doc(bob).at("tid").as_int64(), 0);
}

TEST_F(TeamHandlers, RefusedJoinsEditsAndSettingsChangeNothing) {
  auto ann = Login("ann");
  auto bob = Login("bob", 100);  // fewer cups than the team asks once it is open
  // 50 coins do not reach the 200 that founding costs, while 700 cups are enough for the founding
  // to fail on coins alone.
  auto cat = Login("cat", 700, 50);
  const auto closed = Found(ann, "Closed", 0);
  // ann could pay for a second team, so being in a team is the only ground for this refusal.
  EXPECT_EQ(Code("/TeamService/creatTeamV2", R"({"name":"Again"})", ann), kInATeam);
  EXPECT_EQ(Code("/TeamService/creatTeamV2", R"({"name":"Poor"})", cat), 4310) << "too few coins";
  EXPECT_EQ(Code("/TeamService/joinTeamV2", Tid(closed), cat), kClosed);
  EXPECT_EQ(Code("/TeamService/joinTeamV2", Tid(999), cat), kNoSuchTeam);
  // An id of the wrong type is treated like an unknown team.
  EXPECT_EQ(Code("/TeamService/joinTeamV2", R"({"tid":"x"})", cat), kNoSuchTeam);
  // An empty name, a name that is a number, and icons given as a path and as a web address. The
  // last two have a good name, so only the icon can be the reason.
  for (const char* bad : {R"({"name":""})", R"({"name":42})", R"({"name":"A","icon":"../x"})",
                          R"({"name":"A","icon":"http://elsewhere.test/a.png"})"})
    EXPECT_EQ(Code("/TeamService/updateTeamV2", bad, ann), kBadTeam) << bad;
  // cat is in no team at all, and is refused as not being the founder.
  EXPECT_EQ(Code("/TeamService/updateTeamV2", R"({"name":"Mine now"})", cat), kNotFounder);

  // Name, openness and cups change in one edit; the id stays, so joins below still use it.
  EXPECT_EQ(Code("/TeamService/updateTeamV2", R"({"name":"Open","open":1,"check":800})", ann), 200);
  // 700 cups are fewer than 800. The refusal is no longer "closed", which shows that the edit took
  // effect.
  EXPECT_EQ(Code("/TeamService/joinTeamV2", Tid(closed), cat), kTooFewCups) << "the team asks 800 cups";
  EXPECT_EQ(Code("/TeamService/joinTeamV2", Tid(closed), bob), kTooFewCups);
  // Only the accepted edit may show: the new name, and still the founder as the one member.
  auto info = Post("/TeamService/getTeamInfo", Tid(closed), cat).second;
  EXPECT_EQ(info.at("t_name").as_string(), "Open");
  EXPECT_EQ(info.at("item_count").as_int64(), 1);
  // The refused founding took nothing from cat's 50 coins.
  EXPECT_EQ(Doc(cat).at("coin").as_int64(), 50);
}

TEST_F(TeamHandlers, EachTeamMateHelpsARequestOnceAndTheAskerCollectsAtMostFive) {
  auto ann = Login("ann");
  const auto tid = Found(ann, "Helpers");
  std::vector<Player> mates;
  // Six mates, one more than a request takes, so the last one meets a full request.
  for (int i = 0; i < 6; ++i) {
    mates.push_back(Login("mate" + std::to_string(i)));
    ASSERT_EQ(Code("/TeamService/joinTeamV2", Tid(tid), mates.back()), 200);
  }
  auto offer = Post("/TeamService/getTeamHelpCard", "{}", ann).second.at("cardList").as_array();
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(offer.at(0).at("id").as_int64(), 101) << "the owned hero first";
  // Taken before anything is asked, so every later count is measured against it.
  const auto before = CardCount(ann, 101);

  const std::string toAnn = R"({"toId":)" + Quoted(ann.uid) + "}";
  EXPECT_EQ(Code("/TeamService/helpV2", toAnn, mates[0]), kNoRequest) << "nothing asked yet";
  EXPECT_TRUE(Post("/TeamService/getTeamChatInfoV2", "{}", mates[0]).second.at("Caches").as_array().empty());
  EXPECT_EQ(Code("/TeamService/sendHelpV2", R"({"cardId":7})", ann), 4313) << "not a card";
  ASSERT_EQ(Code("/TeamService/sendHelpV2", R"({"cardId":101})", ann), 200);
  // The asker gets the same code as for no request, so one cannot fill one's own.
  EXPECT_EQ(Code("/TeamService/helpV2", toAnn, ann), kNoRequest) << "not one's own request";
  EXPECT_EQ(Code("/TeamService/helpV2", toAnn, mates[0]), 200);
  // A second help by the same mate has its own code, while the request is still open with one help
  // of five.
  EXPECT_EQ(Code("/TeamService/helpV2", toAnn, mates[0]), kAlreadyHelped);
  // Mates 1 to 4 join mate 0, which makes five helps.
  for (int i = 1; i < 5; ++i) EXPECT_EQ(Code("/TeamService/helpV2", toAnn, mates[i]), 200);
  // mates[5] has not helped yet, so the refusal can only come from the request being full.
  EXPECT_EQ(Code("/TeamService/helpV2", toAnn, mates[5]), kNoRequest) << "five helps fill a request";
  EXPECT_EQ(Doc(mates[0]).at("coin").as_int64(), 1000) << "a help moves no coins the client could not show";

  // The chat entered later still shows the request, with who has answered it.
  auto [code, chat] = Post("/TeamService/getTeamChatInfoV2", "{}", mates[5]);
  ASSERT_EQ(code, 200) << chat;
  // A reference into chat, which stays in scope for all the checks that use it.
  const auto& lines = chat.at("Caches").as_array();
  ASSERT_EQ(lines.size(), 1u);
  const auto& help = lines.at(0).at("data");
  EXPECT_EQ(lines.at(0).at("type").as_int64(), 10);
  EXPECT_EQ(help.at("uid").as_string(), ann.uid);
  EXPECT_EQ(help.at("cardId").as_int64(), 101);
  // Helpers are listed by uid, with mates[0], who helped first, at the front.
  ASSERT_EQ(help.at("users").as_array().size(), 5u);
  EXPECT_EQ(help.at("users").at(0).as_string(), mates[0].uid);
  EXPECT_TRUE(help.at("receiveState").as_bool()) << "five helps fill it";
  EXPECT_EQ(Code("/TeamService/getTeamChatInfoV2", "{}", Login("loner")), 4307) << "in no team";

  auto items = Post("/TeamService/getTeamItemsV2", Tid(tid), ann).second;
  // The founder is the first entry, so this is ann's own row.
  EXPECT_EQ(items.at("item").at(0).at("help").as_int64(), 5);
  EXPECT_EQ(CardCount(ann, 101), before) << "reading the team grants nothing";
  // The five cards wait apart from the account's cards until the asker collects them.
  EXPECT_EQ(Post("/TeamService/getTeamChatInfoV2", "{}", ann).second.at("waiting").as_int64(), 5);
  auto [collectCode, grant] = Post("/TeamService/receiveHelpV2", "{}", ann);
  ASSERT_EQ(collectCode, 200) << grant;
  EXPECT_EQ(CardCount(ann, 101), before + 5);
  // productList says how many came, and userProductList below says how many are held now: with 1
  // before, they read 5 and 6.
  EXPECT_EQ(grant.at("productList").at(0).at("count").as_int64(), 5) << grant;
  EXPECT_EQ(grant.at("userProduct").at("userProductList").at(0).at("count").as_int64(), before + 5)
      << "the answer names the new total the client shows";
  // -1 tells the client that the coin total is not part of this answer; 0 would read as an empty
  // purse.
  EXPECT_EQ(grant.at("userProduct").at("coin").as_int64(), -1) << "no coins came";
  // The collect emptied what was waiting, so a repeat under a new command finds nothing and the
  // count stays the same.
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", ann), kNothingToCollect);
  EXPECT_EQ(CardCount(ann, 101), before + 5) << "collected once";
  EXPECT_EQ(Post("/TeamService/getTeamChatInfoV2", "{}", ann).second.at("waiting").as_int64(), 0);
}

TEST_F(TeamHandlers, CardsNotCollectedWhenARequestEndsWaitForTheNextCollect) {
  auto ann = Login("ann");
  auto bob = Login("bob");
  auto cat = Login("cat");
  const auto tid = Found(ann, "Keepers");
  ASSERT_EQ(Code("/TeamService/joinTeamV2", Tid(tid), bob), 200);
  ASSERT_EQ(Code("/TeamService/joinTeamV2", Tid(tid), cat), 200);
  const std::string toAnn = R"({"toId":)" + Quoted(ann.uid) + "}";
  // Two cards are followed, since the requests below switch between 101 and 102.
  const auto held = CardCount(ann, 101), held2 = CardCount(ann, 102);
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", ann), kNothingToCollect) << "nothing asked";
  // A player without a team is told so, and not that nothing waits.
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", Login("loner")), kNotInATeam);

  // One help, collected; a second help on the same request is collected alone.
  ASSERT_EQ(Code("/TeamService/sendHelpV2", R"({"cardId":101})", ann), 200);
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", ann), kNothingToCollect) << "no help yet";
  ASSERT_EQ(Code("/TeamService/helpV2", toAnn, bob), 200);
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", ann), 200);
  ASSERT_EQ(Code("/TeamService/helpV2", toAnn, cat), 200);
  // 1 and not 2: the first help was already handed over, and collecting does not close the request
  // to further helpers.
  EXPECT_EQ(
      Post("/TeamService/receiveHelpV2", "{}", ann).second.at("productList").at(0).at("count").as_int64(), 1);
  EXPECT_EQ(CardCount(ann, 101), held + 2);

  // A newer request keeps what the old one got; leaving the team keeps it too.
  ASSERT_EQ(Code("/TeamService/sendHelpV2", R"({"cardId":102})", ann), 200);
  // bob helped the earlier request too. The limit of one help counts per request, so a new one
  // lets him help again.
  ASSERT_EQ(Code("/TeamService/helpV2", toAnn, bob), 200);
  // Replaces the request for 102 while its one card is still uncollected; that card must survive.
  ASSERT_EQ(Code("/TeamService/sendHelpV2", R"({"cardId":101})", ann), 200);
  ASSERT_EQ(Code("/TeamService/helpV2", toAnn, bob), 200);
  ASSERT_EQ(Code("/TeamService/helpV2", toAnn, cat), 200);
  // One card of 102 from the replaced request and two of 101 from the new one make 3.
  EXPECT_EQ(Post("/TeamService/getTeamChatInfoV2", "{}", ann).second.at("waiting").as_int64(), 3);
  EXPECT_EQ(CardCount(ann, 101), held + 2) << "a new request grants nothing";
  EXPECT_EQ(CardCount(ann, 102), held2);
  auto grant = Post("/TeamService/receiveHelpV2", "{}", ann).second;
  // Cards of both requests come in a single collect, with one entry for each kind of card.
  ASSERT_EQ(grant.at("productList").as_array().size(), 2u) << grant;
  // Two collected earlier and two now make four.
  EXPECT_EQ(CardCount(ann, 101), held + 4);
  EXPECT_EQ(CardCount(ann, 102), held2 + 1);

  // bob has not asked for anything yet, so this refusal sets the state from which his request
  // starts.
  ASSERT_EQ(Code("/TeamService/helpV2", R"({"toId":)" + Quoted(bob.uid) + "}", cat), kNoRequest);
  ASSERT_EQ(Code("/TeamService/sendHelpV2", R"({"cardId":103})", bob), 200);
  ASSERT_EQ(Code("/TeamService/helpV2", R"({"toId":)" + Quoted(bob.uid) + "}", cat), 200);
  // Read after cat's help and before the leave, so a grant by either the leave or the new join
  // would show.
  const auto bobHeld = CardCount(bob, 103);
  ASSERT_EQ(Code("/TeamService/leaveTeamV2", "{}", bob), 200);
  EXPECT_EQ(CardCount(bob, 103), bobHeld) << "leaving grants nothing";
  // He joins the same team again, since a collect is refused to a player in no team.
  ASSERT_EQ(Code("/TeamService/joinTeamV2", Tid(tid), bob), 200);
  // ann has not helped bob before, so only the missing request can be the reason.
  EXPECT_EQ(Code("/TeamService/helpV2", R"({"toId":)" + Quoted(bob.uid) + "}", ann), kNoRequest)
      << "the request ended with the leave";
  // The request is gone, but the card cat gave still waits and is granted exactly once.
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", bob), 200);
  EXPECT_EQ(CardCount(bob, 103), bobHeld + 1);
  EXPECT_EQ(Code("/TeamService/receiveHelpV2", "{}", bob), kNothingToCollect);
}

}  // namespace
}  // namespace zintaro::server
