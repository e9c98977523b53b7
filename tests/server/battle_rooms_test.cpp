// The battle rooms over fake links and a fake clock: pairing and the deal, the relay
// (only the sender's own operations, on its turn, to the other side once), turn ends,
// the end and its settlement, drops and returns, and the limits that end a wait.
#include "battle_rooms.h"

#include <gtest/gtest.h>

#include <map>

#include <fmt/format.h>

#include "battle_frames.h"

namespace zintaro::server {
namespace {

using LinkId = BattleRooms::LinkId;

/// A client frame: header, sender, then the body the callback writes.
std::string ClientFrame(std::int16_t protocol, std::int32_t seq, const std::string& uid,
                        const std::function<void(FrameWriter&)>& body = nullptr, std::size_t padTo = 0) {
  FrameWriter frame(protocol, seq);
  frame.Short(1).Text(uid).Text("");
  if (body) body(frame);
  std::string bytes = frame.Finish();
  if (bytes.size() < padTo) bytes.resize(padTo, '\0');
  return bytes;
}

std::string Envelope(const std::string& sender, int type, const std::string& content = "") {
  return fmt::format(R"({{"Sender":"{}","DataType":{},"Content":"{}"}})", sender, type, content);
}

struct Received {
  std::int32_t seq;
  std::int16_t protocol;
  std::string body;   // the bytes after the header
  std::string frame;  // the whole message
};

Received Decode(const std::string& frame) {
  FrameReader reader(frame);
  reader.Int();
  Received out{};
  out.frame = frame;
  out.seq = reader.Int();
  out.protocol = reader.Short();
  reader.Text();
  reader.Byte();
  out.body = frame.substr(2 + 4 + 4 + 2 + 2 + 1);
  return out;
}

class BattleRoomsTest : public ::testing::Test {
 protected:
  BattleRoomsTest()
      : rooms(
            {.send = [this](LinkId id, std::string m) { sent[id].push_back(Decode(m)); },
             .close = [this](LinkId id) { closed.push_back(id); }},
            [this](const SettleRequest& r) {
              settled.push_back(r);
              return SettleResult{.rewardCup = static_cast<std::int16_t>(r.win ? 30 : -15), .cup = 100};
            },
            [this] { return now; }, 7) {}

  /// Signs up, opens the link and joins; the player's link number is its index.
  void Enter(LinkId link, const std::string& uid, bool friendBattle = false,
             const std::string& partner = "") {
    const std::string ticket = rooms.SignUp({.uid = uid, .cardId = 10 + static_cast<int>(link)},
                                            {.rounds = 1}, friendBattle, partner);
    tickets[link] = ticket;
    ASSERT_TRUE(rooms.Open(link, ticket));
    rooms.Receive(link, ClientFrame(3000, 0, uid));
  }
  void StartBattle() {
    Enter(1, "a");
    Enter(2, "b");
    rooms.Receive(1, ClientFrame(3001, 0, "a"));
    rooms.Receive(2, ClientFrame(3001, 0, "b"));
  }
  std::vector<std::int16_t> Protocols(LinkId link) {
    std::vector<std::int16_t> out;
    for (const auto& r : sent[link]) out.push_back(r.protocol);
    return out;
  }
  /// The uid of the side whose turn it is first: the leader named in the deal, after
  /// the four shorts of time, rounds, moves and colours.
  std::string Leader() {
    const std::string& body = sent[1][0].body;
    const auto count = (static_cast<unsigned char>(body[8]) << 8) | static_cast<unsigned char>(body[9]);
    return body.substr(10, count);
  }
  /// The win kind of the last battle-over message to `link`: after the win flag, five
  /// shorts, the card, the settle type and the two scores.
  int WinType(LinkId link) {
    const std::string& body = sent[link].back().body;
    const std::size_t at = 1 + 5 * 2 + 4 + 1 + 4 + 4;
    return body.size() > at ? static_cast<unsigned char>(body[at]) : -1;
  }
  void Report(LinkId link, const std::string& uid, int round, int side, int score, int opposite) {
    rooms.Receive(link, ClientFrame(3002, 0, uid, [&](FrameWriter& w) {
                    w.Byte(static_cast<std::uint8_t>(round))
                        .Byte(static_cast<std::uint8_t>(side))
                        .Int(score)
                        .Int(opposite);
                  }));
  }

