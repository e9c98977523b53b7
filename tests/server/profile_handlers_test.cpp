// The profile and leaderboard handlers over the real pipeline: a name a player
// stores is what the others read on the card and the board, as typed; a bad name,
// a picture name that is a path or an address, and an unknown player are refused.
#include "handlers_fixture.h"

namespace zintaro::server {
namespace {

using ProfileHandlersTest = testing::HandlersTest;

// The two players log in with different languages, which the regional board at the end needs to
// tell them apart.
TEST_F(ProfileHandlersTest, AStoredNameIsWhatOthersReadAsTyped) {
  auto [ann, annUid] = Login("ann", "en");
  auto [bob, bobUid] = Login("bob", "zh-CN");
  // Holds markup, double quotes and a character outside the basic plane, so escaping, stripping or
  // cutting the name on the way would show.
  const std::string typed = R"(<b>Ann</b> "Q" 🐙)";
  EXPECT_EQ(Post("/TeamService/updateNickNameV2", R"({"nickName":)" + Quoted(typed) + "}", ann).first, 200);

  // Bob asks for the card, so the name has to come from what the server stored for Ann.
  auto [cardCode, card] = Post("/UserService/getUserGeneralInfo", R"({"matchUid":")" + annUid + R"("})", bob);
  ASSERT_EQ(cardCode, 200);
  EXPECT_EQ(card.at("nickName").as_string(), typed);
  EXPECT_EQ(card.at("uid").as_string(), annUid);

  // A null language asks for the board of all players, so both appear on it.
  auto [boardCode, board] = Post("/MatchService/getUserRankV2", R"({"type":"player","language":null})", bob);
  ASSERT_EQ(boardCode, 200);
  const auto& rows = board.at("rankList").as_array();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("nick_name").as_string(), typed);
  // With a language given only its players stay: Ann logged in with "en" and drops out, which
  // leaves Bob.
  auto [regionCode, region] =
      Post("/MatchService/getUserRankV2", R"({"type":"player","language":"zh-CN"})", bob);
  ASSERT_EQ(regionCode, 200);
  ASSERT_EQ(region.at("rankList").as_array().size(), 1u) << "the regional board keeps the language's players";
  EXPECT_EQ(region.at("rankList").as_array()[0].at("uid").as_string(), bobUid);
}

TEST_F(ProfileHandlersTest, BadNamesPicturesAndPlayersAreRefusedAndChangeNothing) {
  auto [ann, annUid] = Login("ann", "en");
  // These are raw JSON values, quotes included, so a number and a null can be sent as well as an
  // empty name and one of spaces alone.
  for (const char* name : {R"("")", R"("   ")", "42", "null"})
    EXPECT_EQ(Post("/TeamService/updateNickNameV2", std::string(R"({"nickName":)") + name + "}", ann).first,
              4201)
        << name;
  // A path that climbs out of its folder, a web address and a name with a space share the refusal
  // code of the bad names.
  for (const char* picture : {"../../etc/passwd", "http://elsewhere.test/a.png", "a b"})
    EXPECT_EQ(Post("/UserService/modifyAvatar", R"({"avatar":)" + Quoted(picture) + "}", ann).first, 4201)
        << picture;
  EXPECT_EQ(Post("/UserService/getUserGeneralInfo", R"({"matchUid":"999999"})", ann).first, 4202);

  // Without a matchUid the card is the asking player's own. It still shows the default name,
  // "Player" and the uid, and an empty picture.
  auto [code, card] = Post("/UserService/getUserGeneralInfo", "{}", ann);
  ASSERT_EQ(code, 200);
  EXPECT_EQ(card.at("nickName").as_string(), "Player" + annUid) << "the refused names left the name alone";
  EXPECT_EQ(card.at("icon").as_string(), "");
  // A plain picture name is accepted, and the frame sent with it comes back on the card as
  // countryCode.
  EXPECT_EQ(Post("/UserService/modifyAvatar", R"({"avatar":"DefaultOtherIcon","frame":"FR"})", ann).first,
            200);
  auto [after, changed] = Post("/UserService/getUserGeneralInfo", "{}", ann);
  ASSERT_EQ(after, 200);
  EXPECT_EQ(changed.at("icon").as_string(), "DefaultOtherIcon");
  EXPECT_EQ(changed.at("countryCode").as_string(), "FR");
}

}  // namespace
}  // namespace zintaro::server
