// The chat link end to end against the real local server: the login's chat address,
// the transport's heartbeat replies and messages, the service's connected and closed
// steps, a friend frame from one player to another, and a dropped link that the
// reconnect check brings back. Also the built-in parts that need no server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "battle/link/chat_web_socket.h"
#include "core/defines.h"
#include "core/frame_fixture.h"
#include "engine/core/json.h"
#include "engine/net/http_client.h"
#include "engine/net/network_system.h"
#include "engine/platform/main_thread.h"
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
  void Reconnect(const std::string& url) override { reconnects.push_back(url); }
  void Release() override { ++releases; }
  std::vector<std::string> texts, reconnects;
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
