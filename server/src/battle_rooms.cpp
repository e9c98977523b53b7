#include "battle_rooms.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "battle_frames.h"

namespace zintaro::server {

namespace json = boost::json;

namespace {

// Relayed operations that only the side to move may send; the rest (emotes, clock
// readings) may come from either side at any time.
bool IsMoverOnly(std::int64_t dataType) { return dataType >= 1 && dataType <= 7; }

}  // namespace

struct BattleRooms::Seat {
  BattlePlayer player;
  BattleRules rules;
  std::string ticket;
  std::int64_t signedUpAt = 0;
  bool friendBattle = false;
  std::string partner;  // a friend battle's agreed opponent
  LinkId link = 0;
  std::weak_ptr<Room> room;
  bool joined = false;
  bool ready = false;
  // Every frame sent to this player, by seq, for the way back after a drop.
  std::vector<std::pair<std::int32_t, std::string>> outbox;
  std::int32_t outSeq = 0;
  std::optional<std::int64_t> droppedAt;
  // Milliseconds away over the battle's earlier drops: the limit is for all of them.
  std::int64_t awayMs = 0;
  // Away when its battle ended: its ticket stays good until then, for the way back to
  // the battle's end.
  std::optional<std::int64_t> keptUntil;
  struct Report {
    std::uint8_t rounds, side;
    std::int32_t score, opposite;
  };
  std::optional<Report> report;
};

struct BattleRooms::Room {
  std::string roomNo;
  std::shared_ptr<Seat> seats[2];
  std::int32_t seed = 0;
  std::string leader;
  std::int64_t dealtAt = 0;
  bool started = false;
  bool over = false;
  bool friendBattle = false;
  std::uint8_t round = 1;
  std::uint8_t side = 1;
  std::optional<std::int64_t> firstReportAt;

  Seat& Other(const Seat& seat) { return seats[0].get() == &seat ? *seats[1] : *seats[0]; }
  const std::string& MoverUid() const {
    const bool leaderMoves = side == 1;
    const bool firstIsLeader = seats[0]->player.uid == leader;
    return (leaderMoves == firstIsLeader ? seats[0] : seats[1])->player.uid;
  }
  bool IsLastTurn() const { return round >= seats[0]->rules.rounds && side == 2; }
};

BattleRooms::BattleRooms(Links links, Settle settle, Clock clock, std::uint64_t seed)
    : _links(std::move(links)), _settle(std::move(settle)), _clock(std::move(clock)), _random(seed) {}

BattleRooms::~BattleRooms() = default;

std::size_t BattleRooms::RoomCount() const { return _playing.size(); }
std::size_t BattleRooms::WaitingCount() const { return _waiting.size(); }

// ---- Sign-up and pairing ------------------------------------------------------------------

std::string BattleRooms::SignUp(BattlePlayer player, BattleRules rules, bool friendBattle,
                                std::string partner) {
  Cancel(player.uid);
  auto seat = std::make_shared<Seat>();
  seat->player = std::move(player);
  seat->rules = rules;
  seat->friendBattle = friendBattle;
  seat->partner = std::move(partner);
  seat->signedUpAt = _clock();
  seat->ticket = fmt::format("{:016x}{:016x}", _random(), _random());
  _tickets[seat->ticket] = seat;
  _waiting.push_back(seat);
  std::printf("battle: %s signed up\n", seat->player.uid.c_str());
  Pair();
  return seat->ticket;
}

void BattleRooms::Cancel(std::string_view uid) {
  auto it = std::ranges::find_if(_waiting, [&](const auto& seat) { return seat->player.uid == uid; });
  if (it == _waiting.end()) return;
  auto seat = *it;
  _waiting.erase(it);
  _tickets.erase(seat->ticket);
  if (seat->link) _links.close(seat->link);
}

void BattleRooms::PlayRobot(std::string_view uid) {
  Cancel(uid);
  // A room may end while it is checked: walk a copy.
  auto rooms = _playing;
  for (auto& room : rooms) {
    if (room->started || room->over) continue;
    if (room->seats[0]->player.uid == uid || room->seats[1]->player.uid == uid) Abandon(*room);
  }
}

namespace {

/// Whether two waiting sign-ups make a room: strangers with strangers, friends only
/// with the partner who named them back.
bool Match(const BattleRooms::Seat& a, const BattleRooms::Seat& b);

}  // namespace

void BattleRooms::Pair() {
  for (std::size_t i = 0; i < _waiting.size(); ++i) {
    for (std::size_t j = i + 1; j < _waiting.size(); ++j) {
      if (!Match(*_waiting[i], *_waiting[j])) continue;
      auto room = std::make_shared<Room>();
      room->seats[0] = _waiting[i];
      room->seats[1] = _waiting[j];
      _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(j));
      _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
      StartRoom(room);
      // The list changed under both indexes: look again from the start.
      i = static_cast<std::size_t>(-1);
      break;
    }
  }
}

