// The battle rooms: two signed-up players are paired, each is dealt the start record
// from its own side (the same seed, leader, colours, element and modes), and the
// room then relays the players' operations, in order and once, to the other player
// only, ends each turn when both sides have reported it, and settles both players
// when the battle is over. A player whose link drops gets 45 seconds to come back;
// on return it receives every frame it missed. Nothing here waits for ever: an
// unpaired sign-up, a missing turn report, a player who never gets ready and a drop
// past its limit all end in a message to whoever is still there; a battle that never
// started is settled for nobody.
//
// A friend battle's sign-up names the partner the player agreed with: it pairs only
// with that partner's friend sign-up naming it back, never with a stranger, and
// gives up after a minute with a cancelled-match message instead of the robot.
//
// The rooms know nothing of sockets: links are numbers, and what goes out is handed
// to `Links`. Every call comes from the one thread that runs the listener.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zintaro::server {

/// One player as it enters a battle: what the other side's start record shows of it.
struct BattlePlayer {
  std::string uid;
  std::string nickName;
  std::string icon;
  std::string countryCode;
  std::int32_t cup = 0;
  std::int32_t maxCup = 0;
  std::int32_t cardId = 0;
  std::int32_t skinId = 0;  // the skin the hero wears, 0 for its own look
  std::int16_t charge = 0;
  std::vector<std::int16_t> perks;
};

/// The battle's shape, the same for both players.
struct BattleRules {
  std::int16_t rounds = 3;
  std::int16_t time = 20;  // seconds of one turn
  std::int16_t step = 3;   // moves of one turn
  std::int16_t colorNum = 5;
};

/// What a settlement is told, and what it answers for the player's battle-over message.
struct SettleRequest {
  std::string uid;
  std::string roomNo;
  std::int32_t cardId = 0;
  std::int32_t myScore = 0;
  std::int32_t oppositeScore = 0;
  bool win = false;
  bool concede = false;
};
struct SettleResult {
  std::int16_t rewardCup = 0;
  std::int16_t coins = 0;
  std::int16_t star = 0;
  std::int32_t cup = 0;
  std::int32_t maxCup = 0;
  bool isHighScore = false;
};

class BattleRooms {
 public:
  using LinkId = std::uint64_t;
  using Clock = std::function<std::int64_t()>;  // milliseconds, steady
  struct Links {
    std::function<void(LinkId, std::string)> send;
    std::function<void(LinkId)> close;
  };
  using Settle = std::function<std::optional<SettleResult>(const SettleRequest&)>;

  // Limits, in milliseconds.
  static constexpr std::int64_t kPairLimitMs = 6000;         // below the client's own 10 s robot fallback
  static constexpr std::int64_t kFriendPairLimitMs = 60000;  // the friend chooses a hero meanwhile
  static constexpr std::int64_t kReadyLimitMs = 30000;       // from the deal to both being ready
  static constexpr std::int64_t kSwitchLimitMs = 30000;      // between the two reports of a turn
  static constexpr std::int32_t kDropLimitSeconds = 45;      // a player's time away in all, over a battle

  BattleRooms(Links links, Settle settle, Clock clock, std::uint64_t seed);
  ~BattleRooms();

  /// Every room from now on plays the battle of this seed (a battle played again); its
  /// leader is still drawn.
  void FixRoomSeed(std::int32_t seed) { _fixedRoomSeed = seed; }

  /// Signs a player up; the answer is the ticket its link must present. A player's
  /// earlier sign-up that is still waiting is replaced. A friend battle's sign-up
  /// (`friendBattle`) waits for `partner` alone; without a partner it pairs with nobody.
  std::string SignUp(BattlePlayer player, BattleRules rules, bool friendBattle = false,
                     std::string partner = {});
  /// The player gives up a search that has not been paired yet.
  void Cancel(std::string_view uid);
  /// The player plays the robot instead: its search ends, and a battle it was paired
  /// into in the meantime, which it will never get ready for, is given up.
  void PlayRobot(std::string_view uid);

  /// A link presents a ticket; false (and the link is refused) when none is known.
  bool Open(LinkId link, std::string_view ticket);
  void Receive(LinkId link, std::string_view message);
  void Closed(LinkId link);
  /// Runs the limits; the listener calls it a few times a second.
  void Tick();

  /// Rooms still playing, and sign-ups waiting (tests and the log).
  std::size_t RoomCount() const;
  std::size_t WaitingCount() const;

  struct Seat;
  struct Room;

 private:
  void Pair();
  void StartRoom(const std::shared_ptr<Room>& room);
  void Deal(Room& room);
  void Join(Seat& seat, std::int32_t lastSeq);
  void Ready(Seat& seat);
  void Relay(Seat& from, std::string_view message, std::string_view customData);
  void ReportTurn(Seat& seat, std::uint8_t rounds, std::uint8_t side, std::int32_t score,
                  std::int32_t opposite);
  void Switch(Room& room);
  void Surrender(Seat& seat);
  void Drop(Seat& seat);
  /// Ends the room: settles both players and sends each its battle-over message.
  void Over(Room& room, const Seat* winner, const Seat* conceded, std::string_view why);
  void Abandon(Room& room);
  void SendTo(Seat& seat, std::string frame);
  void TickWaiting(std::int64_t now);
  void TickRoom(Room& room, std::int64_t now);
  Seat* SeatOf(LinkId link);

  Links _links;
  Settle _settle;
  Clock _clock;
  std::mt19937_64 _random;
  std::uint64_t _rooms = 0;
  std::optional<std::int32_t> _fixedRoomSeed;
  std::vector<std::shared_ptr<Seat>> _waiting;            // in order of sign-up
  std::vector<std::shared_ptr<Room>> _playing;            // in order of pairing
  std::map<std::string, std::shared_ptr<Seat>> _tickets;  // every ticket still good
  std::map<LinkId, std::weak_ptr<Seat>> _linkSeats;
};

}  // namespace zintaro::server
