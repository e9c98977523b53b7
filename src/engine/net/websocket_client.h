// A WebSocket client: ws:// to the local machine, wss:// with verified TLS elsewhere.
// The connection runs on a worker thread of its own; open, text, binary, closed and
// error events are delivered on the main thread by `PollAll`, which the frame loop
// calls once a step. Every client ends with exactly one `Closed` (a close handshake,
// either side's) or one `Error` (no connection, a dropped or silent connection);
// connecting again takes a new client. A message that a send accepted is written
// before the client's own close handshake; one that the connection's end kept from
// going out is handed back by `TextUnsent` or `BinaryUnsent`, in sending order, before
// that end's `Closed` or `Error`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {
struct WebSocketSession;
}

class WebSocketClient : public Object {
 public:
  /// Numbered as the scripts see them.
  enum class State : int { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

  struct Options {
    int pingIntervalMs = 0;  // 0: no pings of our own
    int idleTimeoutMs = 0;   // close when nothing (message or pong) arrives this long; 0: never
    int connectTimeoutMs = 10000;
  };

  static Ref<WebSocketClient> Create(std::string url, Options options);
  static Ref<WebSocketClient> Create(std::string url) { return Create(std::move(url), Options{}); }
  ~WebSocketClient() override;

  /// Starts connecting; `Opened` or `Error` follows. A second call does nothing.
  void Connect();
  /// Queues one message; false (nothing sent) unless the connection is open. An
  /// accepted message is sent, or comes back by `TextUnsent` or `BinaryUnsent`.
  bool SendText(std::string text);
  bool SendBinary(std::vector<std::uint8_t> bytes);
  /// Starts the closing handshake; `Closed` follows when it completes (or at once
  /// when the connection had not opened).
  void Close(std::uint16_t code = 1000, std::string reason = {});

  State GetState() const noexcept { return _state; }
  const std::string& Url() const noexcept { return _url; }
  /// The last `Error` was the server refusing the opening handshake (an unknown or
  /// stale address, say), not a connection that failed or broke.
  bool Declined() const noexcept { return _declined; }
  /// Round trip of the last answered ping, in milliseconds; -1 before the first.
  int LatencyMs() const noexcept { return _latencyMs; }

  Event<void()> Opened;
  Event<void(const std::string& text)> TextReceived;
  Event<void(const std::vector<std::uint8_t>& bytes)> BinaryReceived;
  /// Accepted messages the connection ended before writing whole.
  Event<void(const std::string& text)> TextUnsent;
  Event<void(const std::vector<std::uint8_t>& bytes)> BinaryUnsent;
  /// The close code and reason: the peer's, or ours when we closed.
  Event<void(std::uint16_t code, const std::string& reason)> Closed;
  Event<void(const std::string& reason)> Error;

  /// Delivers the events of every client; main thread, once a step.
  static void PollAll();
  /// Clients still connecting; the headless clock holds while there are any.
  static std::size_t ConnectingCount();

 protected:
  void OnDestroy() override;

 private:
  WebSocketClient(std::string url, Options options);
  bool Send(bool text, std::string data);
  void Deliver();
  void Finish();
  void Stop();

  std::string _url;
  Options _options;
  State _state = State::Closed;
  bool _started = false;
  int _latencyMs = -1;
  bool _declined = false;
  std::shared_ptr<detail::WebSocketSession> _session;
};

}  // namespace engine