void BattleRooms::StartRoom(const std::shared_ptr<Room>& room) {
  room->roomNo = fmt::format("room-{}", ++_rooms);
  room->seed = static_cast<std::int32_t>(_random() % 0x7FFFFFFF) + 1;
  if (_fixedRoomSeed) room->seed = *_fixedRoomSeed;
  room->leader = room->seats[_random() % 2]->player.uid;
  room->dealtAt = _clock();
  room->friendBattle = room->seats[0]->friendBattle;
  for (auto& seat : room->seats) seat->room = room;
  _playing.push_back(room);
  std::printf("battle: %s pairs %s and %s%s\n", room->roomNo.c_str(), room->seats[0]->player.uid.c_str(),
              room->seats[1]->player.uid.c_str(), room->friendBattle ? " (friends)" : "");
  Deal(*room);
}

namespace {

bool Match(const BattleRooms::Seat& a, const BattleRooms::Seat& b) {
  if (a.friendBattle != b.friendBattle) return false;
  if (!a.friendBattle) return true;
  return !a.partner.empty() && a.partner == b.player.uid && b.partner == a.player.uid;
}

void WritePerks(FrameWriter& frame, const std::vector<std::int16_t>& perks) {
  frame.Short(static_cast<std::int16_t>(perks.size()));
  for (auto id : perks) frame.Short(id).Bool(true);
}

/// The start record as `self` sees it: the other side is the opponent.
std::string StartRecord(const BattleRooms::Room& room, const BattlePlayer& self, const BattlePlayer& op,
                        const BattleRules& rules, std::int64_t now) {
  FrameWriter frame(protocol::BattleInfo, 0);
  frame.Short(rules.time).Short(rules.rounds).Short(rules.step).Short(rules.colorNum);
  frame.Text(room.leader).Int(room.seed).Text("").Long(now).Text("").Text(room.roomNo);
  frame.Text(op.uid)
      .Text(op.nickName)
      .Text(op.icon)
      .Text(op.countryCode)
      .Int(op.cup)
      .Int(op.cardId)
      .Short(op.charge);
  WritePerks(frame, op.perks);
  frame.Int(self.cardId).Short(self.charge);
  WritePerks(frame, self.perks);
  frame.Short(0);  // no play modes
  frame.Int(self.maxCup).Byte(0).Byte(0).Text("[]").Int(op.skinId).Int(self.skinId);
  frame.Bool(false).Bool(false).Text("");
  return frame.Finish();
}

}  // namespace

void BattleRooms::Deal(Room& room) {
  for (int i = 0; i < 2; ++i) {
    auto& self = *room.seats[i];
    const auto& op = *room.seats[1 - i];
    SendTo(self, StartRecord(room, self.player, op.player, self.rules, _clock()));
  }
}

// ---- Links -----------------------------------------------------------------------------------

BattleRooms::Seat* BattleRooms::SeatOf(LinkId link) {
  auto it = _linkSeats.find(link);
  if (it == _linkSeats.end()) return nullptr;
  auto seat = it->second.lock();
  return seat && seat->link == link ? seat.get() : nullptr;
}

bool BattleRooms::Open(LinkId link, std::string_view ticket) {
  auto it = _tickets.find(std::string(ticket));
  if (it == _tickets.end()) return false;
  auto& seat = *it->second;
  // A second link with the same ticket replaces the first: the player came back.
  if (seat.link && seat.link != link) {
    _linkSeats.erase(seat.link);
    _links.close(seat.link);
  }
  seat.link = link;
  seat.joined = false;
  _linkSeats[link] = it->second;
  return true;
}