  std::int64_t now = 1000;
  std::map<LinkId, std::vector<Received>> sent;
  std::vector<LinkId> closed;
  std::vector<SettleRequest> settled;
  std::map<LinkId, std::string> tickets;
  BattleRooms rooms;
};

TEST_F(BattleRoomsTest, PairsTwoPlayersAndDealsOneBattleFromEachSide) {
  StartBattle();
  ASSERT_EQ(Protocols(1), (std::vector<std::int16_t>{3000, 3001}));
  ASSERT_EQ(Protocols(2), (std::vector<std::int16_t>{3000, 3001}));
  const auto& a = sent[1][0].body;
  const auto& b = sent[2][0].body;
  // time, rounds, step, colours, leader, seed: the same on both sides.
  const std::size_t shared = 8 + 2 + Leader().size() + 4;
  EXPECT_EQ(a.substr(0, shared), b.substr(0, shared));
  EXPECT_TRUE(Leader() == "a" || Leader() == "b");
  // Each side's opponent is the other player.
  EXPECT_NE(a.find("\x00\x01"
                   "b",
                   0, 3),
            std::string::npos);
  EXPECT_NE(b.find("\x00\x01"
                   "a",
                   0, 3),
            std::string::npos);
  EXPECT_EQ(rooms.RoomCount(), 1u);
  EXPECT_EQ(rooms.WaitingCount(), 0u);
}

/// The opponent's and the own hero skin from a start record, read in the clients' order.
std::pair<std::int32_t, std::int32_t> StartRecordSkins(const std::string& frame) {
  FrameReader r(frame);
  r.Int(), r.Int(), r.Short(), r.Text(), r.Byte();  // the header
  const auto perks = [&r] {
    for (std::int16_t n = r.Short(); n > 0; --n) r.Short(), r.Bool();
  };
  for (int i = 0; i < 4; ++i) r.Short();  // time, rounds, moves, colours
  r.Text(), r.Int(), r.Text(), r.Long(), r.Text(), r.Text();
  r.Text(), r.Text(), r.Text(), r.Text(), r.Int(), r.Int(), r.Short();  // the opponent
  perks();
  r.Int(), r.Short();  // the own hero and charge
  perks();
  for (std::int16_t n = r.Short(); n > 0; --n) r.Short();  // play modes
  r.Int(), r.Byte(), r.Byte(), r.Text();
  const std::int32_t opponent = r.Int();
  return {opponent, r.Int()};
}

TEST_F(BattleRoomsTest, EachSideSeesTheSkinTheOtherChoseAndItsOwn) {
  const std::string ticketA = rooms.SignUp({.uid = "a", .cardId = 101, .skinId = 1011}, {.rounds = 1});
  const std::string ticketB = rooms.SignUp({.uid = "b", .cardId = 102, .skinId = 0}, {.rounds = 1});
  ASSERT_TRUE(rooms.Open(1, ticketA));
  ASSERT_TRUE(rooms.Open(2, ticketB));
  rooms.Receive(1, ClientFrame(3000, 0, "a"));
  rooms.Receive(2, ClientFrame(3000, 0, "b"));
  rooms.Receive(1, ClientFrame(3001, 0, "a"));
  rooms.Receive(2, ClientFrame(3001, 0, "b"));
  ASSERT_EQ(Protocols(1), (std::vector<std::int16_t>{3000, 3001}));
  EXPECT_EQ(StartRecordSkins(sent[1][0].frame), std::make_pair(0, 1011));
  EXPECT_EQ(StartRecordSkins(sent[2][0].frame), std::make_pair(1011, 0));
}

TEST_F(BattleRoomsTest, RelaysOnlyTheMoversOwnOperationsToTheOtherSideOnce) {
  StartBattle();
  const std::string mover = Leader();
  const LinkId moverLink = mover == "a" ? 1 : 2;
  const LinkId otherLink = 3 - moverLink;
  const std::string other = mover == "a" ? "b" : "a";
  auto relay = [&](LinkId link, const std::string& envelope, std::size_t pad = 0) {
    rooms.Receive(link, ClientFrame(
                            2003, 0, link == moverLink ? mover : other,
                            [&](FrameWriter& w) { w.Text(envelope); }, pad));
  };
  relay(moverLink, Envelope(mover, 2), 256);  // a move, zero-padded as clients send
  relay(moverLink, Envelope(other, 2));       // in the other player's name
  relay(otherLink, Envelope(other, 2));       // out of turn
  relay(otherLink, Envelope(other, 8));       // an emote: any time
  relay(moverLink, "not json");
  rooms.Receive(moverLink, ClientFrame(2003, 0, mover).substr(0, 9));  // cut off
  std::string lying = ClientFrame(2003, 0, mover, [&](FrameWriter& w) { w.Text(Envelope(mover, 1)); });
  lying[1] = static_cast<char>(lying[1] + 40);  // a length past the message
  rooms.Receive(moverLink, lying);

  ASSERT_EQ(Protocols(otherLink), (std::vector<std::int16_t>{3000, 3001, 2003}));
  ASSERT_EQ(Protocols(moverLink), (std::vector<std::int16_t>{3000, 3001, 2003}));
  EXPECT_NE(sent[otherLink][2].body.find(Envelope(mover, 2)), std::string::npos);
  EXPECT_EQ(sent[otherLink][2].body.back(), '}') << "the padding is not relayed";
  EXPECT_NE(sent[moverLink][2].body.find(Envelope(other, 8)), std::string::npos);
  EXPECT_EQ(sent[otherLink][2].seq, 3) << "each side's frames are numbered in order";
}

TEST_F(BattleRoomsTest, EndsATurnWhenBothSidesReportItAndTheBattleAfterTheLast) {
  StartBattle();
  Report(1, "a", 1, 1, 120, 0);
  EXPECT_EQ(Protocols(2).size(), 2u) << "one report ends nothing";
  Report(2, "b", 1, 2, 0, 120);  // a report for another turn is ignored
  Report(2, "b", 1, 1, 0, 120);
  ASSERT_EQ(Protocols(1).back(), 3002);
  ASSERT_EQ(Protocols(2).back(), 3002);
  EXPECT_EQ(sent[1].back().body, std::string("\x01\x01", 2)) << "names the turn that ended";

  Report(1, "a", 1, 2, 120, 200);
  Report(2, "b", 1, 2, 200, 120);
  EXPECT_EQ(Protocols(1).back(), 3601);
  EXPECT_EQ(Protocols(2).back(), 3601);
  ASSERT_EQ(settled.size(), 2u);
  EXPECT_FALSE(settled[0].win);
  EXPECT_EQ(settled[0].myScore, 120);
  EXPECT_TRUE(settled[1].win);
  EXPECT_EQ(sent[2].back().body[0], 1) << "b's battle-over says it won";
  EXPECT_EQ(WinType(1), 5) << "a lost on the scores";
  EXPECT_EQ(WinType(2), 2) << "b won on the scores";
  EXPECT_EQ(rooms.RoomCount(), 0u);
}

/// The seconds a drop message leaves the dropped player, as the other side hears it.
std::int32_t SecondsLeft(const Received& dropped) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4 && i < static_cast<int>(dropped.body.size()); ++i)
    value = value << 8 | static_cast<unsigned char>(dropped.body[i]);
  return static_cast<std::int32_t>(value);
}

