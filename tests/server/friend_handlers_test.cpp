// The friend and invitation handlers over the real pipeline: the friend list names
// the players among the ids it is given as they stored themselves; an invite code is
// entered once, its two prizes follow in turn, and the inviter is rewarded once for
// each player who joined; bad requests change nothing.
#include "handlers_fixture.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;
using FriendHandlersTest = testing::HandlersTest;

// Gives the ids as JSON text, ready to be put into a request body without further quoting.
std::string IdList(std::initializer_list<std::string> ids) {
  json::array list;
  for (const auto& id : ids) list.emplace_back(id);
  return json::serialize(list);
}

TEST_F(FriendHandlersTest, TheFriendListNamesThePlayersAmongTheIdsAsTheyAre) {
  auto [ann, annUid] = Login("ann");
  auto [bob, bobUid] = Login("bob");
  auto [cid, cidUid] = Login("cid");
  // Markup, quotes and an emoji in one name show that it is stored and answered as typed.
  const std::string typed = R"(<color=red>Bob</color> "B" 🐙)";
  ASSERT_EQ(Post("/TeamService/updateNickNameV2", R"({"nickName":)" + Quoted(typed) + "}", bob).first, 200);

  // The ids come out of order, with the caller and an unknown one among them, so the answer has to
  // filter and sort by itself: bob before cid, although cid was asked for first.
  auto [code, list] = Post("/FriendService/getFacebookFriendList",
                           R"({"uids":)" + IdList({cidUid, "nobody", annUid, bobUid}) + "}", ann);
  ASSERT_EQ(code, 200);
  const auto& rows = list.as_array();
  ASSERT_EQ(rows.size(), 2u) << "the caller and unknown ids are left out";
  EXPECT_EQ(rows[0].at("uid").as_string(), bobUid) << "oldest account first";
  EXPECT_EQ(rows[0].at("nickName").as_string(), typed);
  EXPECT_EQ(rows[0].at("opUid").as_string(), bobUid);
  EXPECT_EQ(rows[0].at("teamId").as_string(), "0");
  EXPECT_EQ(rows[0].at("cup").as_int64(), 0);
  EXPECT_EQ(rows[1].at("uid").as_string(), cidUid);

  // An empty list is a valid question with an empty answer, unlike the malformed lists that get
  // 4301.
  auto [emptyCode, none] = Post("/FriendService/getFacebookFriendList", R"({"uids":[]})", ann);
  ASSERT_EQ(emptyCode, 200);
  EXPECT_TRUE(none.as_array().empty());
}

TEST_F(FriendHandlersTest, IdListsThatAreNotListsOfTextsAreRefused) {
  auto [ann, annUid] = Login("ann");
  std::string tooMany = "[";
  // The loop runs from 0 to 1000 inclusive and so makes 1001 ids; the first goes without a comma.
  // The entries are well-formed texts, so it is the length that gets this list refused.
  for (int i = 0; i <= 1000; ++i) tooMany += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  tooMany += "]";
  for (const std::string& uids : {std::string("null"), std::string("\"x\""), std::string("[1,2]"),
                                  std::string(R"({"a":"b"})"), tooMany}) {
    // Both requests that take id lists must refuse the same shapes with the same code.
    EXPECT_EQ(Post("/FriendService/getFacebookFriendList", R"({"uids":)" + uids + "}", ann).first, 4301)
        << uids.substr(0, 20);
    EXPECT_EQ(Post("/InviteFriend/getFriendRank", R"({"outIds":)" + uids + "}", ann).first, 4301)
        << uids.substr(0, 20);
  }
}