void BattleRooms::Closed(LinkId link) {
  Seat* seat = SeatOf(link);
  _linkSeats.erase(link);
  if (!seat) return;
  seat->link = 0;
  seat->joined = false;
  if (auto room = seat->room.lock(); room && !room->over) return Drop(*seat);
  // A search whose link went is given up: nobody would hear its battle.
  if (!seat->room.lock() && !seat->keptUntil) Cancel(seat->player.uid);
}

void BattleRooms::SendTo(Seat& seat, std::string frame) {
  const std::int32_t seq = ++seat.outSeq;
  // The seq sits after the length (2 bytes) and param (4 bytes).
  for (int i = 0; i < 4; ++i)
    frame[6 + i] = static_cast<char>(static_cast<std::uint32_t>(seq) >> (24 - 8 * i));
  seat.outbox.emplace_back(seq, frame);
  if (seat.link && seat.joined) _links.send(seat.link, std::move(frame));
}

void BattleRooms::Receive(LinkId link, std::string_view message) {
  Seat* seat = SeatOf(link);
  if (!seat) return;
  try {
    FrameReader reader(message);
    const ClientFrame frame = ReadClientFrame(reader);
    auto room = seat->room.lock();
    if (frame.protocol == protocol::BattleInfo) return Join(*seat, frame.seq);
    if (!room || room->over || !seat->joined) return;
    switch (frame.protocol) {
      case protocol::Start: return Ready(*seat);
      case protocol::CustomData: return Relay(*seat, message, reader.Text());
      case protocol::RoundSwitch: {
        const auto rounds = reader.Byte();
        const auto side = reader.Byte();
        const auto score = reader.Int();
        return ReportTurn(*seat, rounds, side, score, reader.Int());
      }
      case protocol::Surrender: return Surrender(*seat);
      case protocol::GameHide:
      case protocol::GameResume: return SendTo(room->Other(*seat), FrameWriter(frame.protocol, 0).Finish());
      default: return;  // heartbeats and numbers of no meaning here
    }
  } catch (const FrameError& error) {
    std::printf("battle: a frame from %s dropped: %s\n", seat->player.uid.c_str(), error.what());
  }
}

// The player (again) listens: everything after the last frame it saw goes out, in order.
void BattleRooms::Join(Seat& seat, std::int32_t lastSeq) {
  if (!seat.link) return;
  seat.joined = true;
  for (const auto& [seq, frame] : seat.outbox)
    if (seq > lastSeq) _links.send(seat.link, frame);
  if (!seat.droppedAt) return;
  seat.awayMs += _clock() - *seat.droppedAt;
  seat.droppedAt.reset();
  if (auto room = seat.room.lock(); room && !room->over) {
    std::printf("battle: %s is back in %s\n", seat.player.uid.c_str(), room->roomNo.c_str());
    // A turn's report was not waited for while the player was away: its wait starts again.
    if (room->firstReportAt) room->firstReportAt = _clock();
    SendTo(room->Other(seat), FrameWriter(protocol::OpReconnected, 0).Finish());
  }
}

void BattleRooms::Ready(Seat& seat) {
  auto room = seat.room.lock();
  if (room->started || seat.ready) return;
  seat.ready = true;
  if (!room->seats[0]->ready || !room->seats[1]->ready) return;
  room->started = true;
  for (auto& each : room->seats) SendTo(*each, FrameWriter(protocol::Start, 0).Bool(true).Finish());
}

// Only the sender's own operations, and board operations only on its turn: anything
// else a client sends could act for the other player or out of turn on both boards.
void BattleRooms::Relay(Seat& from, std::string_view message, std::string_view customData) {
  auto room = from.room.lock();
  if (!room->started) return;
  boost::system::error_code error;
  const json::value envelope = json::parse(customData, error);
  const json::object* fields = error ? nullptr : envelope.if_object();
  const json::value* sender = fields ? fields->if_contains("Sender") : nullptr;
  const json::value* type = fields ? fields->if_contains("DataType") : nullptr;
  if (!sender || !sender->is_string() || sender->get_string() != from.player.uid || !type ||
      !type->is_int64())
    return (void)std::printf("battle: an operation from %s not relayed: not its own\n",
                             from.player.uid.c_str());
  if (IsMoverOnly(type->as_int64()) && room->MoverUid() != from.player.uid)
    return (void)std::printf("battle: an operation from %s not relayed: not its turn\n",
                             from.player.uid.c_str());
  // The frame goes on as it came, cut to its length (the padding is the sender's);
  // its length was checked when it was read.
  const auto length = (static_cast<unsigned char>(message[0]) << 8) | static_cast<unsigned char>(message[1]);
  SendTo(room->Other(from), std::string(message.substr(0, 2 + static_cast<std::size_t>(length))));
}

