// The chat link end to end against the real local server: the login's chat address,
// the transport's heartbeat replies and messages, the service's connected and closed
// steps, a friend frame from one player to another, and a dropped link that the
// reconnect check brings back. Also the transport's events, the built-in parts that
// need no server, and the chat script's room lines over a socket that records what
// it is asked to send.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "battle/link/chat_web_socket.h"
#include "content_scripts.h"
#include "core/defines.h"
#include "core/frame_fixture.h"
#include "engine/core/json.h"
#include "engine/net/http_client.h"
#include "engine/net/network_system.h"
#include "engine/platform/main_thread.h"
#include "engine/script/lua_state.h"
#include "local_server.h"
#include "net/http_service.h"
#include "net/lib_http_util.h"
#include "net/loopback.h"
#include "ui/social/chat_service.h"
#include "ui/social/chat_socket_manager.h"

namespace Pelorin::Match3::Services {
namespace {

using Tools::ChatSocket;
using Tools::ChatWebSocket;

/// Records what a socket sends instead of sending it.
class RecordingSocket : public ChatSocket {
 public:
  using ChatSocket::Reconnect;
  using ChatSocket::SendMsg;
  void SendMsg(const std::string& text) override { texts.push_back(text); }
  void SendMsg(const Bytes& bytes) override { binaries.emplace_back(bytes.begin(), bytes.end()); }
  void Reconnect(const std::string& url) override { reconnects.push_back(url); }
  void Release() override { ++releases; }
  /// The link opened, as the working socket reports it.
  void Open() {
    _isOpend = true;
    OnConnected();
  }
  void Drop() {
    _isOpend = false;
    OnClose();
  }
  std::vector<std::string> texts, binaries, reconnects;
  int releases = 0;
};

class ChatLinkTest : public Tools::testing::FrameTest {
 protected:
  void TearDown() override {
    for (auto& chat : _services) chat->StopChatWS();
    _services.clear();
    ChatService::ResetSingleton();
    engine::HttpClient::Shutdown();
    HttpService::Instance()->Dispose();
    Tools::LibHttpUtil::Reset();
    FrameTest::TearDown();
  }

  static bool Pump(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      Steps(1);
      engine::NetworkSystem::Step();
      engine::MainThread::Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  /// Logs a device in; its uid and chat address.
  std::pair<std::string, std::string> LogIn(const std::string& url, const std::string& device) {
    auto util = Tools::LibHttpUtil::Create();
    std::string answer;
    util->Post(
        url + "/UserService/login", R"({"deviceId":")" + device + R"("})", std::nullopt,
        [&](const std::string& data) { answer = data; }, [](std::int32_t, const std::string&) {},
        Datas::PostRetryType::NoExtraRetry);
    EXPECT_TRUE(Pump([&] { return !answer.empty(); }));
    auto json = engine::Json::Parse(answer);
    return {json->StringOr("uid", ""), json->StringOr("imUrl", "")};
  }

  /// A chat service of its own (the game has one; a test plays two players).
  engine::Ref<ChatService> Open(const std::pair<std::string, std::string>& login) {
    auto chat = engine::MakeRef<ChatService>();
    chat->Url = login.second;
    chat->Uid = login.first;
    chat->Gid = Datas::Defines::HttpVal::Gid;
    chat->SetAutoReconnect(true);
    auto socket = engine::MakeRef<ChatWebSocket>();
    chat->AttachSocket(socket);
    socket->Connect(chat->LinkAddress());
    _services.push_back(chat);
    return chat;
  }

  std::vector<engine::Ref<ChatService>> _services;
};

TEST_F(ChatLinkTest, TwoPlayersTalkOverTheLocalServerAndADroppedLinkComesBack) {
  zintaro::Tools::LocalServer server;
  ASSERT_TRUE(server.Start()) << server.Failure();
  const auto ann = LogIn(server.Url(), "chat-ann");
  const auto bo = LogIn(server.Url(), "chat-bo");
  ASSERT_TRUE(ann.second.starts_with("ws://")) << ann.second;

  auto a = Open(ann);
  auto b = Open(bo);
  int aConnected = 0;
  std::vector<std::string> bReceived;
  a->OnSocketConnected.Add([&] { ++aConnected; });
  b->OnSocketReceived.Add([&](const std::string& text) { bReceived.push_back(text); });
  ASSERT_TRUE(Pump([&] { return a->IsConnected() && b->IsConnected(); }));
  EXPECT_TRUE(a->IsUserOnline());
  EXPECT_EQ(aConnected, 1);

  // The heartbeat is answered as a heartbeat, never as a message.
  int heartbeats = 0;
  a->ChatWS()->OnReceivedHeartbeat.Add([&] { ++heartbeats; });
  a->ChatWS()->SendMsg(std::string("1"));
  ASSERT_TRUE(Pump([&] { return heartbeats > 0; }));

  const std::string payload = R"({"type":61,"uid":")" + ann.first +
                              R"(","nick":"<color=red>Ann</color> \"🦊\"","value":90,"destuid":")" +
                              bo.first + R"("})";
  a->SendFriendsImData(payload);
  ASSERT_TRUE(Pump([&] { return !bReceived.empty(); }));
  EXPECT_EQ(bReceived.front(), "1003:0:" + ann.first + ":15" + payload);

