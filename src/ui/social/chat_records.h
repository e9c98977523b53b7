// The chat link's vocabulary: the message types, a team member's post, and the
// payloads of chat lines, card-help notices and room entry, which the chat scripts
// read and write as JSON and hand to the team chat views.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Pelorin::Match3::Datas {

/// The type of every decoded chat-link message.
enum class ChatType : std::int32_t {
  EnterRoom = 1,
  TeamChat = 2,
  TeamChatSingleCache = 3,
  TeamHelp = 10,
  HelpOther = 11,
  LeaveTeam = 12,
  JoinTeam = 13,
  BattleRequest = 61,
  BattleReply = 62,
  FriendReady = 63,
  ReMatch = 64,
  UpdateInfo = 66,
  OffLine = 100,
  UpdateUser = 101,
};

enum class TeamPostType : std::int32_t { None = 0, Leader = 1, Member = 2, Admin = 3 };

/// A card-help notice: who asked for which card, and who gave.
class ChatHelpData : public engine::Object {
 public:
  std::string uid;
  std::int32_t gid = 0;
  std::string Service;
  std::string Method;
  std::string time;
  std::vector<std::string> users;
  bool receiveState = false;
  std::int32_t cardId = 0;
  std::string nickName;
};

/// One chat line; `type` is a `ChatType`.
class ChatData : public engine::Object {
 public:
  std::int32_t type = 0;
  std::string uid;
  std::string sendTime;
  TeamPostType teamPostType = TeamPostType::None;
  std::string nick;
  std::string icon;
  std::string msg;
  engine::Ref<ChatHelpData> data;
};

class ChatCacheData : public engine::Object {
 public:
  std::int32_t type = 0;
  std::int32_t online = 0;
  engine::Ref<ChatHelpData> data;
  std::string cache;
  std::vector<engine::Ref<ChatData>> Caches;
};

/// What entering the team room brings: the recent lines and who is online.
class EnterTeamChatData : public engine::Object {
 public:
  std::vector<std::string> cache;
  std::int32_t online = 0;
  std::int32_t type = 0;
  engine::Ref<ChatHelpData> data;
  std::vector<engine::Ref<ChatData>> Caches;
};

class OptChatTypeData : public engine::Object {
 public:
  std::int32_t type = 0;
};

class ChatDatas : public engine::Object {};

/// The body of an accepted friend challenge: the accepting player's cups.
class ChatDataMsg : public engine::Object {
 public:
  std::int32_t Cup = 0;
};

}  // namespace Pelorin::Match3::Datas
