// The battle sockets: the team link's address and prefixes, how its messages are
// told apart (an empty binary message is dropped, not read), its heartbeat and
// silence watchdog; the battle socket's refusals, the script handlers it calls and
// a replaced client that can no longer reach the scripts.
#include <gtest/gtest.h>

#include "battle/link/base_web_socket.h"
#include "battle/link/lib_ws.h"
#include "battle/link/ws_data_helper.h"
#include "battle/link/ws_manager.h"
#include "core/frame_fixture.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_fixture.h"
#include "engine/core/time.h"
#include "engine/net/websocket_client.h"
#include "script_host/lua_env_manager.h"

namespace Pelorin::Tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// The base's behaviour over a transport that only records what it is asked to send.
class RecordingSocket : public BaseWebSocket {
 public:
  // The test sets the state by hand, so the base can be taken through its states without a
  // connection.
  WebSocketState WSState() override { return state; }
  void Init() override {}
  bool IsReady() override { return state == WebSocketState::Open; }
  // Records the text untouched, while the text overload of SendMsg goes through FillContent first.
  // The test sees from this which messages get the content prefix.
  void SendOriginalMsg(const std::string& content) override { texts.push_back(content); }
  void SendMsg(const std::string& content) override { texts.push_back(FillContent(content)); }
  // Accepts in any state, so a heartbeat missing from `binaries` was held back by the base and not
  // refused here.
  bool SendMsg(const Bytes& content) override {
    binaries.push_back(content);
    return true;
  }
  void ClearEvents() override {}

  WebSocketState state = WebSocketState::Connecting;
  std::vector<std::string> texts;
  std::vector<Bytes> binaries;
};

// The watchdog and the heartbeat are timed, so these tests run on the frame fixture, whose
// Seconds() lets time pass.
class TeamLinkTest : public testing::FrameTest {};

TEST_F(TeamLinkTest, ConnectBuildsTheAddressAndBothPrefixesFromTheIds) {
  auto socket = engine::MakeRef<RecordingSocket>();
  // The ids land as tid 12, uid 345 and gid 15; the prefixes use only the first two.
  socket->Connect("ws://team.example/link", "12", "345", 15);
  EXPECT_EQ(socket->WsUri(), "ws://team.example/link?gid=15&tid=12&uid=345");
  EXPECT_EQ(socket->JoinPrefix(), "1001:12:345:3{}");
  EXPECT_EQ(socket->ContentPrefix(), "1002:12:345:3{0}");
  EXPECT_TRUE(socket->IsConnecting());

  socket->JoinTeam();
  // The payload holds a {0} of its own. It must survive, so the text put into the content prefix
  // may not be searched for placeholders again.
  socket->SendMsg(std::string(R"({"a":"{0}"})"));
  EXPECT_EQ(socket->texts, (std::vector<std::string>{"1001:12:345:3{}", R"(1002:12:345:3{"a":"{0}"})"}))
      << "the payload goes in as it is, braces and all";
  socket->CloseWebSocket();
  EXPECT_FALSE(socket->IsConnecting());
}

TEST_F(TeamLinkTest, TellsHeartbeatsFromMessagesAndDropsEmptyOnes) {
  auto socket = engine::MakeRef<RecordingSocket>();
  int heartbeats = 0;
  std::vector<std::string> texts;
  std::vector<Bytes> binaries;
  socket->OnReceivedHeartbeat.Add([&] { ++heartbeats; });
  socket->OnReceived.Add([&](const std::string& text) { texts.push_back(text); });
  socket->OnReceivedBytes.Add([&](const Bytes& bytes) { binaries.push_back(bytes); });

  // A heartbeat is the whole text "1"; "10" only starts with it and is passed on as a message.
  socket->OnStringMessageReceived("1");
  socket->OnStringMessageReceived("10");
  socket->OnBinaryMessageReceived({});
  // 49 is the ASCII code of "1", and a binary message is judged by its first byte. This one never
  // reaches OnReceivedBytes, while {50, 49} does, although it holds a 49 further on.
  socket->OnBinaryMessageReceived({49, 7});
  socket->OnBinaryMessageReceived({50, 49});
  // Of the text "1" and the binary {49, 7} just one raises the heartbeat signal, and neither turns
  // up as a message.
  EXPECT_EQ(heartbeats, 1);
  EXPECT_EQ(texts, std::vector<std::string>{"10"});
  EXPECT_EQ(binaries, (std::vector<Bytes>{{50, 49}}));
}

