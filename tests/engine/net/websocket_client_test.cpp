/*
 * Drives the WebSocket client against the loopback server and checks the exact order of its
 * events. Helpers subscribe to a client and log what it reports; a test then acts, pumps until the
 * log shows an end, and compares the whole log, so a missing or extra event fails it too. The
 * cases cover echo, closing from either side, failed connects, trusted TLS, destruction, unsent
 * messages and idle time-outs.
 */
#include "engine/net/websocket_client.h"

#include <gtest/gtest.h>

#include "engine/net/net_settings.h"
#include "loopback_server.h"
#include "net_test_support.h"

namespace engine {
namespace {

using testing::LoopbackServer;
using testing::PumpUntil;

// Everything a client reported, in order, as short lines.
struct Recorder {
  std::vector<std::string> lines;
  // Set by a close or an error alike, so tests can wait for the end without knowing which one
  // comes.
  bool ended = false;

  // The handlers capture `this`, so the recorder must stay alive while the client can still raise
  // events.
  void Attach(WebSocketClient& ws) {
    ws.Opened.Add([this] { lines.push_back("open"); });
    ws.TextReceived.Add([this](const std::string& t) { lines.push_back("text " + t); });
    ws.BinaryReceived.Add([this](const std::vector<std::uint8_t>& b) {
      lines.push_back("binary " + std::string(b.begin(), b.end()));
    });
    ws.Closed.Add([this](std::uint16_t code, const std::string& reason) {
      lines.push_back("closed " + std::to_string(code) + " " + reason);
      ended = true;
    });
    ws.Error.Add([this](const std::string&) {
      lines.push_back("error");
      ended = true;
    });
  }
};

TEST(WebSocketClient, EchoesTextAndBinaryAndClosesByEitherSide) {
  LoopbackServer server;
  Recorder rec;
  auto ws = WebSocketClient::Create(server.WsBase() + "/ws");
  rec.Attach(*ws);
  // A client that has not connected refuses to send and reports it through the return value.
  EXPECT_FALSE(ws->SendText("too early"));
  ws->Connect();
  EXPECT_EQ(ws->GetState(), WebSocketClient::State::Connecting);
  EXPECT_TRUE(rec.lines.empty());  // never inside the call
  ASSERT_TRUE(PumpUntil([&] { return !rec.lines.empty(); }));
  ASSERT_EQ(rec.lines[0], "open");
  EXPECT_EQ(ws->GetState(), WebSocketClient::State::Open);

  EXPECT_TRUE(ws->SendText("1"));
  // The zero byte in the middle shows that binary data is not treated as a C string.
  EXPECT_TRUE(ws->SendBinary({'1', 0, 'x'}));
  EXPECT_TRUE(ws->SendText("close-me"));
  ASSERT_TRUE(PumpUntil([&] { return rec.ended; }));
  // The length keeps the zero byte: "binary " has 7 characters and the payload 3, which makes 10.
  EXPECT_EQ(rec.lines,
            (std::vector<std::string>{"open", "text 1", std::string("binary 1\0x", 10), "closed 4000 bye"}));
  EXPECT_EQ(ws->GetState(), WebSocketClient::State::Closed);
  EXPECT_FALSE(ws->SendText("after"));

  Recorder ours;
  auto second = WebSocketClient::Create(server.WsBase() + "/ws");
  ours.Attach(*second);
  second->Connect();
  ASSERT_TRUE(PumpUntil([&] { return !ours.lines.empty(); }));
  second->Close(1000, "close");
  // Close only begins the closing; the Closed state and event follow while pumping.
  EXPECT_EQ(second->GetState(), WebSocketClient::State::Closing);
  ASSERT_TRUE(PumpUntil([&] { return ours.ended; }));
  EXPECT_EQ(ours.lines, (std::vector<std::string>{"open", "closed 1000 close"}));
}

TEST(WebSocketClient, FailuresEndInOneError) {
  LoopbackServer server;
  LoopbackServer tls(LoopbackServer::Tls::SelfSigned);
  const std::pair<std::string, const char*> cases[] = {
      {"ws://example.com/ws", "plain off the machine"},
      {tls.WsBase() + "/ws", "self-signed certificate"},
      {server.HttpBase() + "/ws", "not a socket address"},
      {server.WsBase() + "/status/500", "no upgrade"},
  };
  for (const auto& [url, what] : cases) {
    Recorder rec;
    auto ws = WebSocketClient::Create(url);
    rec.Attach(*ws);
    ws->Connect();
    EXPECT_TRUE(rec.lines.empty()) << what;
    ASSERT_TRUE(PumpUntil([&] { return rec.ended; })) << what;
    // The condition never holds, so this simply pumps for 30 ms more, giving a wrong second event
    // time to show up.
    PumpUntil([] { return false; }, std::chrono::milliseconds(30));
    EXPECT_EQ(rec.lines, std::vector<std::string>{"error"}) << what;
  }
  // The client gave up during the handshake, so no request reached the server over TLS.
  EXPECT_EQ(tls.RequestCount(), 0);

  // A dropped connection is an error too.
  Recorder dropped;
  auto ws = WebSocketClient::Create(server.WsBase() + "/ws");
  dropped.Attach(*ws);
  ws->Connect();
  ASSERT_TRUE(PumpUntil([&] { return !dropped.lines.empty(); }));
  // The server leaves on this text without a close frame.
  ws->SendText("drop");
  ASSERT_TRUE(PumpUntil([&] { return dropped.ended; }));
  EXPECT_EQ(dropped.lines, (std::vector<std::string>{"open", "error"}));
}

TEST(WebSocketClient, TrustedTlsPingsAndMeasuresLatency) {
  LoopbackServer tls(LoopbackServer::Tls::SelfSigned);
  NetSettings::SetExtraCaFile(tls.CertificateFile());
  Recorder rec;
  auto ws = WebSocketClient::Create(tls.WsBase() + "/ws", {.pingIntervalMs = 20, .idleTimeoutMs = 0});
  rec.Attach(*ws);
  ws->Connect();
  const bool opened = PumpUntil([&] { return !rec.lines.empty(); });
  // The extra certificate is shared state, so it is withdrawn before an ASSERT can leave the test.
  NetSettings::SetExtraCaFile({});
  ASSERT_TRUE(opened);
  ASSERT_EQ(rec.lines[0], "open");
  // The latency is negative until a first measurement exists; the 20 ms ping interval makes that
  // quick.
  ASSERT_TRUE(PumpUntil([&] { return ws->LatencyMs() >= 0; }));
  ws->SendText("secure");
  ASSERT_TRUE(PumpUntil([&] { return rec.lines.size() == 2; }));
  EXPECT_EQ(rec.lines[1], "text secure");
  ws->Close();
  ASSERT_TRUE(PumpUntil([&] { return rec.ended; }));
  // The space at the end stays because the reason is empty.
  EXPECT_EQ(rec.lines.back(), "closed 1000 ");
}

TEST(WebSocketClient, CloseWhileConnectingAndDestroyAreQuiet) {
  LoopbackServer server;
  Recorder rec;
  auto ws = WebSocketClient::Create(server.WsBase() + "/ws");
  rec.Attach(*ws);
  ws->Connect();
  // Closing before the connection is open ends in Closed with the caller's own code and reason,
  // with neither "open" nor "error" before it.
  ws->Close(1000, "never mind");
  ASSERT_TRUE(PumpUntil([&] { return rec.ended; }));
  EXPECT_EQ(rec.lines, std::vector<std::string>{"closed 1000 never mind"});

  Recorder gone;
  auto live = WebSocketClient::Create(server.WsBase() + "/ws");
  gone.Attach(*live);
  live->Connect();
  ASSERT_TRUE(PumpUntil([&] { return !gone.lines.empty(); }));
  // After Destroy the client refuses to send, and 50 ms of pumping must bring no further event.
  live->Destroy();
  EXPECT_FALSE(live->SendText("x"));
  PumpUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(gone.lines, std::vector<std::string>{"open"});
  const auto before = Object::LiveCount();
  live.Reset();
  ws.Reset();
  // Both objects go as soon as their handles are reset, so nothing else may still hold on to them.
  EXPECT_EQ(Object::LiveCount(), before - 2);
}

// Numbered binary messages: what came back, by its number, and what was handed back unsent.
struct NumberedMessages {
  std::vector<int> echoed, unsent;
  std::vector<std::string> ends;  // "closed" or "error", with how many were handed back before it

