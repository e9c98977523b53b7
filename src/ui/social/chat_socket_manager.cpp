/*
 * Passes the chat link's calls on through PATCHABLE, one hook to a method, with the arguments
 * unchanged. The link methods have no body beyond that hook. The two type tests also carry a
 * built-in answer for when no script takes the call.
 */
#include "ui/social/chat_socket_manager.h"

#include "engine/script/patch.h"
#include "ui/social/chat_records.h"

namespace Pelorin::Match3::Managers {

void ChatSocketManager::StartSocket() { PATCHABLE(StartSocket); }
void ChatSocketManager::StopSocket() { PATCHABLE(StopSocket); }
void ChatSocketManager::EnterChatRoom(bool wasInTeam) { PATCHABLE(EnterChatRoom, wasInTeam); }
void ChatSocketManager::QuitChatRoom() { PATCHABLE(QuitChatRoom); }
void ChatSocketManager::OnReceiveMsg(const std::string& msg) { PATCHABLE(OnReceiveMsg, msg); }
void ChatSocketManager::OnWSConnected() { PATCHABLE(OnWSConnected); }

bool ChatSocketManager::IsTournamentSocket(std::int32_t type) {
  PATCHABLE(IsTournamentSocket, type);
  return false;
}

bool ChatSocketManager::IsFriendsMatchSocket(std::int32_t type) {
  PATCHABLE(IsFriendsMatchSocket, type);
  // Both ends count: 61 and 64 pass, 60 and 65 do not.
  return type >= static_cast<std::int32_t>(Datas::ChatType::BattleRequest) &&
         type <= static_cast<std::int32_t>(Datas::ChatType::ReMatch);
}

}  // namespace Pelorin::Match3::Managers