// The 45 s are for all of a battle's drops: a second drop has what the first left, the
// other side hears that much, and the battle ends when it is spent.
TEST_F(BattleRoomsTest, ADroppedPlayerComesBackToWhatItMissedOrLosesPastTheLimit) {
  StartBattle();
  const std::string mover = Leader();
  const LinkId moverLink = mover == "a" ? 1 : 2;
  const LinkId otherLink = 3 - moverLink;
  rooms.Closed(otherLink);
  EXPECT_EQ(Protocols(moverLink).back(), 3603);
  EXPECT_EQ(SecondsLeft(sent[moverLink].back()), 45);
  rooms.Receive(moverLink, ClientFrame(2003, 0, mover, [&](FrameWriter& w) { w.Text(Envelope(mover, 2)); }));
  sent[otherLink].clear();

  now += 20000;
  ASSERT_TRUE(rooms.Open(7, tickets[otherLink]));
  rooms.Receive(7, ClientFrame(3000, 2, mover == "a" ? "b" : "a"));  // it had seen the deal and the start
  EXPECT_EQ(Protocols(7), (std::vector<std::int16_t>{2003}));
  EXPECT_EQ(sent[7][0].seq, 3);
  EXPECT_EQ(Protocols(moverLink).back(), 3604);

  rooms.Closed(7);
  EXPECT_EQ(SecondsLeft(sent[moverLink].back()), 25);
  now += 24000;
  rooms.Tick();
  EXPECT_EQ(rooms.RoomCount(), 1u);
  now += 1000;
  rooms.Tick();
  EXPECT_EQ(Protocols(moverLink).back(), 3601);
  ASSERT_EQ(settled.size(), 2u);
  for (const auto& s : settled) EXPECT_EQ(s.win, s.uid == mover);
  EXPECT_EQ(WinType(moverLink), 4) << "a technical win: the other side never came back";
}