  // The number is carried by the fill letter: message 3 is all 'd', and the first byte minus 'a'
  // gives 3 again. The size must be at least 1, since the handlers read that first byte.
  static std::vector<std::uint8_t> Message(int number, std::size_t size) {
    return std::vector<std::uint8_t>(size, static_cast<std::uint8_t>('a' + number));
  }
  void Attach(WebSocketClient& ws) {
    ws.BinaryReceived.Add([this](const std::vector<std::uint8_t>& b) { echoed.push_back(b.front() - 'a'); });
    ws.BinaryUnsent.Add([this](const std::vector<std::uint8_t>& b) { unsent.push_back(b.front() - 'a'); });
    ws.Closed.Add([this](std::uint16_t, const std::string&) { ends.push_back(End("closed")); });
    ws.Error.Add([this](const std::string&) { ends.push_back(End("error")); });
  }
  // Notes how many messages had been handed back when the end was reported, which shows whether
  // any came after it.
  std::string End(const std::string& how) const { return how + " after " + std::to_string(unsent.size()); }
};

TEST(WebSocketClient, AcceptedMessagesGoOutBeforeTheCloseOrComeBackUnsent) {
  LoopbackServer server;
  constexpr int kCount = 8;
  std::vector<int> all(kCount);
  for (int i = 0; i < kCount; ++i) all[i] = i;

  // Our close waits for what is queued behind the message being written. (Echoes that
  // come back after the close frame has gone are not read: the server's count shows.)
  NumberedMessages closed;
  auto ws = WebSocketClient::Create(server.WsBase() + "/ws");
  closed.Attach(*ws);
  ws->Opened.Add([&] {
    // Sent from within Opened, so the messages and the close are queued in one go.
    for (int i = 0; i < kCount; ++i) EXPECT_TRUE(ws->SendBinary(NumberedMessages::Message(i, 64 * 1024)));
    ws->Close(1000, "close");
  });
  ws->Connect();
  ASSERT_TRUE(PumpUntil([&] { return !closed.ends.empty(); }));
  // The server counts a message once it has read it, so this shows that all eight arrived.
  EXPECT_EQ(server.WsMessageCount(), kCount);
  EXPECT_EQ(closed.ends, std::vector<std::string>{"closed after 0"});

  // A connection that breaks hands back, in order and before its error, every accepted
  // message it did not write whole (the messages are too big for the socket's buffers
  // to take before the break shows); once it is known to have ended, nothing more is
  // accepted.
  NumberedMessages broken;
  std::vector<int> refused;
  auto dropped = WebSocketClient::Create(server.WsBase() + "/ws");
  broken.Attach(*dropped);
  dropped->Opened.Add([&] {
    // Goes first, so the server stops reading before the large messages behind it.
    EXPECT_TRUE(dropped->SendText("drop"));
    // Each message is 4 MiB (4 << 20). Depending on when the break is noticed, some are refused
    // instead of accepted, and both outcomes are valid.
    for (int i = 0; i < kCount; ++i)
      if (!dropped->SendBinary(NumberedMessages::Message(i, 4 << 20))) refused.push_back(i);
  });
  dropped->Connect();
  ASSERT_TRUE(PumpUntil([&] { return !broken.ends.empty(); }));
  std::vector<int> lost = broken.unsent;
  lost.insert(lost.end(), refused.begin(), refused.end());
  // Comparing with 0 to 7 in order catches losses, duplicates and swaps at once. If five were
  // accepted, `unsent` holds 0 to 4 and `refused` holds 5 to 7.
  EXPECT_EQ(lost, all) << "each message is handed back or refused, the accepted first";
  // The count at the error equals the final count, so no message was handed back after it.
  EXPECT_EQ(broken.ends, std::vector<std::string>{"error after " + std::to_string(broken.unsent.size())});
  EXPECT_TRUE(broken.echoed.empty());
}

TEST(WebSocketClient, ASilentPeerTimesOut) {
  LoopbackServer server;
  Recorder rec;
  // The echo server sends nothing unprompted, so after the opening the line stays quiet beyond the
  // 150 ms limit.
  auto ws = WebSocketClient::Create(server.WsBase() + "/ws", {.pingIntervalMs = 0, .idleTimeoutMs = 150});
  rec.Attach(*ws);
  ws->Connect();
  ASSERT_TRUE(PumpUntil([&] { return rec.ended; }, std::chrono::seconds(5)));
  EXPECT_EQ(rec.lines, (std::vector<std::string>{"open", "error"}));
}

}  // namespace
}  // namespace engine
