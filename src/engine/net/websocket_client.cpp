// The WebSocket transport. Each client runs its connection on an I/O thread of its
// own; everything the main thread sees goes through the session's event queue.
// All of Beast lives in this one file: it is slow to compile.
#include "engine/net/websocket_client.h"

#include <openssl/ssl.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/net_settings.h"
#include "engine/net/network_system.h"
#include "engine/net/url.h"

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

namespace detail {

/// An error event's code when the server answered the opening handshake with a refusal.
constexpr std::uint16_t kDeclinedMark = 1;

struct SocketEvent {
  enum Kind { Opened, Text, Binary, Closed, Error, Latency, TextUnsent, BinaryUnsent } kind;
  std::string text;
  std::vector<std::uint8_t> bytes;
  std::uint16_t code = 0;
  int latencyMs = 0;

  static SocketEvent Of(Kind kind, std::string text = {}, std::uint16_t code = 0) {
    return SocketEvent{kind, std::move(text), {}, code, 0};
  }
  static SocketEvent OfBytes(Kind kind, std::string_view data) {
    return SocketEvent{kind, {}, std::vector<std::uint8_t>(data.begin(), data.end()), 0, 0};
  }
};

/// One connection's transport, run on the session's I/O thread only.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Start() = 0;
  /// Starts writing the session's outgoing messages unless a write is under way.
  virtual void Pump() = 0;
  virtual void Close(std::uint16_t code, std::string reason) = 0;
};

struct Outgoing {
  bool text;
  std::string data;
};

struct WebSocketSession {
  std::mutex lock;
  std::deque<SocketEvent> events;  // I/O thread to main thread
  // Messages accepted and not yet written whole, oldest first (main thread to I/O
  // thread). Once the connection has ended nothing more is accepted, and what is left
  // was handed back with the event that ends it, under the same lock.
  std::deque<Outgoing> outgoing;
  bool ended = false;
  asio::io_context io;
  std::unique_ptr<Link> link;
  std::thread thread;

  void Push(SocketEvent e) {
    std::lock_guard g(lock);
    events.push_back(std::move(e));
  }
  bool Accept(Outgoing message) {
    std::lock_guard g(lock);
    if (ended) return false;
    outgoing.push_back(std::move(message));
    return true;
  }
  /// The ending event, after every accepted message that was not written.
  void End(SocketEvent closing) {
    std::lock_guard g(lock);
    ended = true;
    for (auto& message : outgoing) {
      events.push_back(message.text ? SocketEvent::Of(SocketEvent::TextUnsent, std::move(message.data))
                                    : SocketEvent::OfBytes(SocketEvent::BinaryUnsent, message.data));
    }
    outgoing.clear();
    events.push_back(std::move(closing));
  }
  std::deque<SocketEvent> Take() {
    std::lock_guard g(lock);
    return std::exchange(events, {});
  }
  void Run() {
    thread = std::thread([this] { io.run(); });
  }
  // The I/O thread ends once its link has torn down; stopping only cuts a live one short.
  void Stop() {
    if (!thread.joinable()) return;
    io.stop();
    thread.join();
  }
  ~WebSocketSession() { Stop(); }
};

}  // namespace detail

namespace {

using detail::SocketEvent;

template <class Ws>
class BeastLink final : public detail::Link {
  static constexpr bool kTls = !std::is_same_v<Ws, websocket::stream<beast::tcp_stream>>;

 public:
  BeastLink(detail::WebSocketSession& session, Url url, WebSocketClient::Options options,
            asio::ssl::context* tls)
      : _session(session),
        _url(std::move(url)),
        _options(options),
        _resolver(session.io),
        _ws(MakeStream(session.io, tls)),
        _pingTimer(session.io),
        _idleTimer(session.io) {}

  void Start() override {
    _resolver.async_resolve(_url.host, std::to_string(_url.port), [this](beast::error_code ec, auto results) {
      if (ec) return Fail(ec, "cannot resolve " + _url.host);
      auto& tcpStream = beast::get_lowest_layer(_ws);
      tcpStream.expires_after(std::chrono::milliseconds(_options.connectTimeoutMs));
      tcpStream.async_connect(results, [this](beast::error_code ec, const tcp::endpoint&) {
        if (ec) return Fail(ec, "cannot connect to " + _url.host);
        if constexpr (kTls) {
          SecureThenUpgrade();
        } else {
          Upgrade();
        }
      });
    });
  }

  void Pump() override {
    if (_open && !_writing && !_finished) WriteNext();
  }