TEST_F(TeamLinkTest, TheWatchdogRaisesAgainEveryTenSecondsOfSilence) {
  // A fixed start for the wall clock, so the result does not depend on the machine's time.
  engine::Time::SetWallClockMs(1'000'000);
  auto socket = engine::MakeRef<RecordingSocket>();
  int timeouts = 0;
  socket->OnTimeout.Add([&] { ++timeouts; });
  socket->StartCountTimeout();
  // 25 s of silence pass the 10 s and 20 s marks, hence two timeouts; the third would come at 30
  // s.
  Seconds(25);
  EXPECT_EQ(timeouts, 2);

  // Five silent seconds have already run. Without the refresh the third timeout would fall within
  // the next nine.
  socket->RefreshTimeout();
  Seconds(9);
  EXPECT_EQ(timeouts, 2) << "a sign of life postpones it";
  socket->StopTimeout();
  // Three whole periods, so a watchdog that was only postponed would be heard again.
  Seconds(30);
  EXPECT_EQ(timeouts, 2);
}

TEST_F(TeamLinkTest, TheHeartbeatGoesOutEveryThreeSecondsOnlyWhileOpen) {
  auto socket = engine::MakeRef<RecordingSocket>();
  // Started while the state is still Connecting: the heartbeat may run, but must send nothing yet.
  socket->TaskStartHeartbeat();
  Seconds(2);
  EXPECT_TRUE(socket->binaries.empty());
  socket->state = BaseWebSocket::WebSocketState::Open;
  // Seven open seconds hold three beats, three seconds apart.
  Seconds(7);
  EXPECT_EQ(socket->binaries.size(), 3u);
  // One byte, the ASCII "1", which is also what the receiving side takes for a heartbeat.
  EXPECT_EQ(socket->binaries.front(), Bytes{49});
  socket->StopHeartbeat();
  Seconds(7);
  EXPECT_EQ(socket->binaries.size(), 3u);
}

TEST_F(TeamLinkTest, LibWSRefusesToSendWithoutAnOpenClient) {
  // A fresh socket has no client at all; after Connect it has one that is not open. Sending is
  // refused in both cases by returning false.
  auto socket = engine::MakeRef<LibWS>();
  EXPECT_FALSE(socket->IsReady());
  EXPECT_FALSE(socket->SendMsg(Bytes{1, 2}));
  int closes = 0;
  socket->OnClose.Add([&] { ++closes; });
  // Nothing has to answer at this address: no frame runs between Connect and the checks, so the
  // state is still Connecting.
  socket->Connect("ws://127.0.0.1:9/team", "1", "2", 3);
  EXPECT_EQ(socket->WSState(), BaseWebSocket::WebSocketState::Connecting);
  EXPECT_FALSE(socket->SendMsg(Bytes{1, 2}));
  socket->CloseWebSocket();
  // Closing raises OnClose once, even though the link never opened, and lets go of the client.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(socket->Client());
}

// ---- The battle socket -----------------------------------------------------------------

