// The sticker album's handlers over the real scripts and tables: the welcome gift
// that opens the album, sticking stickers in, a full page's prize, the sticker box a
// page gives, and stickers won in battles. Every refusal leaves the account as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <boost/json.hpp>

#include "build_paths.h"
#include "game_api.h"
#include "handler_scripts.h"
#include "server_test_support.h"
#include "store.h"

namespace zintaro::server {
namespace {

namespace json = boost::json;

// Codes the envelope carries for refusals; an accepted request carries 200.
constexpr std::int64_t kNoSuchReward = 4101, kNoSuchGoods = 4104, kClaimed = 4105, kNotOpen = 4150,
                       kPageNotFull = 4151;
constexpr std::int64_t kStickerBox = 20001;

// Drives GameApi directly, without a socket or a server process, as one player who is logged in
// before each test. Tests act through Post and read the account back through further requests, so
// they see what a client would see.
class StickerHandlers : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the store, scripts and content folder
  // exist before the API that uses them. The clock is a constant: no time passes during a test.
  StickerHandlers()
      : _scripts(zintaro::testing::ServerHandlersDir(), zintaro::testing::ServerTablesDir()),
        _api(_store, _scripts, _content.Path(), [] { return std::int64_t{1'767'225'600'000}; }) {
    _scripts.Seed(7);
    // Built by hand because there is no token yet; Post would send an empty one.
    HttpRequestIn request{
        .method = "POST", .target = "/UserService/login", .headers = {}, .body = R"({"deviceId":"album"})"};
    token = std::string(json::parse(_api.Handle(request).body).at("data").at("token").as_string());
  }

  // Every call takes the next Cmd-Seq, beginning with 1. Two equal requests are therefore two
  // commands, and a second claim reaches the handler instead of getting the first one's stored
  // answer.
  json::value Post(const std::string& path, const std::string& body = "{}") {
    HttpRequestIn request{.method = "POST", .target = path, .headers = {}, .body = body};
    request.headers.emplace_back("Authorization", "Bearer " + token);
    request.headers.emplace_back("Cmd-Seq", std::to_string(++_seq));
    return json::parse(_api.Handle(request).body);
  }
  static std::int64_t Code(const json::value& envelope) { return envelope.at("code").as_int64(); }
  // Gives a reference into the envelope, so the envelope must stay alive while the result is used.
  static const json::object& Data(const json::value& envelope) { return envelope.at("data").as_object(); }

  // Returns a copy, since the envelope it is taken from ends with this statement.
  json::object Album() { return Data(Post("/UserService/loginSync")).at("initInfo").as_object(); }
  /// Sticker `id` as the init info carries it: {count, status}, or {0, -1} when not held.
  std::pair<std::int64_t, std::int64_t> Sticker(std::int64_t id) {
    // Held in a local so that the array outlives the loop; each call is a fresh request and shows
    // the present state.
    const auto album = Album();
    for (const auto& s : album.at("stickers").as_array())
      if (s.at("id").as_int64() == id) return {s.at("count").as_int64(), s.at("status").as_int64()};
    // -1 is neither of the two states the tests meet, 0 for held and 1 for stuck in, so a missing
    // sticker cannot pass for a held one.
    return {0, -1};
  }
  std::int64_t Stick(std::int64_t id) {
    return Code(
        Post("/MatchMoreService/updateStickersStatus", R"({"stickersId":)" + std::to_string(id) + "}"));
  }
  // Returns the whole envelope, unlike Stick, because callers read the prize as well as the code.
  json::value Claim(int book, int page) {
    return Post("/MatchMoreService/receiveStickersReward",
                R"({"albumId":)" + std::to_string(book) + R"(,"albumPage":)" + std::to_string(page) + "}");
  }
  std::int64_t Coins() {
    return Data(Post("/UserService/getUserBasicInfo")).at("team").at("coin").as_int64();
  }