  // What was accepted before the close goes out ahead of it: the close frame follows
  // the last queued message, once no ping is in flight (the two may not overlap).
  void Close(std::uint16_t code, std::string reason) override {
    if (_finished || _closing) return;
    _closing = true;
    _closeCode = code;
    _closeReason = std::move(reason);
    if (!_open) return FinishClosed(_closeCode, _closeReason);  // nothing to hand-shake yet
    if (!_pinging && !_writing) StartClose();
  }

 private:
  static Ws MakeStream(asio::io_context& io, asio::ssl::context* tls) {
    if constexpr (kTls)
      return Ws(io, *tls);
    else
      return Ws(io);
  }

  void SecureThenUpgrade() {
    auto& ssl = _ws.next_layer();
    SSL_set_tlsext_host_name(ssl.native_handle(), _url.host.c_str());
    ssl.set_verify_mode(asio::ssl::verify_peer);
    ssl.set_verify_callback(asio::ssl::host_name_verification(_url.host));
    ssl.async_handshake(asio::ssl::stream_base::client, [this](beast::error_code ec) {
      if (ec) return Fail(ec, "TLS with " + _url.host + " failed");
      Upgrade();
    });
  }

  void Upgrade() {
    beast::get_lowest_layer(_ws).expires_never();  // the stream's own time-outs take over
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = std::chrono::milliseconds(_options.connectTimeoutMs);
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    _ws.set_option(timeouts);
    _ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
      _lastActivity = SteadyClock::now();
      if (kind == websocket::frame_type::pong) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(_lastActivity - _pingSent).count();
        _session.Push(SocketEvent{SocketEvent::Latency, {}, {}, 0, static_cast<int>(ms)});
      }
    });
    const std::string host = _url.host + ":" + std::to_string(_url.port);
    _ws.async_handshake(host, _url.target, [this](beast::error_code ec) {
      if (ec == websocket::error::upgrade_declined) _declined = true;
      if (ec) return Fail(ec, "the WebSocket handshake with " + _url.host + " failed");
      _open = true;
      _lastActivity = SteadyClock::now();
      _session.Push(SocketEvent::Of(SocketEvent::Opened));
      Read();
      if (_options.pingIntervalMs > 0) SchedulePing();
      if (_options.idleTimeoutMs > 0) ScheduleIdleCheck();
    });
  }

  void Read() {
    _ws.async_read(_buffer, [this](beast::error_code ec, std::size_t) {
      if (ec == websocket::error::closed) {
        const auto& why = _ws.reason();
        return _closing ? FinishClosed(_closeCode, _closeReason)
                        : FinishClosed(static_cast<std::uint16_t>(why.code),
                                       std::string(why.reason.data(), why.reason.size()));
      }
      if (ec) return Fail(ec, "the connection to " + _url.host + " broke");
      _lastActivity = SteadyClock::now();
      const auto data = _buffer.data();
      const auto* begin = static_cast<const std::uint8_t*>(data.data());
      if (_ws.got_text())
        _session.Push(SocketEvent::Of(SocketEvent::Text, std::string(begin, begin + data.size())));
      else
        _session.Push(SocketEvent{
            SocketEvent::Binary, {}, std::vector<std::uint8_t>(begin, begin + data.size()), 0, 0});
      _buffer.consume(_buffer.size());
      Read();
    });
  }

  // A message leaves the outgoing queue only once it is written whole; one that is not
  // stays at its head and is handed back with those behind it. (The head is not touched
  // by the main thread, which only appends, so it is written without the lock.)
  void WriteNext() {
    const detail::Outgoing* next = nullptr;
    {
      std::lock_guard g(_session.lock);
      if (!_session.outgoing.empty()) next = &_session.outgoing.front();
    }
    if (!next) {
      if (_closing && !_pinging) StartClose();
      return;
    }
    _writing = true;
    _ws.text(next->text);
    _ws.async_write(asio::buffer(next->data), [this](beast::error_code ec, std::size_t) {
      _writing = false;
      if (!ec) {
        std::lock_guard g(_session.lock);
        _session.outgoing.pop_front();
      }
      if (_finished) return _session.End(std::move(_end));  // the link went while this was written
      if (ec) return Fail(ec, "cannot send to " + _url.host);
      WriteNext();
    });
  }

  void StartClose() {
    if (std::exchange(_closeStarted, true)) return;
    _ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(_closeCode), _closeReason),
                    [this](beast::error_code) {
                      FinishClosed(_closeCode,
                                   _closeReason);  // we asked to close: a broken close still closes
                    });
  }

  void SchedulePing() {
    _pingTimer.expires_after(std::chrono::milliseconds(_options.pingIntervalMs));
    _pingTimer.async_wait([this](beast::error_code ec) {
      if (ec || _finished) return;
      if (!_pinging && !_closing) {
        _pinging = true;
        _pingSent = SteadyClock::now();
        _ws.async_ping({}, [this](beast::error_code ec) {
          _pinging = false;
          if (ec) return Fail(ec, "cannot ping " + _url.host);
          if (_closing && !_finished && !_writing) StartClose();
        });
      }
      SchedulePing();
    });
  }

  void ScheduleIdleCheck() {
    _idleTimer.expires_after(std::chrono::milliseconds(std::min(_options.idleTimeoutMs, 100)));
    _idleTimer.async_wait([this](beast::error_code ec) {
      if (ec || _finished) return;
      if (SteadyClock::now() - _lastActivity > std::chrono::milliseconds(_options.idleTimeoutMs)) {
        return Fail({}, "nothing arrived from " + _url.host + " for " +
                            std::to_string(_options.idleTimeoutMs) + " ms");
      }
      ScheduleIdleCheck();
    });
  }

  void FinishClosed(std::uint16_t code, std::string reason) {
    End(SocketEvent::Of(SocketEvent::Closed, std::move(reason), code));
  }

  void Fail(beast::error_code ec, std::string what) {
    if (_finished) return;
    if (_closing) return FinishClosed(_closeCode, _closeReason);
    End(SocketEvent::Of(SocketEvent::Error, ec ? what + ": " + ec.message() : what,
                        _declined ? detail::kDeclinedMark : 0));
  }

  // The connection is over; every message accepted and not written goes back before
  // the closing event, so that the caller can send it on its next connection. A message
  // being written when it ended is sent only if its write completes: the tear-down cuts
  // it short, and its completion says which, so the closing event waits for it.
  void End(SocketEvent closing) {
    if (_finished) return;
    _finished = true;
    _end = std::move(closing);
    TearDown();
    if (!_writing) _session.End(std::move(_end));
  }

  void TearDown() {
    _pingTimer.cancel();
    _idleTimer.cancel();
    _resolver.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(_ws).close();
  }

  detail::WebSocketSession& _session;
  Url _url;
  WebSocketClient::Options _options;
  tcp::resolver _resolver;
  Ws _ws;
  asio::steady_timer _pingTimer, _idleTimer;
  beast::flat_buffer _buffer;
  SocketEvent _end = SocketEvent::Of(SocketEvent::Closed);  // the event that ends the connection
  bool _open = false, _writing = false, _pinging = false, _closing = false, _finished = false;
  bool _closeStarted = false;
  bool _declined = false;  // the server refused the opening handshake
  std::uint16_t _closeCode = 1000;
  std::string _closeReason;
  SteadyClock::time_point _lastActivity, _pingSent;
};

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// The system's authorities plus the configured extra file; peers are always verified.
std::unique_ptr<asio::ssl::context> MakeTlsContext() {
  auto ctx = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
  ctx->set_default_verify_paths();
  if (const auto& extra = NetSettings::ExtraCaFile(); !extra.empty()) {
    beast::error_code ec;
    ctx->load_verify_file(extra.string(), ec);
    if (ec) LogFormat(LogLevel::Error, "cannot read the extra certificate authorities {}", extra.string());
  }
  ctx->set_verify_mode(asio::ssl::verify_peer);
  return ctx;
}