  // A drop: the service hears of it, and the reconnect check brings the link back.
  int aDropped = 0;
  a->OnSocketDisconnected.Add([&] { ++aDropped; });
  a->ChatWS()->Close();
  ASSERT_TRUE(Pump([&] { return aDropped == 1; }));
  EXPECT_FALSE(a->IsConnected());
  EXPECT_FALSE(a->IsUserOnline());
  a->StartReconnectCheck(0.05f);
  ASSERT_TRUE(Pump([&] { return a->IsConnected(); }));
  EXPECT_EQ(aConnected, 2);
  bReceived.clear();
  a->SendFriendsImData(payload);
  ASSERT_TRUE(Pump([&] { return !bReceived.empty(); })) << "the link works again";

  // Released for good: no close reaches the service, and nothing reconnects.
  a->StopChatWS();
  EXPECT_FALSE(a->ChatWS());
  EXPECT_FALSE(a->IsReconnectChecking());
  EXPECT_EQ(aDropped, 1);
}

TEST_F(ChatLinkTest, ALinkAddressWithAnotherPlayersUidIsRefused) {
  zintaro::Tools::LocalServer server;
  ASSERT_TRUE(server.Start()) << server.Failure();
  auto ann = LogIn(server.Url(), "chat-ann");
  ann.first = "999";
  auto a = Open(ann);
  int closed = 0;
  a->OnSocketDisconnected.Add([&] { ++closed; });
  ASSERT_TRUE(Pump([&] { return closed > 0; }));
  EXPECT_FALSE(a->IsConnected());
}