// Writes each handler's call into a log the test reads back.
constexpr const char* kHandlers = R"(
local Handlers = { log = {} }
function Handlers.GetInstance() return Handlers end
function Handlers:onConnected() self.log[#self.log + 1] = "open" end
function Handlers:onHandleMessage(data) self.log[#self.log + 1] = "data:" .. #data .. ":" .. data:byte(1) end
function Handlers:onUnsent(data) self.log[#self.log + 1] = "unsent:" .. #data .. ":" .. data:byte(1) end
function Handlers:onDisconnected(code, message) self.log[#self.log + 1] = "closed:" .. code .. ":" .. message end
function Handlers:onError(reason) self.log[#self.log + 1] = "error:" .. reason end
function Handlers.Log() return table.concat(Handlers.log, " ") end
return Handlers
)";

// Runs the socket manager against a real Lua environment whose only script is the logging handler
// table above.
class BattleSocketTest : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // The handlers are packed as a script asset, so the manager finds them by module name, the way
    // BindScript asks for them.
    engine::testing::WritePack(
        _dir.Path() / "pack", "1.0.0",
        {std::pair{engine::testing::Entry("Handlers.txt", "script", {"LuaScripts"}, kHandlers),
                   std::string(kHandlers)}});
    // The order counts: the assets must be ready before the Lua environment loads a module from
    // them, and the manager calls into that environment.
    ASSERT_TRUE(engine::Assets::Initialise({_dir.Path() / "pack", _dir.Path() / "cache", {}}));
    _env = OrlamEngine::Lua::LuaEnvManager::CreateInstance();
    manager = WSManager::CreateInstance();
  }
  void TearDown() override {
    // Taken down in reverse: the manager first, as it may call scripts, then the environment, then
    // the assets it loads from.
    WSManager::DestroyInstance();
    OrlamEngine::Lua::LuaEnvManager::DestroyInstance();
    engine::Assets::Shutdown();
    FrameTest::TearDown();
  }
  // Requires the module again. Lua keeps a loaded module, so this is the table the manager called,
  // with its log; with no call logged the result is an empty string.
  std::string Log() { return _env->RequireAndGetLocalTable("Handlers")->CallStaticFor<std::string>("Log"); }

  engine::testing::TempDir _dir;
  engine::Ref<OrlamEngine::Lua::LuaEnvManager> _env;
  engine::Ref<WSManager> manager;
};

TEST_F(BattleSocketTest, WithoutAClientItIsClosedAndRefusesToSend) {
  EXPECT_EQ(WSManager::GetInstance(), manager);
  // State numbers follow the WebSocket ready states, where 3 is closed and 0, seen in the next
  // test, is connecting.
  EXPECT_EQ(manager->State(), 3);
  EXPECT_EQ(manager->GetLatency(), 10000000);
  EXPECT_FALSE(manager->SendMessage({1}));
  manager->Disconnect(false);  // nothing to close
}

TEST_F(BattleSocketTest, HandsEveryEventToTheScriptAndForgetsAFinishedClient) {
  manager->BindScript("Handlers");
  manager->Connect("ws://127.0.0.1:9/battle");
  // This reference keeps the client usable for the test after the manager has dropped its own.
  auto client = manager->Client();
  ASSERT_TRUE(client);
  EXPECT_EQ(manager->URI, "ws://127.0.0.1:9/battle");
  EXPECT_EQ(manager->State(), 0);
  EXPECT_FALSE(manager->SendMessage({1})) << "refused while connecting";

  // The client's signals are raised by hand from here on, so the order of events is the test's and
  // no server is involved.
  client->Opened();
  client->BinaryReceived(Bytes{7, 1, 2});
  // The empty message must not reach the script. Its handler joins the first byte to a string, and
  // for empty data that byte is nil, which is an error in Lua.
  client->BinaryReceived(Bytes{});
  client->BinaryUnsent(Bytes{9, 8});
  client->Closed(4000, "bye");
  // An entry gives the length and then the first byte: "data:3:7" stands for {7, 1, 2},
  // "unsent:2:9" for {9, 8}. The empty message has left no entry.
  EXPECT_EQ(Log(), "open data:3:7 unsent:2:9 closed:4000:bye");
  EXPECT_FALSE(manager->Client());
  EXPECT_EQ(manager->State(), 3);
}

TEST_F(BattleSocketTest, AReplacedClientNoLongerReachesTheScript) {
  manager->BindScript("Handlers");
  manager->Connect("ws://127.0.0.1:9/a");
  auto first = manager->Client();
  manager->Connect("ws://127.0.0.1:9/b");
  auto second = manager->Client();
  ASSERT_NE(first, second);
  // Close and error make the manager forget its client. Heard from the first client, they would
  // drop the second one, which is the current link.
  first->Closed(1000, "late");
  first->Error("late");
  first->BinaryReceived(Bytes{1});
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(manager->Client(), second) << "the current client stays";

  second->Error("refused");
  EXPECT_EQ(Log(), "error:refused");
  // An error finishes a client just as a close does.
  EXPECT_FALSE(manager->Client());
}

TEST_F(BattleSocketTest, ASilentDisconnectTellsTheScriptNothing) {
  manager->BindScript("Handlers");
  manager->Connect("ws://127.0.0.1:9/a");
  auto client = manager->Client();
  // The client is let go without a word to the script. Its close, raised afterwards, must be
  // ignored as well, or the script would take it for a lost link.
  manager->Disconnect(true);
  EXPECT_FALSE(manager->Client());
  client->Closed(1000, "close");
  EXPECT_EQ(Log(), "");
}

// The scripts build their frames with the codec: each record must take the encoder of
// its own class, not the header-only one its base class has.
TEST_F(BattleSocketTest, ScriptsEncodeEachRecordWithTheEncoderOfItsClass) {
  // The script sets the fields and leaves the encoding to Transfer2Bytes. Both records go through
  // that one name, so the call has to pick the encoder by the record's class.
  _env->Env()->Run(R"(
    local codec = Native.WSDataHelper()
    local relay = Native.WCustomDataParam()
    relay.protocol, relay.seq, relay.symbol, relay.uid, relay.roomNo, relay.CustomData = 2003, 4, "", "me", "r1", "{}"
    encodedRelay = codec:Transfer2Bytes(relay)
    local join = Native.WCommonParam()
    join.protocol, join.symbol, join.uid, join.roomNo = 3000, "", "me", ""
    encodedJoin = codec:Transfer2Bytes(join)
  )",
                   "encode");
  auto codec = engine::MakeRef<Match3::Tools::WSDataHelper>();
  // Read back in C++. With the header-only encoder the CustomData text would be missing here.
  auto relay = codec->ReadCustomDataParam(_env->Env()->Globals()->Get<Bytes>("encodedRelay"));
  EXPECT_EQ(relay->seq, 4);
  // The text fields are optional; value_or turns an absent one into an empty string, so the check
  // fails instead of throwing.
  EXPECT_EQ(relay->uid.value_or(""), "me");
  EXPECT_EQ(relay->roomNo.value_or(""), "r1");
  EXPECT_EQ(relay->CustomData.value_or(""), "{}");
  auto join = codec->ReadCommonParam(_env->Env()->Globals()->Get<Bytes>("encodedJoin"));
  EXPECT_EQ(join->protocol, 3000);
  EXPECT_EQ(join->uid.value_or(""), "me");
}

}  // namespace
}  // namespace Pelorin::Tools