// ---- Turns and the end -------------------------------------------------------------------------

void BattleRooms::ReportTurn(Seat& seat, std::uint8_t rounds, std::uint8_t side, std::int32_t score,
                             std::int32_t opposite) {
  auto room = seat.room.lock();
  if (!room->started || rounds != room->round || side != room->side) return;  // late or early: ignored
  seat.report = Seat::Report{rounds, side, score, opposite};
  auto& other = room->Other(seat);
  if (!other.report) {
    room->firstReportAt = _clock();
    return;
  }
  Switch(*room);
}

void BattleRooms::Switch(Room& room) {
  auto& a = *room.seats[0];
  auto& b = *room.seats[1];
  if (a.report->score != b.report->opposite || a.report->opposite != b.report->score)
    std::printf("battle: %s round %d side %d: the two sides count %d:%d and %d:%d\n", room.roomNo.c_str(),
                room.round, room.side, a.report->score, a.report->opposite, b.report->opposite,
                b.report->score);
  for (auto& seat : room.seats)
    SendTo(*seat, FrameWriter(protocol::RoundSwitch, 0).Byte(room.round).Byte(room.side).Finish());
  room.firstReportAt.reset();
  if (room.IsLastTurn()) return Over(room, nullptr, nullptr, "the last turn ended");
  for (auto& seat : room.seats) seat->report.reset();
  if (room.side == 1) {
    room.side = 2;
  } else {
    room.side = 1;
    ++room.round;
  }
}

void BattleRooms::Surrender(Seat& seat) {
  auto room = seat.room.lock();
  Over(*room, &room->Other(seat), &seat, "a surrender");
}

// The other side hears how many seconds of the player's allowance are left, which its
// countdown shows; the player's own client counts the same allowance down.
void BattleRooms::Drop(Seat& seat) {
  auto room = seat.room.lock();
  seat.droppedAt = _clock();
  std::printf("battle: %s dropped from %s\n", seat.player.uid.c_str(), room->roomNo.c_str());
  const std::int64_t leftMs = std::max<std::int64_t>(0, kDropLimitSeconds * 1000 - seat.awayMs);
  const auto leftSeconds = static_cast<std::int32_t>((leftMs + 500) / 1000);
  SendTo(room->Other(seat), FrameWriter(protocol::OpDisconnected, 0).Int(leftSeconds).Finish());
}

namespace {

// The battle kinds the battle-over message names.
constexpr std::int16_t kNormalBattle = 0;
constexpr std::int16_t kFriendBattle = 3;

// The battle-over message's win kinds, each side's own outcome.
enum WinType : std::uint8_t {
  kOpponentGaveUp = 1,
  kWin = 2,
  kTechnicalWin = 4,
  kLose = 5,
  kTechnicalLose = 6
};

// A battle played out is won or lost on the scores; one that a side gave up, left or
// stopped reporting is decided on a technicality, and the side that stayed hears why.
std::uint8_t WinTypeOf(const SettleRequest& request, bool decided, bool surrendered) {
  if (!decided) return request.win ? kWin : kLose;
  if (!request.win) return kTechnicalLose;
  return surrendered ? kOpponentGaveUp : kTechnicalWin;
}

std::string OverFrame(const SettleRequest& request, const SettleResult& result, std::uint8_t winType,
                      std::int16_t modelType) {
  FrameWriter frame(protocol::BattleOver, 0);
  frame.Bool(request.win).Short(result.rewardCup).Short(0).Short(0).Short(result.coins).Short(result.star);
  frame.Int(request.cardId).Byte(0).Int(request.myScore).Int(request.oppositeScore).Byte(winType);
  frame.Int(result.cup).Text("").Short(modelType).Bool(result.isHighScore).Int(result.maxCup);
  return frame.Finish();
}

}  // namespace