struct TlsSession : detail::WebSocketSession {
  std::unique_ptr<asio::ssl::context> tls = MakeTlsContext();
  ~TlsSession() {
    Stop();
    link.reset();  // before the context it was made with
  }
};

std::vector<Weak<WebSocketClient>>& Registry() {
  static std::vector<Weak<WebSocketClient>> clients;  // in creation order
  return clients;
}

}  // namespace

WebSocketClient::WebSocketClient(std::string url, Options options)
    : _url(std::move(url)), _options(options) {}

Ref<WebSocketClient> WebSocketClient::Create(std::string url, Options options) {
  return Ref<WebSocketClient>(new WebSocketClient(std::move(url), options));
}

WebSocketClient::~WebSocketClient() { Stop(); }

void WebSocketClient::Connect() {
  ThrowIfDestroyed("WebSocketClient::Connect");
  if (_started) return;
  _started = true;
  NetworkSystem::Install();
  _state = State::Connecting;
  Registry().push_back(Weak<WebSocketClient>(this));

  const auto url = Url::Parse(_url);
  std::string refusal;
  if (!url || !url->scheme.starts_with("ws"))
    refusal = "not a ws or wss address: " + _url;
  else
    refusal = PlainTransportRefusal(*url);
  if (!refusal.empty()) {
    // Reported like any failure to connect: from the next poll, never inside this call.
    _session = std::make_shared<detail::WebSocketSession>();
    _session->Push(SocketEvent::Of(SocketEvent::Error, std::move(refusal)));
    return;
  }
  if (url->IsSecure()) {
    auto session = std::make_shared<TlsSession>();
    session->link = std::make_unique<BeastLink<TlsWs>>(*session, *url, _options, session->tls.get());
    _session = session;
  } else {
    _session = std::make_shared<detail::WebSocketSession>();
    _session->link = std::make_unique<BeastLink<PlainWs>>(*_session, *url, _options, nullptr);
  }
  asio::post(_session->io, [link = _session->link.get()] { link->Start(); });
  _session->Run();
}

