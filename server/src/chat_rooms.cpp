/*
 * Admits chat links by ticket and relays each frame they send to a team's joined links or to one
 * player's links. IssueTicket has to come before Open, which makes the member record that Receive
 * looks up by link and Closed erases. The joined flag alone opens no room: InTeam asks _teamOf
 * again at each join, line and delivery. Friend frames also feed the challenge, rematch and
 * partner maps, which are keyed by uid and so outlive the links; PartnerOf reads the result.
 */
#include "chat_rooms.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <fmt/format.h>
#include <boost/json.hpp>

namespace zintaro::server {

namespace json = boost::json;

namespace {

// ParseFrame accepts commands of exactly four digits, so a new one must have four as well.
constexpr int kJoin = 1001;
constexpr int kChat = 1002;
constexpr int kFriend = 1003;
// The friend-battle message types of a friend message.
constexpr std::int64_t kFriendChallenge = 61;
constexpr std::int64_t kFriendAnswer = 62;
constexpr std::int64_t kFriendRematch = 64;
constexpr std::size_t kMaxIdLength = 64;

/// A whole number of a message, 0 when it is missing or something else.
std::int64_t NumberField(const json::object& fields, std::string_view key) {
  const json::value* value = fields.if_contains(key);
  if (!value) return 0;
  if (value->is_int64()) return value->get_int64();
  // The parser uses the unsigned kind for numbers above the signed range; the cast makes them
  // negative, so they match no message type and are never a yes.
  if (value->is_uint64()) return static_cast<std::int64_t>(value->get_uint64());
  return 0;
}

// A ':' is refused here, and it could not work in a room id anyway, since it ends the room field
// of a frame.
bool IsId(std::string_view text) {
  return !text.empty() && text.size() <= kMaxIdLength &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// The value of `key` in a query "a=1&b=2"; none when absent.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view key) {
  // The first pair with the key wins, and a pair without '=' is passed over. The value is a view
  // into the query, with no percent-decoding.
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const auto eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

/// Splits off the text before the next ':'.
std::optional<std::string_view> Take(std::string_view& text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view part = text.substr(0, colon);
  text.remove_prefix(colon + 1);
  return part;
}

}  // namespace

ChatRooms::ChatRooms(Links links, TeamOf teamOf, std::uint64_t seed)
    : _links(std::move(links)), _teamOf(std::move(teamOf)), _random(seed) {}

std::string ChatRooms::IssueTicket(const std::string& uid) {
  // Both maps change together: without this erase the old ticket would still find its uid. Links
  // already open stay open, as a member record holds no ticket.
  if (auto old = _ticketOfUid.find(uid); old != _ticketOfUid.end()) _uidOfTicket.erase(old->second);
  const std::string ticket = fmt::format("{:016x}{:016x}", _random(), _random());
  _ticketOfUid[uid] = ticket;
  _uidOfTicket[ticket] = uid;
  return ticket;
}

bool ChatRooms::Open(LinkId link, std::string_view target) {
  if (!target.starts_with(kPath)) return false;
  target.remove_prefix(kPath.size());
  const auto question = target.find('?');
  if (question == std::string_view::npos) return false;
  // The ticket is looked up but not used up, so the same address can open another link until a new
  // ticket is issued.
  const auto owner = _uidOfTicket.find(std::string(target.substr(0, question)));
  const std::string_view query = target.substr(question + 1);
  const auto uid = QueryValue(query, "uid");
  const auto tid = QueryValue(query, "tid");
  if (owner == _uidOfTicket.end() || !uid || *uid != owner->second || !tid || !IsId(*tid)) return false;
  _members[link] = Member{.uid = owner->second, .room = std::string(*tid), .joined = false};
  std::printf("chat link %llu uid=%s tid=%s\n", static_cast<unsigned long long>(link), owner->second.c_str(),
              std::string(*tid).c_str());
  return true;
}

// "1002:7:ab:5{...}" gives command 1002, room "7", uid "ab" and a payload starting at the brace;
// the digits of the fourth field are skipped. With nothing after them the payload is empty, and it
// is still a frame.
std::optional<ChatRooms::Frame> ChatRooms::ParseFrame(std::string_view message) {
  auto command = Take(message);
  auto room = Take(message);
  auto uid = Take(message);
  // Four digits and nothing else also keep std::stoi below from throwing.
  if (!command || !room || !uid || command->size() != 4 ||
      !std::ranges::all_of(*command, [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  const auto payloadAt =
      std::find_if(message.begin(), message.end(), [](unsigned char c) { return !std::isdigit(c); });
  return Frame{.command = std::stoi(std::string(*command)),
               .room = std::string(*room),
               .uid = std::string(*uid),
               .payload = std::string(payloadAt, message.end())};
}

std::string ChatRooms::TeamIdOfDoc(std::string_view doc) {
  boost::system::error_code error;
  const json::value value = json::parse(doc, error);
  const auto* fields = value.if_object();
  const json::value* tid = fields ? fields->if_contains("tid") : nullptr;
  if (error || !tid) return "0";
  if (tid->is_int64()) return std::to_string(tid->get_int64());
  if (tid->is_uint64()) return std::to_string(tid->get_uint64());
  // Room ids are compared as text, so 7, 7.0 and "7" must all come out as "7".
  if (tid->is_double()) return std::to_string(static_cast<std::int64_t>(tid->get_double()));
  if (tid->is_string()) return std::string(tid->get_string());
  return "0";
}

void ChatRooms::Receive(LinkId link, std::string_view message) {
  auto member = _members.find(link);
  if (member == _members.end()) return;
  // The heartbeat has no ':' and would be dropped as unreadable if it reached ParseFrame.
  if (message == "1") return _links.send(link, "1");
  const auto frame = ParseFrame(message);
  if (!frame) return Dropped(member->second, "not a frame");
  // Only under the link's own uid: nobody speaks for another player.
  if (frame->uid != member->second.uid) return Dropped(member->second, "sent under another uid");
  switch (frame->command) {
    case kJoin:
      // Only the team room of the address, and only a team the player is in.
      if (frame->room != member->second.room) return Dropped(member->second, "a join to another room");
      if (!InTeam(member->second)) {
        std::printf("chat join refused: uid=%s is not in team %s\n", member->second.uid.c_str(),
                    member->second.room.c_str());
        return;
      }
      // Set before the relay, because SendToRoom skips links that have not joined; this way the
      // joining player gets its own join frame back.
      member->second.joined = true;
      std::printf("chat: uid=%s joined room %s\n", member->second.uid.c_str(), member->second.room.c_str());
      return SendToRoom(member->second.room, std::string(message));
    case kChat:
      if (frame->room != member->second.room) return Dropped(member->second, "a line to another room");
      if (!InTeam(member->second)) return Dropped(member->second, "not in the team");
      if (!member->second.joined) return Dropped(member->second, "not joined");
      return SendToRoom(member->second.room, std::string(message));
    // Friend messages need no team and no join, and the frame's room is not compared with the
    // link's.
    case kFriend: {
      boost::system::error_code error;
      const json::value payload = json::parse(frame->payload, error);
      const auto* fields = payload.if_object();
      const json::value* dest = fields ? fields->if_contains("destuid") : nullptr;
      // A payload that is not an object leaves dest null, so past this test fields can be used
      // without another check.
      if (error || !dest || !dest->is_string())
        return Dropped(member->second, "a friend message names nobody");
      // The receiver takes the payload's uid for the sender: it must be the link's own.
      const json::value* sender = fields->if_contains("uid");
      if (!sender || !sender->is_string() || sender->get_string() != member->second.uid)
        return Dropped(member->second, "a friend message under another uid");
      const std::string to(dest->get_string());
      // The agreement is noted even when the receiver has no link open and the message reaches
      // nobody.
      NoteFriendMessage(member->second.uid, to, NumberField(*fields, "type"), NumberField(*fields, "value"));
      return SendToPlayer(to, std::string(message));
    }
    default: return Dropped(member->second, "an unknown command");
  }
}

void ChatRooms::Dropped(const Member& member, std::string_view why) {
  std::printf("chat warning: a frame of uid=%s in room %s dropped: %.*s\n", member.uid.c_str(),
              member.room.c_str(), static_cast<int>(why.size()), why.data());
}

void ChatRooms::Closed(LinkId link) {
  auto member = _members.find(link);
  if (member == _members.end()) return;
  std::printf("chat link %llu of uid=%s closed\n", static_cast<unsigned long long>(link),
              member->second.uid.c_str());
  _members.erase(member);
}

// When A sends 61 to B, _challenged[A] becomes B. B's 62 arrives with from = B and to = A, finds
// that entry and, with value 1, makes them partners.
void ChatRooms::NoteFriendMessage(const std::string& from, const std::string& to, std::int64_t type,
                                  std::int64_t value) {
  // Older agreements go first: if A was paired with C, C's entry would otherwise go on naming A
  // after A agrees with B.
  auto agree = [this](const std::string& a, const std::string& b) {
    ForgetPartners(a);
    ForgetPartners(b);
    _partners[a] = b;
    _partners[b] = a;
    std::printf("chat: %s and %s agreed to a friend battle\n", a.c_str(), b.c_str());
  };
  switch (type) {
    // A player has one open challenge at a time; a new one replaces the last, and an answer to the
    // replaced one no longer counts.
    case kFriendChallenge: _challenged[from] = to; return;
    case kFriendAnswer: {
      // Only the challenged player's answer to that challenge counts.
      auto challenge = _challenged.find(to);
      if (challenge == _challenged.end() || challenge->second != from) return;
      // Used up by a yes and a no alike, so a second answer to the same challenge finds nothing.
      _challenged.erase(challenge);
      if (value == 1) agree(from, to);
      return;
    }
    case kFriendRematch:
      if (value != 1) {
        // Taking back a yes clears it whoever it was for, but the agreement ends only if it is
        // with this very player.
        _rematchYes.erase(from);
        if (PartnerOf(from) == to) ForgetPartners(from);
        return;
      }
      // The first yes waits here and the second one completes the pair, in either order. Both are
      // then erased, so the next rematch needs two new ones.
      _rematchYes[from] = to;
      if (auto other = _rematchYes.find(to); other != _rematchYes.end() && other->second == from) {
        _rematchYes.erase(from);
        _rematchYes.erase(to);
        agree(from, to);
      }
      return;
    default: return;
  }
}

std::string ChatRooms::PartnerOf(const std::string& uid) const {
  auto it = _partners.find(uid);
  return it == _partners.end() ? std::string() : it->second;
}

void ChatRooms::ForgetPartners(const std::string& uid) {
  auto it = _partners.find(uid);
  if (it == _partners.end()) return;
  // Copied because the erase below destroys the string it comes from.
  const std::string other = it->second;
  _partners.erase(it);
  // The partner's entry goes only if it still points back at uid.
  if (auto back = _partners.find(other); back != _partners.end() && back->second == uid)
    _partners.erase(back);
}

bool ChatRooms::InTeam(const Member& member) const {
  // A player without a team is in team "0", which would match a room "0" if that were not ruled
  // out first.
  return member.room != "0" && _teamOf(member.uid) == member.room;
}

void ChatRooms::SendToRoom(const std::string& room, const std::string& message) {
  if (room == "0") return;  // room 0 is no team
  int reached = 0;
  // An iterator into _members is held while send runs, so send must not lead back into Closed for
  // the link being served.
  for (auto& [link, member] : _members) {
    if (!member.joined || member.room != room) continue;
    // A player who has left the team since joining hears no more of it.
    if (!InTeam(member)) {
      std::printf("chat: uid=%s has left team %s and hears its room no more\n", member.uid.c_str(),
                  room.c_str());
      // Hearing the room again takes a new join, even if the player returns to the team.
      member.joined = false;
      continue;
    }
    _links.send(link, message);
    ++reached;
  }
  std::printf("chat: a frame to room %s reached %d links\n", room.c_str(), reached);
}

// Reaches each open link of the player, joined or not. With none open the message is gone, as
// nothing is kept for later.
void ChatRooms::SendToPlayer(const std::string& uid, const std::string& message) {
  for (const auto& [link, member] : _members)
    if (member.uid == uid) _links.send(link, message);
}

}  // namespace zintaro::server