// A side that is away cannot report its turn: the wait for its report gives way to its
// allowance while it is away, and starts again when it is back.
TEST_F(BattleRoomsTest, TheWaitForATurnsReportHoldsWhileThatSideIsAway) {
  StartBattle();
  Report(1, "a", 1, 1, 10, 0);
  rooms.Closed(2);
  now += BattleRooms::kSwitchLimitMs + 5000;
  rooms.Tick();
  EXPECT_EQ(rooms.RoomCount(), 1u) << "b is away: its allowance decides";
  ASSERT_TRUE(rooms.Open(8, tickets[2]));
  rooms.Receive(8, ClientFrame(3000, 0, "b"));
  now += BattleRooms::kSwitchLimitMs - 1000;
  rooms.Tick();
  EXPECT_EQ(rooms.RoomCount(), 1u) << "back: the wait starts again";
  Report(8, "b", 1, 1, 0, 10);
  EXPECT_EQ(Protocols(8).back(), 3002) << "the turn ends on both reports";
  EXPECT_TRUE(settled.empty());
}

TEST_F(BattleRoomsTest, APlayerAwayAtTheEndOrLeavingAsItEndsComesBackToHearIt) {
  StartBattle();
  rooms.Closed(2);
  rooms.Receive(1, ClientFrame(3019, 0, "a"));  // the battle ends while b is away
  ASSERT_EQ(settled.size(), 2u);
  ASSERT_TRUE(rooms.Open(8, tickets[2])) << "b's ticket waits for its way back";
  rooms.Receive(8, ClientFrame(3000, 2, "b"));
  ASSERT_FALSE(Protocols(8).empty());
  EXPECT_EQ(Protocols(8).back(), 3601);
  // The end went out to a, but its link may go before it arrives: a comes back to what
  // it had not seen, and to nothing more when it had seen it all.
  const std::int32_t overSeq = sent[1].back().seq;
  ASSERT_TRUE(rooms.Open(9, tickets[1])) << "a's ticket waits too";
  rooms.Receive(9, ClientFrame(3000, overSeq - 1, "a"));
  EXPECT_EQ(Protocols(9), (std::vector<std::int16_t>{3601}));
  ASSERT_TRUE(rooms.Open(11, tickets[1]));
  rooms.Receive(11, ClientFrame(3000, overSeq, "a"));
  EXPECT_TRUE(Protocols(11).empty());

  rooms.Closed(8);
  rooms.Closed(11);
  now += BattleRooms::kDropLimitSeconds * 1000;
  rooms.Tick();
  EXPECT_FALSE(rooms.Open(10, tickets[2])) << "no ticket opens once the way back has closed";
  EXPECT_FALSE(rooms.Open(12, tickets[1]));
}

TEST_F(BattleRoomsTest, APlayerWhoTookTheRobotIsNotPairedOrWaitedFor) {
  Enter(1, "a");
  rooms.PlayRobot("a");  // its own clock ran out first
  Enter(2, "b");
  EXPECT_EQ(rooms.RoomCount(), 0u);
  EXPECT_EQ(Protocols(2), std::vector<std::int16_t>{}) << "b still waits for somebody else";

  // Paired in the moment between the two: b hears at once that a is gone.
  Enter(3, "c");
  ASSERT_EQ(rooms.RoomCount(), 1u);
  rooms.Receive(3, ClientFrame(3001, 0, "c"));
  rooms.PlayRobot("b");
  EXPECT_EQ(rooms.RoomCount(), 0u);
  EXPECT_EQ(Protocols(3).back(), 3102);
  EXPECT_TRUE(settled.empty());
}

TEST_F(BattleRoomsTest, NobodyWaitsForEver) {
  // An unpaired search hears that the robot plays.
  Enter(1, "a");
  now += BattleRooms::kPairLimitMs;
  rooms.Tick();
  EXPECT_EQ(Protocols(1), (std::vector<std::int16_t>{3101}));
  EXPECT_EQ(closed, std::vector<LinkId>{1});
  EXPECT_FALSE(rooms.Open(9, tickets[1])) << "its ticket is spent";

  // A player who never gets ready: the battle never started, and nobody is settled.
  Enter(3, "c");
  Enter(4, "d");
  rooms.Receive(3, ClientFrame(3001, 0, "c"));
  now += BattleRooms::kReadyLimitMs;
  rooms.Tick();
  EXPECT_TRUE(settled.empty());
  EXPECT_EQ(Protocols(3).back(), 3102);
  EXPECT_EQ(rooms.RoomCount(), 0u);

  // A turn one side never reports ends the battle for the side that did.
  Enter(5, "e");
  Enter(6, "f");
  rooms.Receive(5, ClientFrame(3001, 0, "e"));
  rooms.Receive(6, ClientFrame(3001, 0, "f"));
  Report(6, "f", 1, 1, 10, 0);
  now += BattleRooms::kSwitchLimitMs;
  rooms.Tick();
  ASSERT_EQ(settled.size(), 2u);
  EXPECT_FALSE(settled[0].win);
  EXPECT_TRUE(settled[1].win);
}