bool WebSocketClient::Send(bool text, std::string data) {
  if (_state != State::Open || !_session) return false;
  // A connection that has ended but is not yet known here to have ended accepts nothing.
  if (!_session->Accept({text, std::move(data)})) return false;
  asio::post(_session->io, [link = _session->link.get()] { link->Pump(); });
  return true;
}

bool WebSocketClient::SendText(std::string text) { return Send(true, std::move(text)); }

bool WebSocketClient::SendBinary(std::vector<std::uint8_t> bytes) {
  return Send(false, std::string(bytes.begin(), bytes.end()));
}

void WebSocketClient::Close(std::uint16_t code, std::string reason) {
  if (_state != State::Connecting && _state != State::Open) return;
  _state = State::Closing;
  if (!_session->link) return;  // refused before connecting: its error is already queued
  asio::post(_session->io, [link = _session->link.get(), code, r = std::move(reason)]() mutable {
    link->Close(code, std::move(r));
  });
}

void WebSocketClient::Deliver() {
  if (!_session) return;
  // Each handler's exception is logged apart, so one bad handler loses no later event.
  const auto raise = [this](auto&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogException("WebSocket event of " + _url, e);
    }
  };
  for (auto& e : _session->Take()) {
    if (_state == State::Closed) break;
    switch (e.kind) {
      case SocketEvent::Latency: _latencyMs = e.latencyMs; break;
      case SocketEvent::Opened:
        if (_state != State::Connecting) break;  // closed by us meanwhile
        _state = State::Open;
        raise([&] { Opened(); });
        break;
      case SocketEvent::Text: raise([&] { TextReceived(e.text); }); break;
      case SocketEvent::Binary: raise([&] { BinaryReceived(e.bytes); }); break;
      case SocketEvent::TextUnsent: raise([&] { TextUnsent(e.text); }); break;
      case SocketEvent::BinaryUnsent: raise([&] { BinaryUnsent(e.bytes); }); break;
      case SocketEvent::Closed:
        Finish();
        raise([&] { Closed(e.code, e.text); });
        break;
      case SocketEvent::Error:
        _declined = e.code == detail::kDeclinedMark;
        Finish();
        raise([&] { Error(e.text); });
        break;
    }
  }
}

void WebSocketClient::Finish() {
  _state = State::Closed;
  Stop();
}

void WebSocketClient::Stop() {
  if (_session) _session->Stop();
}

void WebSocketClient::OnDestroy() {
  Opened = nullptr;
  TextReceived = nullptr;
  BinaryReceived = nullptr;
  TextUnsent = nullptr;
  BinaryUnsent = nullptr;
  Closed = nullptr;
  Error = nullptr;
  _state = State::Closed;
  Stop();
  Object::OnDestroy();
}

void WebSocketClient::PollAll() {
  auto clients = Registry();  // handlers may create or drop clients meanwhile
  for (auto& weak : clients) {
    if (auto client = weak.Lock(); client && client->IsAlive()) client->Deliver();
  }
  std::erase_if(Registry(), [](const Weak<WebSocketClient>& w) {
    auto* c = w.Raw();
    return !c || !c->IsAlive() || c->_state == State::Closed;
  });
}

std::size_t WebSocketClient::ConnectingCount() {
  std::size_t n = 0;
  for (auto& weak : Registry())
    if (auto* c = weak.Raw(); c && c->IsAlive() && c->_state == State::Connecting) ++n;
  return n;
}

}  // namespace engine
