// The chat rooms: who may open a link, the heartbeat answer, team rooms, friend
// messages to one player, and frames under another player's uid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chat_rooms.h"

namespace zintaro::server {
namespace {

// Two callbacks stand in for everything around the rooms: what they send is kept in sent under its
// link, and their questions about a player's team are answered from teams. GoogleTest builds a new
// fixture for every test, so tickets, links and recorded messages do not carry over.
class ChatRoomsTest : public ::testing::Test {
 protected:
  // Both callbacks use maps declared below, which are built after rooms and destroyed before it.
  // They may therefore run only while a test is running, not from the constructor or destructor of
  // rooms.
  ChatRooms rooms{
      {.send = [this](std::uint64_t link, std::string message) { sent[link].push_back(message); }},
      [this](const std::string& uid) { return teams.contains(uid) ? teams[uid] : "0"; },
      7};
  // Reading the entry of a link that got nothing creates an empty list, so a test can check for
  // silence without looking for the key first.
  std::map<std::uint64_t, std::vector<std::string>> sent;
  std::map<std::string, std::string> teams{{"100", "41"}, {"200", "41"}, {"300", "52"}};

  /// Opens link `link` for `uid` in team `tid` with a ticket of its own.
  bool OpenAs(std::uint64_t link, const std::string& uid, const std::string& tid) {
    // A new ticket puts the uid's earlier one out of use, so one made before this call no longer
    // opens a link for that player.
    const std::string ticket = rooms.IssueTicket(uid);
    return rooms.Open(link, "/chat/" + ticket + "?gid=15&tid=" + tid + "&uid=" + uid);
  }
};

TEST_F(ChatRoomsTest, ALinkOpensOnlyWithItsOwnUidsCurrentTicket) {
  // This one ticket is tried in several addresses that each break one rule, so a refusal can be
  // put down to that rule. Each attempt has its own link number, which keeps the attempts apart.
  const std::string first = rooms.IssueTicket("100");
  EXPECT_FALSE(rooms.Open(1, "/chat/" + first + "?gid=15&tid=0&uid=200")) << "another player's ticket";
  EXPECT_FALSE(rooms.Open(2, "/chat/nonsense?gid=15&tid=0&uid=100"));
  EXPECT_FALSE(rooms.Open(3, "/chat/" + first + "?gid=15&uid=100")) << "no team id";
  EXPECT_FALSE(rooms.Open(4, "/chat/" + first + "?gid=15&tid=a;b&uid=100"));
  const std::string second = rooms.IssueTicket("100");
  EXPECT_FALSE(rooms.Open(5, "/chat/" + first + "?gid=15&tid=0&uid=100")) << "replaced by a newer login";
  EXPECT_TRUE(rooms.Open(6, "/chat/" + second + "?gid=15&tid=0&uid=100"));
  EXPECT_TRUE(rooms.Has(6));
  rooms.Closed(6);
  EXPECT_FALSE(rooms.Has(6));
}

TEST_F(ChatRoomsTest, HeartbeatsAreAnsweredAndTeamFramesReachTheJoinedRoom) {
  ASSERT_TRUE(OpenAs(1, "100", "41"));
  ASSERT_TRUE(OpenAs(2, "200", "41"));
  ASSERT_TRUE(OpenAs(3, "300", "52"));
  // The answer goes back on the asking link alone and joins no room, as the dropped frame that
  // follows shows.
  rooms.Receive(1, "1");
  EXPECT_EQ(sent[1], std::vector<std::string>{"1"});

  rooms.Receive(1, "1002:41:100:15{\"msg\":\"early\"}");  // not joined yet: dropped
  rooms.Receive(1, "1001:41:100:15{}");
  rooms.Receive(2, "1001:41:200:15{}");
  rooms.Receive(3, "1001:41:300:15{}");  // another team's room: refused
  // Markup, escaped quotes and an emoji must come through byte for byte: the frame is passed on as
  // it came, not parsed and written again.
  rooms.Receive(1, "1002:41:100:15{\"msg\":\"<b>hi</b> \\\"🦊\\\"\"}");
  EXPECT_EQ(sent[1].back(), "1002:41:100:15{\"msg\":\"<b>hi</b> \\\"🦊\\\"\"}");
  // Link 2 sees its own join and the later message. It misses link 1's join, which came before it
  // was in the room, and the early message, which was dropped.
  EXPECT_EQ(sent[2], (std::vector<std::string>{"1001:41:200:15{}",
                                               "1002:41:100:15{\"msg\":\"<b>hi</b> \\\"🦊\\\"\"}"}));
  EXPECT_TRUE(sent[3].empty());
}

TEST_F(ChatRoomsTest, FriendMessagesGoToTheNamedPlayerOnlyAndNeverUnderAnotherUid) {
  ASSERT_TRUE(OpenAs(1, "100", "0"));
  ASSERT_TRUE(OpenAs(2, "200", "0"));
  ASSERT_TRUE(OpenAs(3, "300", "0"));
  const std::string challenge = R"(1003:0:100:15{"type":61,"uid":"100","value":90,"destuid":"200"})";
  // The frame is delivered by the payload's destuid, 200, so it reaches link 2 although no one has
  // joined a room.
  rooms.Receive(1, challenge);
  // Header and payload agree here, but link 1 was opened for 100, so the uid is checked against
  // the link and not just within the frame.
  rooms.Receive(1, R"(1003:0:300:15{"type":61,"uid":"300","destuid":"200"})");  // speaking for 300
  rooms.Receive(1, R"(1003:0:100:15{"type":61,"uid":"300","destuid":"200"})");  // the payload's sender too
  rooms.Receive(1, R"(1003:0:100:15{"type":61,"destuid":"200"})");              // no sender
  rooms.Receive(1, R"(1003:0:100:15{"type":61})");                              // nobody named
  rooms.Receive(1, "1003:0:100:15{not json");
  rooms.Receive(1, "1003:0:100");
  rooms.Receive(1, "");
  // Comparing the whole list also proves that none of the seven bad frames above got through.
  EXPECT_EQ(sent[2], std::vector<std::string>{challenge});
  EXPECT_TRUE(sent[3].empty());
  // The sender gets no copy, unlike in a team room, where the speaker hears its own message.
  EXPECT_TRUE(sent[1].empty());
}

TEST_F(ChatRoomsTest, FriendsBecomePartnersOnlyByTheirOwnAgreement) {
  ASSERT_TRUE(OpenAs(1, "100", "0"));
  ASSERT_TRUE(OpenAs(2, "200", "0"));
  ASSERT_TRUE(OpenAs(3, "300", "0"));
  // Header and payload name the same sender, the one the link was opened for, so what is refused
  // below is refused by the partner rules and not by the sender check.
  auto say = [this](std::uint64_t link, const std::string& from, const std::string& to, int type, int value) {
    rooms.Receive(link, "1003:0:" + from + ":15{\"type\":" + std::to_string(type) + ",\"uid\":\"" + from +
                            "\",\"value\":" + std::to_string(value) + ",\"destuid\":\"" + to + "\"}");
  };
  // An acceptance nobody asked for, or from someone else than the challenged, is nothing.
  say(2, "200", "100", 62, 1);
  EXPECT_EQ(rooms.PartnerOf("100"), "");
  say(1, "100", "200", 61, 90);
  // 100 has challenged 200, so a yes from 300 does not match the open challenge.
  say(3, "300", "100", 62, 1);
  EXPECT_EQ(rooms.PartnerOf("100"), "");
  say(2, "200", "100", 62, 0);  // refused
  EXPECT_EQ(rooms.PartnerOf("100"), "");
  say(1, "100", "200", 61, 90);
  say(2, "200", "100", 62, 1);
  EXPECT_EQ(rooms.PartnerOf("100"), "200");
  EXPECT_EQ(rooms.PartnerOf("200"), "100");

  // A rematch needs both yeses; a no ends the agreement.
  say(1, "100", "200", 64, 0);
  EXPECT_EQ(rooms.PartnerOf("200"), "");
  // After the no, one yes leaves both without a partner; the pair forms again when 200 agrees as
  // well.
  say(1, "100", "200", 64, 1);
  EXPECT_EQ(rooms.PartnerOf("100"), "");
  say(2, "200", "100", 64, 1);
  EXPECT_EQ(rooms.PartnerOf("100"), "200");
  // A new agreement with someone else replaces the old one on both sides.
  say(3, "300", "100", 61, 50);
  // The roles are turned round here: 300 asked, so it is 100 whose yes counts.
  say(1, "100", "300", 62, 1);
  EXPECT_EQ(rooms.PartnerOf("100"), "300");
  EXPECT_EQ(rooms.PartnerOf("200"), "");
}

TEST_F(ChatRoomsTest, OnlyTheTeamsMembersNowJoinSpeakAndHearItsRoom) {
  ASSERT_TRUE(OpenAs(1, "100", "41"));
  ASSERT_TRUE(OpenAs(2, "200", "41"));
  ASSERT_TRUE(OpenAs(3, "300", "41")) << "the address alone admits the link";
  rooms.Receive(1, "1001:41:100:15{}");
  rooms.Receive(2, "1001:41:200:15{}");
  rooms.Receive(3, "1001:41:300:15{}");  // 300 is in team 52: no join
  rooms.Receive(3, "1002:41:300:15{\"msg\":\"let me in\"}");
  EXPECT_EQ(sent[3], std::vector<std::string>{}) << "an outsider neither joins nor hears the room";
  // The two messages are the joins of 100 and 200; the outsider's join and speech added nothing.
  EXPECT_EQ(sent[1].size(), 2u);

  // The rooms are not told of this change. The test holds only if they ask for the team again at
  // each frame instead of keeping the answer from the join.
  teams["200"] = "0";  // 200 leaves the team
  rooms.Receive(2, "1002:41:200:15{\"msg\":\"bye\"}");
  rooms.Receive(1, "1002:41:100:15{\"msg\":\"still here\"}");
  EXPECT_EQ(sent[2].size(), 1u) << "a player who left neither speaks nor hears";
  EXPECT_EQ(sent[1].back(), "1002:41:100:15{\"msg\":\"still here\"}");
}

TEST(ChatTeamOfDocTest, ReadsTheAccountsTeamId) {
  // A number and a text give the same text result, and a document without a team or one that
  // cannot be read gives "0", the value for no team.
  EXPECT_EQ(ChatRooms::TeamIdOfDoc(R"({"tid":41,"coin":3})"), "41");
  EXPECT_EQ(ChatRooms::TeamIdOfDoc(R"({"tid":"52"})"), "52");
  EXPECT_EQ(ChatRooms::TeamIdOfDoc(R"({"coin":3})"), "0");
  EXPECT_EQ(ChatRooms::TeamIdOfDoc("not json"), "0");
}

TEST(ChatFrameTest, TheGameIdEndsWhereThePayloadBegins) {
  // No colon stands between the game id 15 and the payload, so the opening brace is what ends the
  // id.
  const auto frame = ChatRooms::ParseFrame("1003:0:100200:15{}");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->command, 1003);
  EXPECT_EQ(frame->uid, "100200");
  EXPECT_EQ(frame->payload, "{}");
  // A command of two digits is refused, as is one of four letters on the next line.
  EXPECT_FALSE(ChatRooms::ParseFrame("12:0:1:15{}"));
  EXPECT_FALSE(ChatRooms::ParseFrame("abcd:0:1:15{}"));
}

}  // namespace
}  // namespace zintaro::server
