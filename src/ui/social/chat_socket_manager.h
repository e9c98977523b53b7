// The chat link's facade for the screens: decoded messages reach them by type through
// its events, which the chat scripts raise. Starting, stopping, entering and leaving
// the room and decoding are the scripts' (`Game/Social/ChatLink`); the friend-battle
// test is built in.
#pragma once

#include <cstdint>
#include <string>

#include "battle/link/custom_net_data.h"
#include "core/singleton.h"
#include "engine/core/event.h"

namespace Pelorin::Match3::Managers {

class ChatSocketManager : public ::Pelorin::Tools::Singleton<ChatSocketManager> {
 public:
  static engine::Ref<ChatSocketManager> Instance() { return Singleton::Instance(); }

  // ---- Scripted; without the chat scripts these do nothing.
  void StartSocket();
  /// The home page stops the link when its scene goes.
  void StopSocket();
  void EnterChatRoom(bool wasInTeam);
  void QuitChatRoom();
  /// Decodes one frame and raises the events below.
  void OnReceiveMsg(const std::string& msg);
  void OnWSConnected();
  /// Whether a message type is a tournament message; none are unless a script says so.
  bool IsTournamentSocket(std::int32_t type);

  /// True for the friend-battle types 61 to 64 (challenge, answer, readiness, rematch).
  bool IsFriendsMatchSocket(std::int32_t type);

  /// Plain delegates: a screen may add itself, or replace all others by assignment.
  engine::Event<void(std::int32_t, std::string)> OnChatProtocol;
  engine::Event<void(std::int32_t, engine::Ref<Datas::FriendMatchData>)> OnFriendsMatchProtocol;
  engine::Event<void(std::int32_t, std::string)> OnTournamentProtocol;
  engine::Event<void()> OnSocketConnected;
};

}  // namespace Pelorin::Match3::Managers