// The transport over a client whose events the test raises: heartbeat replies told from
// messages (an empty binary message is dropped), a release that tells nobody, and a
// close or an error that ends in one `OnClose` and forgets the client.
TEST_F(ChatLinkTest, TheChatSocketTellsRepliesFromMessagesAndReportsTheLinksEnd) {
  using Bytes = ChatSocket::Bytes;
  auto socket = engine::MakeRef<ChatWebSocket>();
  int heartbeats = 0, connected = 0, closes = 0;
  std::vector<std::string> texts;
  std::vector<Bytes> binaries;
  socket->OnReceivedHeartbeat.Add([&] { ++heartbeats; });
  socket->OnConnected.Add([&] { ++connected; });
  socket->OnClose.Add([&] { ++closes; });
  socket->OnReceived.Add([&](const std::string& text) { texts.push_back(text); });
  socket->OnReceivedBytes.Add([&](const Bytes& bytes) { binaries.push_back(bytes); });
  socket->Reconnect();
  EXPECT_FALSE(socket->Client()) << "no address: nothing to reconnect";

  socket->Connect("ws://127.0.0.1:9/chat/t");
  auto first = socket->Client();
  ASSERT_TRUE(first);
  first->Opened();
  EXPECT_TRUE(socket->IsOpened());
  EXPECT_EQ(connected, 1);
  for (const char* text : {"1", "1x", "10"}) first->TextReceived(text);
  for (const Bytes& bytes : {Bytes{49, 7}, Bytes{50}, Bytes{}}) first->BinaryReceived(bytes);
  EXPECT_EQ(heartbeats, 2) << "the text 1 and a binary message opening with 49";
  EXPECT_EQ(texts, (std::vector<std::string>{"1x", "10"}));
  EXPECT_EQ(binaries, std::vector<Bytes>{Bytes{50}});

  socket->Release();
  EXPECT_FALSE(socket->Client());
  EXPECT_FALSE(socket->IsOpened());
  first->Closed(1000, "late");
  EXPECT_EQ(closes, 0) << "a released client tells nobody";

  Pelorin::Tools::testing::CapturedLog log(engine::LogLevel::Error);
  socket->Reconnect("ws://127.0.0.1:9/chat/u");
  auto second = socket->Client();
  second->Opened();
  socket->Close();
  EXPECT_EQ(closes, 0) << "heard once the close completes";
  second->Closed(1000, "bye");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(socket->Client());
  EXPECT_EQ(log.Count("WebSocket OnClosed!  Code:1000  Msg:bye"), 1);

  socket->Connect("ws://127.0.0.1:9/chat/v");
  socket->Client()->Error("");
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(socket->Client());
  EXPECT_EQ(log.Count("WebSocket OnError!  Unknown Error!"), 1);
}

TEST_F(ChatLinkTest, TheBuiltInStepsOfTheService) {
  auto chat = engine::MakeRef<ChatService>();
  _services.push_back(chat);
  auto socket = engine::MakeRef<RecordingSocket>();
  chat->SendFriendsImData("{}");  // no socket: nothing, and no failure
  chat->AttachSocket(socket);
  chat->Uid = "100200";
  chat->Gid = 15;
  chat->SendFriendsImData("{}");
  EXPECT_EQ(socket->texts, std::vector<std::string>{"1003:0:100200:15{}"});

  int connected = 0, received = 0;
  chat->OnSocketConnected.Add([&] { ++connected; });
  chat->OnSocketReceived.Add([&](const std::string&) { ++received; });
  socket->OnConnected();
  socket->OnConnected();  // reported again: rejoins, raises nothing
  EXPECT_EQ(connected, 1);
  socket->OnReceived(std::string());
  socket->OnReceived(std::string("x"));
  EXPECT_EQ(received, 1);
  {
    Pelorin::Tools::testing::CapturedLog log(engine::LogLevel::Error);
    socket->OnReceivedBytes(std::vector<std::uint8_t>{50, 51});
    socket->OnReceivedBytes(std::vector<std::uint8_t>{});
    EXPECT_EQ(log.Count("----> Socket OnReceivedBytes Error!"), 1);
    EXPECT_EQ(received, 1);  // bytes never reach the scripts
  }

  // The reconnect check: nothing while connected, the address once the link is down.
  chat->Url = "ws://chat.example/chat/t";
  chat->SetAutoReconnect(true);
  chat->CheckReconnect();
  EXPECT_TRUE(socket->reconnects.empty());
  socket->OnClose();
  EXPECT_FALSE(chat->IsConnected());
  chat->CheckReconnect();
  EXPECT_EQ(socket->reconnects, std::vector<std::string>{"ws://chat.example/chat/t?gid=15&tid=0&uid=100200"});

  // Without a socket the check stops for good.
  chat->StopChatWS();
  EXPECT_EQ(socket->releases, 1);
  chat->SetAutoReconnect(true);
  chat->StartReconnectCheck(0.01f);
  chat->CheckReconnect();
  EXPECT_FALSE(chat->AutoReconnect());
  EXPECT_FALSE(chat->IsReconnectChecking());
}

