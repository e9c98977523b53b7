// The chat link: each login is handed a chat address with a ticket of its own
// ("/chat/<ticket>"), to which the client adds "?gid=&tid=&uid="; a link opens only
// when the ticket belongs to that uid. Over the link the heartbeat "1" is answered
// with "1"; a join (1001) puts the link in its team's room, and it and every chat
// line (1002) go to everyone in that room; a friend message (1003) goes to the links
// of the player its payload names in `destuid`. A frame is relayed only under its
// link's own uid, and what cannot be read is dropped. The address only says which
// room a link asks for: a join, a chat line and every delivery also need the player
// to be a member of that team now, as the store says, so nobody reads or writes the
// room of a team they are not in, or have left.
//
// Friend messages are also the server's record of which friends agreed to battle: a
// challenge (61), its acceptance (62 with value 1) by the challenged player, or a
// rematch (64 with value 1) from both sides makes the two players partners, whom the
// battle rooms pair with each other only; a refusal undoes it. A friend message must
// name its sender as the link's own uid, so an agreement always comes from the two
// players themselves.
//
// The rooms know nothing of sockets: links are numbers, and what goes out is handed
// to `Links`. Every call comes from the one thread that runs the listener.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace zintaro::server {

class ChatRooms {
 public:
  using LinkId = std::uint64_t;
  struct Links {
    std::function<void(LinkId, std::string)> send;
  };
  /// The id of the team `uid` belongs to now, "0" for none.
  using TeamOf = std::function<std::string(const std::string& uid)>;

  /// The path every chat address starts with.
  static constexpr std::string_view kPath = "/chat/";

  ChatRooms(Links links, TeamOf teamOf, std::uint64_t seed);

  /// A fresh ticket for `uid`'s chat address; the login's earlier one stops working.
  std::string IssueTicket(const std::string& uid);
  /// Takes a link to "/chat/<ticket>?gid=..&tid=..&uid=.." when the ticket is `uid`'s.
  bool Open(LinkId link, std::string_view target);
  bool Has(LinkId link) const { return _members.contains(link); }
  void Receive(LinkId link, std::string_view message);
  void Closed(LinkId link);

  /// The friend `uid` has last agreed to battle with, "" for none.
  std::string PartnerOf(const std::string& uid) const;

  /// The parts of a frame "cmd:room:uid:gid{payload}"; none when it is not one.
  struct Frame {
    int command = 0;
    std::string room;
    std::string uid;
    std::string payload;
  };
  static std::optional<Frame> ParseFrame(std::string_view message);
  /// The team id an account document records ("tid"), "0" when it has none.
  static std::string TeamIdOfDoc(std::string_view doc);

 private:
  struct Member {
    std::string uid;
    std::string room;  // the team room, from the address; joined after a 1001
    bool joined = false;
  };
  bool InTeam(const Member& member) const;
  /// Logs why a frame of `member`'s link goes nowhere.
  static void Dropped(const Member& member, std::string_view why);
  void SendToRoom(const std::string& room, const std::string& message);
  void SendToPlayer(const std::string& uid, const std::string& message);
  /// Ends `uid`'s agreement and its partner's.
  void ForgetPartners(const std::string& uid);
  /// Notes what a friend message from `from` to `to` says about a battle between them.
  void NoteFriendMessage(const std::string& from, const std::string& to, std::int64_t type,
                         std::int64_t value);

  Links _links;
  TeamOf _teamOf;
  std::mt19937_64 _random;
  std::map<std::string, std::string> _ticketOfUid;
  std::map<std::string, std::string> _uidOfTicket;
  std::map<LinkId, Member> _members;
  // Friend battles: who challenged whom (challenger -> challenged), who said yes to a
  // rematch with whom, and the agreed partners (both directions).
  std::map<std::string, std::string> _challenged;
  std::map<std::string, std::string> _rematchYes;
  std::map<std::string, std::string> _partners;
};

}  // namespace zintaro::server