// Each side is settled on its own count of the scores: they only differ when the
// boards split, which the log above reports.
void BattleRooms::Over(Room& room, const Seat* winner, const Seat* conceded, std::string_view why) {
  if (room.over) return;
  room.over = true;
  std::printf("battle: %s over: %.*s\n", room.roomNo.c_str(), static_cast<int>(why.size()), why.data());
  for (auto& seat : room.seats) {
    SettleRequest request{.uid = seat->player.uid, .roomNo = room.roomNo, .cardId = seat->player.cardId};
    if (seat->report) request.myScore = seat->report->score, request.oppositeScore = seat->report->opposite;
    request.win = winner ? winner == seat.get() : request.myScore > request.oppositeScore;
    request.concede = conceded == seat.get();
    SettleResult result;
    try {
      if (_settle) result = _settle(request).value_or(SettleResult{});
    } catch (const std::exception& error) {
      std::printf("battle: %s not settled: %s\n", seat->player.uid.c_str(), error.what());
    }
    const auto winType = WinTypeOf(request, winner != nullptr, conceded != nullptr);
    SendTo(*seat, OverFrame(request, result, winType, room.friendBattle ? kFriendBattle : kNormalBattle));
    // A player away at the end would never hear it, nor would one whose link goes before
    // the last frames reach it: every ticket waits a while for a way back.
    seat->keptUntil = _clock() + kDropLimitSeconds * 1000;
  }
  std::erase_if(_playing, [&](const auto& each) { return each.get() == &room; });
}

// A battle that never started is nobody's to win: whoever waits hears that the other
// side left, and nothing is settled.
void BattleRooms::Abandon(Room& room) {
  room.over = true;
  std::printf("battle: %s never started: a player never got ready\n", room.roomNo.c_str());
  for (auto& seat : room.seats) {
    SendTo(*seat, FrameWriter(protocol::OpCancelMatch, 0).Finish());
    _tickets.erase(seat->ticket);
    if (seat->link) _links.close(seat->link);
  }
  std::erase_if(_playing, [&](const auto& each) { return each.get() == &room; });
}

// ---- Limits ----------------------------------------------------------------------------------

void BattleRooms::Tick() {
  const std::int64_t now = _clock();
  TickWaiting(now);
  std::erase_if(_tickets, [now](const auto& entry) {
    return entry.second->keptUntil && *entry.second->keptUntil <= now;
  });
  // A room may end while it is checked: walk a copy.
  auto rooms = _playing;
  for (auto& room : rooms) TickRoom(*room, now);
}

void BattleRooms::TickWaiting(std::int64_t now) {
  // A stranger's search ends in the robot; a friend who never came ends the other's.
  auto due = [now](const Seat& seat) {
    return now - seat.signedUpAt >= (seat.friendBattle ? kFriendPairLimitMs : kPairLimitMs);
  };
  std::vector<std::shared_ptr<Seat>> expired;
  std::erase_if(_waiting, [&](const auto& seat) {
    if (!due(*seat)) return false;
    expired.push_back(seat);
    return true;
  });
  for (auto& seat : expired) {
    _tickets.erase(seat->ticket);
    std::printf(
        seat->friendBattle ? "battle: %s's friend never came\n" : "battle: nobody for %s, the robot plays\n",
        seat->player.uid.c_str());
    if (seat->link) {
      SendTo(*seat,
             FrameWriter(seat->friendBattle ? protocol::OpCancelMatch : protocol::MatchAI, 0).Finish());
      _links.close(seat->link);
    }
  }
}

void BattleRooms::TickRoom(Room& room, std::int64_t now) {
  for (auto& seat : room.seats) {
    if (seat->droppedAt && now - *seat->droppedAt + seat->awayMs >= kDropLimitSeconds * 1000) {
      auto& other = room.Other(*seat);
      const bool bothGone = other.droppedAt.has_value();
      return Over(room, bothGone ? nullptr : &other, nullptr, "a player did not come back");
    }
  }
  if (!room.started && now - room.dealtAt >= kReadyLimitMs) return Abandon(room);
  if (room.firstReportAt && now - *room.firstReportAt >= kSwitchLimitMs) {
    const Seat* reported = room.seats[0]->report ? room.seats[0].get() : room.seats[1].get();
    // A side that is away cannot report: its allowance decides, above.
    if (room.Other(*reported).droppedAt) return;
    return Over(room, reported, nullptr, "a turn was never reported by one side");
  }
}

}  // namespace zintaro::server