// The chat script over the real service and a recording socket: the player's team is
// `user.team.tid`, and `room(text)` is a frame the server sends.
class ChatRoomLinesTest : public ChatLinkTest {
 protected:
  void SetUp() override {
    ChatLinkTest::SetUp();
    _lua = engine::MakeRef<engine::LuaState>();
    _lua->AddLoader(
        [](std::string_view module, std::string&) { return zintaro::testing::ContentScript(module); });
    _lua->Run(R"(
      user = { team = { tid = 41 }, nickName = "Ann" }
      package.preload["Game/Model/ModelManager"] = function()
        return { GetInstance = function() return { GetUserInfoData = function() return user end } end }
      end
      package.preload["Game/Network/Messages/HallMessage"] = function() return {} end
      require("Game/Social/ChatLink").Install()
      function say(text) Native.ChatService.Instance():SendChatMsg(text, Native.TeamPostType.Member) end
    )",
              "chat_link_stage");
    _chat = ChatService::Instance();
    _chat->Uid = "100";
    _chat->Gid = 15;
    _socket = engine::MakeRef<RecordingSocket>();
    _chat->AttachSocket(_socket);
  }
  void TearDown() override {
    _socket = {};
    _chat = {};
    _lua = {};  // its patches go with it
    Managers::ChatSocketManager::ResetSingleton();
    ChatLinkTest::TearDown();
  }
  /// What the socket was asked to send since the last call, heartbeats and joins left out.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const auto& text : _socket->texts)
      if (text.starts_with("1002:")) lines.push_back(text);
    _socket->texts.clear();
    return lines;
  }
  /// The message of a sent line "1002:41:100:15{...}".
  static std::string MessageOf(const std::string& line) {
    auto json = engine::Json::Parse(line.substr(line.find('{')));
    return json ? json->StringOr("msg", "") : std::string();
  }
  void Joined(const std::string& room) { _socket->OnReceived("1001:" + room + ":100:15{}"); }

  engine::Ref<engine::LuaState> _lua;
  engine::Ref<ChatService> _chat;
  engine::Ref<RecordingSocket> _socket;
};

// A line typed right after joining a team, before the server has confirmed the join,
// is kept and goes once the room is joined, in the order typed, and only once however
// often the join is confirmed.
TEST_F(ChatRoomLinesTest, ALineTypedBeforeTheJoinIsConfirmedGoesOnceTheRoomIsJoined) {
  _lua->Run("Native.ChatSocketManager.Instance():EnterChatRoom(true)");
  EXPECT_TRUE(_socket->texts.empty()) << "the join waits for the link to open";
  _socket->Open();
  ASSERT_EQ(_socket->texts.size(), 1u);
  EXPECT_TRUE(_socket->texts.front().starts_with("1001:41:100:15{")) << _socket->texts.front();
  _lua->Run("say('hello') say('are you there?')");
  EXPECT_TRUE(Lines().empty()) << "the room hears only a joined link";

  Joined("41");
  EXPECT_TRUE(_chat->IsJoinedTeam());
  EXPECT_TRUE(_socket->binaries.empty()) << "chat frames are text messages";
  const auto sent = Lines();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].starts_with("1002:41:100:15{")) << sent[0];
  EXPECT_EQ(MessageOf(sent[0]), "hello");
  EXPECT_EQ(MessageOf(sent[1]), "are you there?");
  Joined("41");
  EXPECT_TRUE(Lines().empty()) << "a second confirmation sends nothing again";

  _lua->Run("say('now joined')");
  ASSERT_EQ(Lines().size(), 1u) << "a joined room takes a line at once";
}