TEST_F(BattleRoomsTest, FriendsPairOnlyWithEachOtherAndGiveUpWithoutTheRobot) {
  // A stranger's search and a friend's with no agreement pair with nobody.
  Enter(1, "a", true, "b");
  Enter(2, "x");
  Enter(3, "c", true, "");
  EXPECT_EQ(rooms.RoomCount(), 0u);
  // A friend naming someone else is not the partner either.
  Enter(4, "b", true, "z");
  EXPECT_EQ(rooms.RoomCount(), 0u);
  // The partner naming the player back makes their room.
  Enter(5, "b", true, "a");
  ASSERT_EQ(rooms.RoomCount(), 1u);
  EXPECT_EQ(Protocols(1), (std::vector<std::int16_t>{3000}));
  EXPECT_EQ(Protocols(5), (std::vector<std::int16_t>{3000}));
  EXPECT_TRUE(Protocols(2).empty());

  // The stranger hears of the robot at its limit; the lone friend waits for longer,
  // then hears that the match was called off.
  now += BattleRooms::kPairLimitMs;
  rooms.Tick();
  EXPECT_EQ(Protocols(2), (std::vector<std::int16_t>{3101}));
  EXPECT_TRUE(Protocols(3).empty());
  now += BattleRooms::kFriendPairLimitMs;
  rooms.Tick();
  EXPECT_EQ(Protocols(3), (std::vector<std::int16_t>{3102}));
  EXPECT_EQ(rooms.WaitingCount(), 0u);
}

TEST_F(BattleRoomsTest, AFriendBattlesEndNamesItsKind) {
  Enter(1, "a", true, "b");
  Enter(2, "b", true, "a");
  rooms.Receive(1, ClientFrame(3001, 0, "a"));
  rooms.Receive(2, ClientFrame(3001, 0, "b"));
  rooms.Receive(1, ClientFrame(3019, 0, "a"));  // a surrenders
  ASSERT_FALSE(sent[2].empty());
  const std::string& over = sent[2].back().body;
  // After win, five shorts, card, settle type, two scores, win type, cup and an
  // empty reward text comes the battle kind.
  const std::size_t at = 1 + 5 * 2 + 4 + 1 + 4 + 4 + 1 + 4 + 2;
  ASSERT_GT(over.size(), at + 1);
  EXPECT_EQ((static_cast<unsigned char>(over[at]) << 8) | static_cast<unsigned char>(over[at + 1]), 3);
}

TEST_F(BattleRoomsTest, ASurrenderEndsTheBattleForTheOtherSide) {
  StartBattle();
  rooms.Receive(2, ClientFrame(3019, 0, "b"));
  ASSERT_EQ(settled.size(), 2u);
  EXPECT_TRUE(settled[0].win);
  EXPECT_TRUE(settled[1].concede);
  EXPECT_EQ(WinType(1), 1) << "a hears that its opponent gave up";
  EXPECT_EQ(WinType(2), 6) << "b lost on a technicality, whatever the scores";
  rooms.Receive(2, ClientFrame(3019, 0, "b"));
  EXPECT_EQ(settled.size(), 2u) << "settled once";
}

TEST_F(BattleRoomsTest, RefusesUnknownTicketsAndFramesBeforeTheJoin) {
  EXPECT_FALSE(rooms.Open(1, "guess"));
  rooms.Receive(1, ClientFrame(3001, 0, "a"));
  const std::string ticket = rooms.SignUp({.uid = "a"}, {});
  ASSERT_TRUE(rooms.Open(2, ticket));
  rooms.Receive(2, std::string("\x00", 1));
  rooms.Receive(2, "");
  EXPECT_TRUE(sent.empty());
  rooms.Cancel("a");
  EXPECT_EQ(rooms.WaitingCount(), 0u);
}

}  // namespace
}  // namespace zintaro::server