TEST_F(FriendHandlersTest, AnInviteCodeIsEnteredOnceAndItsPrizesFollowInTurn) {
  auto [ann, annUid] = Login("ann");
  auto [bob, bobUid] = Login("bob");
  auto [record, own] = Post("/InviteFriend/getUserInvite", "{}", ann);
  ASSERT_EQ(record, 200);
  // The code is copied out as a string because it is joined into several request bodies below.
  const std::string code(own.at("inviteCode").as_string());
  EXPECT_EQ(own.at("claimLevel").as_int64(), 0);
  EXPECT_EQ(Post("/UserService/loginSync", "{}", ann).second.at("invite"), own)
      << "the login delivers the same record";

  // The order of these calls matters: they run while bob has entered no code and ann has no
  // invitee, and the later steps turn the same requests into successes.
  EXPECT_EQ(Post("/InviteFriend/fillInviteReward", "{}", bob).first, 4314) << "no code entered yet";
  EXPECT_EQ(Post("/InviteFriend/fillInvite", R"({"inviterCode":"NOPE"})", bob).first, 4311);
  EXPECT_EQ(Post("/InviteFriend/fillInvite", R"({"inviterCode":null})", bob).first, 4311);
  // A player's own code exists but cannot be used by its owner, so it gets 4312 and not the 4311
  // of an unknown code.
  EXPECT_EQ(Post("/InviteFriend/fillInvite", R"({"inviterCode":)" + Quoted(code) + "}", ann).first, 4312);
  EXPECT_EQ(Post("/InviteFriend/receiveInviterReward", "{}", ann).first, 4315) << "nobody joined yet";

  auto [filled, first] =
      Post("/InviteFriend/fillInvite", R"({"inviterCode":)" + Quoted("  " + code + " ") + "}", bob);
  ASSERT_EQ(filled, 200) << "spaces around a typed code do not matter";
  EXPECT_EQ(first.at("productModel").at("productList").as_array().size(), 2u);
  // The code is the same valid one, so 4313 comes from bob having entered one already.
  EXPECT_EQ(Post("/InviteFriend/fillInvite", R"({"inviterCode":)" + Quoted(code) + "}", bob).first, 4313);

  auto [second, prize] = Post("/InviteFriend/fillInviteReward", "{}", bob);
  ASSERT_EQ(second, 200);
  EXPECT_GT(prize.at("userProduct").at("coin").as_int64(), 0) << "the second step pays coins";
  EXPECT_EQ(Post("/InviteFriend/fillInviteReward", "{}", bob).first, 4314) << "once only";
  // The level was 0 in the fresh record read for ann; it stands at 2 for bob once both prizes are
  // taken.
  EXPECT_EQ(Post("/InviteFriend/getUserInvite", "{}", bob).second.at("claimLevel").as_int64(), 2);

  auto [joined, friends] = Post("/InviteFriend/getUserFriends", "{}", ann);
  ASSERT_EQ(joined, 200);
  ASSERT_EQ(friends.at("friends").as_array().size(), 1u);
  EXPECT_EQ(friends.at("friends").as_array()[0].at("uid").as_string(), bobUid);
  // Ann's record is read again because the count was changed by bob's request, not by one of her
  // own.
  EXPECT_EQ(Post("/InviteFriend/getUserInvite", "{}", ann).second.at("inviteCount").as_int64(), 1);

  auto [claimed, reward] = Post("/InviteFriend/receiveInviterReward", "{}", ann);
  ASSERT_EQ(claimed, 200);
  EXPECT_EQ(reward.at("productModels").as_array().size(), 1u);
  // One reward is now claimed against one invitee, which leaves nothing for the next claim.
  EXPECT_EQ(reward.at("userInvite").at("rewards").as_int64(), 1);
  EXPECT_EQ(Post("/InviteFriend/receiveInviterReward", "{}", ann).first, 4315) << "each invitee pays once";
}

TEST_F(FriendHandlersTest, TheFriendRankListsThePlayersAmongTheIds) {
  auto [ann, annUid] = Login("ann");
  auto [bob, bobUid] = Login("bob");
  // Ann asks for herself too, and the single row shows that the caller is left out here as in the
  // friend list.
  auto [code, rank] =
      Post("/InviteFriend/getFriendRank", R"({"outIds":)" + IdList({bobUid, annUid}) + "}", ann);
  ASSERT_EQ(code, 200);
  ASSERT_EQ(rank.as_array().size(), 1u);
  EXPECT_EQ(rank.as_array()[0].at("outId").as_string(), bobUid);
  // Bob has set no name, so the one shown is built from his uid.
  EXPECT_EQ(rank.as_array()[0].at("nickname").as_string(), "Player" + bobUid);
}

}  // namespace
}  // namespace zintaro::server