  zintaro::server::testing::TempDir _content;
  // Lives in memory, and each test gets its own fixture, so no test sees another's account.
  Store _store{":memory:"};
  HandlerScripts _scripts;
  GameApi _api;
  std::string token;
  int _seq = 0;
};

TEST_F(StickerHandlers, TheWelcomeGiftOpensTheAlbumOnceWithTheFirstPagesStickers) {
  EXPECT_FALSE(Album().at("stickerUnlock").as_bool());
  EXPECT_EQ(Code(Post("/MatchService/receiveReward", R"({"type":2})")), kNoSuchReward)
      << "only the album's kind";
  auto welcome = Post("/MatchService/receiveReward", R"({"type":23})");
  ASSERT_EQ(Code(welcome), 200);
  const auto& totals = Data(welcome).at("userProduct").at("userProductList").as_array();
  ASSERT_EQ(totals.size(), 3u);
  // One copy each with status 0: the gift puts the stickers in the player's hands but does not
  // stick them in.
  for (std::int64_t id : {1001, 1002, 1003})
    EXPECT_EQ(Sticker(id), std::make_pair(std::int64_t{1}, std::int64_t{0}));
  EXPECT_TRUE(Album().at("stickerUnlock").as_bool());
  EXPECT_EQ(Code(Post("/MatchService/receiveReward", R"({"type":23})")), kClaimed);
  EXPECT_EQ(Sticker(1001).first, 1) << "a second claim grants nothing";
}

TEST_F(StickerHandlers, APagesPrizeWaitsForEveryStickerStuckInAndComesOnce) {
  // With the album closed the refusal is "not open", though the page is not full either; that
  // check has to come first.
  EXPECT_EQ(Code(Claim(1, 1)), kNotOpen);
  Post("/MatchService/receiveReward", R"({"type":23})");
  // 1004 belongs to the second page and is not held, since the gift brings only 1001 to 1003. It
  // gets the same refusal as the unknown id 999999.
  const struct {
    std::int64_t id, code;
  } sticks[] = {{1004, kNoSuchGoods}, {999999, kNoSuchGoods}, {1001, 200}, {1002, 200}};
  for (const auto& s : sticks) EXPECT_EQ(Stick(s.id), s.code) << s.id;
  EXPECT_EQ(Sticker(1001).second, 1) << "stuck in";
  EXPECT_EQ(Sticker(1004).first, 0) << "a refused stick holds nothing new";
  // Read after the gift and the sticking, so the difference below is the page's prize alone.
  const auto coins = Coins();
  // 1001 and 1002 are stuck in, but 1003 is only held: holding a sticker does not fill its place.
  EXPECT_EQ(Code(Claim(1, 1)), kPageNotFull);
  EXPECT_EQ(Stick(1003), 200);
  auto prize = Claim(1, 1);
  ASSERT_EQ(Code(prize), 200);
  // The answer names the new total and not the gain: from 1000 coins it would say 1200.
  EXPECT_EQ(Data(prize).at("userProduct").at("coin").as_int64(), coins + 200);
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(Code(Claim(1, 1)), kClaimed);
  EXPECT_EQ(Coins(), coins + 200) << "once";
  // A claimed page is listed as text, here for book 1, page 1.
  EXPECT_EQ(Album().at("receiveStickers").as_array().at(0).as_string(), "1:1");
  // An unknown book, an unknown page, and a book given as text with no page at all: malformed
  // input gets an ordinary refusal code.
  for (const char* body :
       {R"({"albumId":9,"albumPage":1})", R"({"albumId":1,"albumPage":7})", R"({"albumId":"1"})"})
    EXPECT_EQ(Code(Post("/MatchMoreService/receiveStickersReward", body)), kNoSuchGoods) << body;
}

TEST_F(StickerHandlers, AStickerBoxOpensIntoStickersTheAlbumLacks) {
  Post("/MatchService/receiveReward", R"({"type":23})");
  // The second page's stickers, as battles would bring them, stuck in: its prize is a box.
  auto account = *_store.FindAccount(*_store.UidOfToken(token));
  auto doc = json::parse(account.doc).as_object();
  // Status 1 stands for stuck in, so the second page is full at once and no Stick calls are
  // needed.
  for (int id : {1004, 1005, 1006})
    doc["stickers"].as_array().push_back({{"id", id}, {"count", 1}, {"status", 1}});
  account.doc = json::serialize(doc);
  // Saved past the API, which works only if the next request reads the account from the store.
  _store.SaveAccount(account);

  auto prize = Claim(1, 2);
  ASSERT_EQ(Code(prize), 200);
  const auto& granted = Data(prize);
  EXPECT_TRUE(granted.at("hasBox").as_bool());
  const auto& box = granted.at("productList").at(0).as_object();
  EXPECT_EQ(box.at("id").as_int64(), kStickerBox);
  // A set folds equal ids into one, so the number drawn is checked on the list itself.
  std::set<std::int64_t> drawn;
  for (const auto& s : box.at("boxProductList").as_array()) drawn.insert(s.at("id").as_int64());
  ASSERT_EQ(box.at("boxProductList").as_array().size(), 2u);
  for (auto id : drawn) {
    // 1001 to 1006 are already in the album, so a lacking sticker has an id from 1007 on.
    EXPECT_GE(id, 1007) << "a sticker the album lacked";
    EXPECT_EQ(Sticker(id).second, 0) << "new, not stuck yet";
  }
}

TEST_F(StickerHandlers, AWonBattleBringsAStickerOnceTheAlbumIsOpen) {
  // The lambda returns nothing, as ASSERT_EQ requires; a failed settlement leaves only the lambda,
  // and the test goes on.
  auto battle = [this](bool win) {
    Post("/MatchService/applyMatch", R"({"cardId":101,"itemList":[201,202]})");
    auto start = Post("/MatchMoreService/getMatchBattleInitInfo", R"({"cardId":101,"itemList":[201,202]})");
    const std::string scores =
        win ? R"("myScore":900,"oppositeScore":100)" : R"("myScore":100,"oppositeScore":900)";
    // The room number comes from this call's own battle start, so each settlement belongs to its
    // own battle.
    ASSERT_EQ(Code(Post("/BattleService/getMatchSettleInfo",
                        "{" + scores + R"(,"concedeStatus":false,"roomNo":")" +
                            std::string(Data(start).at("roomNo").as_string()) + "\"}")),
              200);
  };
  battle(true);
  EXPECT_TRUE(Album().at("stickers").as_array().empty()) << "no album yet";
  Post("/MatchService/receiveReward", R"({"type":23})");
  battle(false);
  // The three stickers are the gift's.
  EXPECT_EQ(Album().at("stickers").as_array().size(), 3u) << "a lost battle brings none";
  battle(true);
  // The list grows from 3 to 4 entries, so the won sticker is a new one and not another copy of a
  // held one.
  EXPECT_EQ(Album().at("stickers").as_array().size(), 4u);
}

}  // namespace
}  // namespace zintaro::server