// While a dropped link comes back the line waits; one typed for a team the player has
// left since, or in no team at all, goes nowhere.
TEST_F(ChatRoomLinesTest, ALineWaitsForTheLinkToComeBackButNeverReachesAnotherTeam) {
  _socket->Open();
  Joined("41");
  _socket->Drop();
  EXPECT_FALSE(_chat->IsJoinedTeam());
  _lua->Run("say('while away')");
  _socket->Open();
  EXPECT_TRUE(Lines().empty());
  Joined("41");
  const auto sent = Lines();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(MessageOf(sent[0]), "while away");

  _socket->Drop();
  _lua->Run("say('for the old team') user.team.tid = 52");
  _socket->Open();
  Joined("52");
  EXPECT_TRUE(Lines().empty()) << "typed for team 41";

  _socket->Drop();
  _lua->Run("say('before leaving') Native.ChatSocketManager.Instance():QuitChatRoom()");
  Joined("52");
  EXPECT_TRUE(Lines().empty()) << "leaving the team drops what waits for its room";
  _lua->Run("user.team.tid = 0 say('in no team')");
  Joined("0");
  EXPECT_TRUE(Lines().empty());
}

// A friend message sent while the link connects, or while a dropped link comes back,
// waits and goes once the link is open, in the order sent and once; a full queue lets
// its oldest go, and a link stopped for good drops what waits.
TEST_F(ChatRoomLinesTest, AFriendMessageSentWhileTheLinkConnectsGoesOnceItIsOpen) {
  const auto friendMessages = [this] {
    std::vector<std::pair<int, int>> typeAndValue;
    for (const auto& text : _socket->texts) {
      if (!text.starts_with("1003:")) continue;
      auto json = engine::Json::Parse(text.substr(text.find('{')));
      EXPECT_TRUE(json && json->StringOr("destuid", "") == "200") << text;
      if (json)
        typeAndValue.emplace_back(static_cast<int>(json->IntOr("type", 0)),
                                  static_cast<int>(json->IntOr("value", -1)));
    }
    _socket->texts.clear();
    return typeAndValue;
  };
  const auto rematch = [this](int value) {
    _lua->Run(
        ("Native.ChatService.Instance():BattleFirendsRematch('200', " + std::to_string(value) + ")").c_str());
  };
  using Sent = std::vector<std::pair<int, int>>;

  _lua->Run("Native.ChatService.Instance():BattleResponseFriendsMatch('200', 1, '{}')");
  rematch(1);
  EXPECT_TRUE(friendMessages().empty()) << "nothing goes before the link is open";
  _socket->Open();
  EXPECT_EQ(friendMessages(), (Sent{{62, 1}, {64, 1}}));
  _socket->Open();
  EXPECT_TRUE(friendMessages().empty()) << "a second opening sends nothing again";
  rematch(0);
  EXPECT_EQ(friendMessages(), (Sent{{64, 0}})) << "an open link takes a message at once";

  _socket->Drop();
  for (int i = 0; i < 21; ++i) rematch(i);
  _socket->Open();
  const auto sent = friendMessages();
  ASSERT_EQ(sent.size(), 20u) << "the queue is bounded";
  EXPECT_EQ(sent.front(), (std::pair{64, 1})) << "the oldest gave way";
  EXPECT_EQ(sent.back(), (std::pair{64, 20}));

  _socket->Drop();
  rematch(1);
  _lua->Run("Native.ChatSocketManager.Instance():StopSocket()");
  _chat->AttachSocket(_socket);
  _socket->Open();
  EXPECT_TRUE(friendMessages().empty()) << "a stopped link drops what waits";
}

TEST(ChatSocketManagerTest, OnlyTheFourFriendBattleTypesAreFriendMessages) {
  auto manager = Managers::ChatSocketManager::Instance();
  for (const auto& [type, expected] : std::vector<std::pair<int, bool>>{
           {60, false}, {61, true}, {62, true}, {63, true}, {64, true}, {65, false}, {2, false}}) {
    EXPECT_EQ(manager->IsFriendsMatchSocket(type), expected) << type;
    EXPECT_FALSE(manager->IsTournamentSocket(type));
  }
  Managers::ChatSocketManager::ResetSingleton();
}

}  // namespace
}  // namespace Pelorin::Match3::Services
