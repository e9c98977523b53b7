/*
 * Runs HTTP and WebSocket traffic on one io_context. A session loops through reading a request,
 * calling the handler and writing the answer; when the link handlers take an upgrade, the session
 * gives its socket to a link, which has its own read loop and write queue. Sessions and links stay
 * alive through the shared pointers their pending callbacks hold, while the link table holds weak
 * ones. Nothing here is locked, because callbacks run on the thread inside `Run`.
 */
#include "http_listener.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>

namespace zintaro::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// A connection that sends nothing this long is closed; no client waits that long.
constexpr auto kIdleLimit = std::chrono::seconds(30);
// Larger bodies are refused: no request of the game comes near it.
constexpr std::size_t kBodyLimit = 1 << 20;

// Copies everything out of the parser's message. A repeated header stays as separate entries.
HttpRequestIn Convert(const http::request<http::string_body>& request) {
  HttpRequestIn in{.method = std::string(request.method_string()),
                   .target = std::string(request.target()),
                   .headers = {},
                   .body = request.body()};
  for (const auto& field : request) in.headers.emplace_back(field.name_string(), field.value());
  return in;
}

// A link silent this long (no message, no pong to our pings) is closed.
constexpr auto kLinkIdleLimit = std::chrono::seconds(10);
// 65536 bytes; a longer message fails the read, which ends the link.
constexpr std::size_t kLinkMessageLimit = 64 * 1024;

class Link;

/// The open links by number, shared by the sessions of one listener.
struct LinkTable {
  LinkHandlers handlers;
  std::chrono::milliseconds lag{0};  // every link message waits this long before it leaves
  // The last number given out. It is raised before use, so the first link is 1 and no number comes
  // back.
  std::uint64_t next = 0;
  // Weak, so that the table never keeps a finished link alive; `Finish` removes the entry.
  std::map<std::uint64_t, std::weak_ptr<Link>> open;
};

class Link : public std::enable_shared_from_this<Link> {
 public:
  Link(beast::tcp_stream stream, LinkTable& table, std::uint64_t id)
      : _ws(std::move(stream)), _lagTimer(_ws.get_executor()), _table(table), _id(id) {}

  void Accept(http::request<http::string_body> request) {
    // The session's 30 s deadline is still set on this stream and would cut the link; the
    // WebSocket timeouts below replace it.
    beast::get_lowest_layer(_ws).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = std::chrono::seconds(10);
    timeouts.idle_timeout = kLinkIdleLimit;
    // Beast pings once half the idle limit has passed, here 5 s, so a quiet peer that still
    // answers is kept.
    timeouts.keep_alive_pings = true;
    _ws.set_option(timeouts);
    _ws.read_message_max(kLinkMessageLimit);
    // Asked once, after `open` has taken the number, and kept for the link's whole life.
    _ws.binary(!(_table.handlers.isText && _table.handlers.isText(_id)));
    _table.open[_id] = weak_from_this();  // what is sent before the handshake ends waits for it
    _ws.async_accept(request, [self = shared_from_this()](beast::error_code error) {
      if (error) return self->Finish();
      self->_accepted = true;
      self->Read();
      // Messages queued during the handshake started no write of their own, so the chain starts
      // here. `Write` then also sees to a close asked for meanwhile.
      if (!self->_queue.empty()) return self->Write();
      if (self->_closing) self->StartClose();
    });
  }

  void Send(std::string message) {
    if (_closing || _finished) return;
    if (_table.lag.count() > 0) return Delay(std::move(message));
    Queue(std::move(message));
  }

  // Messages already in `_queue` go out first: the last write, or the end of the handshake, then
  // starts the closing.
  void Close() {
    if (_closing || _finished) return;
    _closing = true;
    if (_accepted && _queue.empty()) StartClose();  // else once the queue has gone out
  }

 private:
  void Read() {
    _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return self->Finish();
      std::string message = beast::buffers_to_string(self->_buffer.data());
      // The next read appends to this buffer, so without emptying it two messages would run
      // together.
      self->_buffer.consume(self->_buffer.size());
      if (!message.empty()) self->Deliver(std::move(message));
      self->Read();
    });
  }

  // Beast allows one write at a time. The message being written stays at the front, so a size of 1
  // means that none was under way: of three messages sent in a row, the first starts `Write` and
  // the other two wait for its callback.
  void Queue(std::string message) {
    _queue.push_back(std::move(message));
    if (_accepted && _queue.size() == 1) Write();
  }

  // Lagged messages leave in order, each its lag after it was sent.
  void Delay(std::string message) {
    // With a lag of 50 ms, messages sent at 0 and 20 ms fall due at 50 and 70 ms.
    _lagged.emplace_back(std::chrono::steady_clock::now() + _table.lag, std::move(message));
    if (_lagged.size() == 1) WaitLag();
  }

  // One timer serves the whole line by waiting for the front entry only. Due times are absolute,
  // so waits do not add up, and an entry already due leaves at once.
  void WaitLag() {
    _lagTimer.expires_at(_lagged.front().first);
    _lagTimer.async_wait([self = shared_from_this()](beast::error_code error) {
      if (error || self->_finished) return;
      self->Queue(std::move(self->_lagged.front().second));
      self->_lagged.pop_front();
      if (!self->_lagged.empty()) self->WaitLag();
    });
  }

  // An exception from the handler stops here; let through, it would leave `io.run()` and end the
  // serving. The link stays open and reads on.
  void Deliver(std::string message) {
    if (!_table.handlers.received) return;
    try {
      _table.handlers.received(_id, std::move(message));
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "server: a link message failed: %s\n", failure.what());
    }
  }

  void Write() {
    _ws.async_write(asio::buffer(_queue.front()),
                    [self = shared_from_this()](beast::error_code error, std::size_t) {
                      if (error) return self->Finish();
                      // Popped only now, because the write used the string's own memory. Adding to
                      // the back of a deque leaves its front in place.
                      self->_queue.pop_front();
                      if (!self->_queue.empty()) return self->Write();
                      if (self->_closing) self->StartClose();
                    });
  }

  void StartClose() {
    _ws.async_close(websocket::close_code::normal,
                    [self = shared_from_this()](beast::error_code) { self->Finish(); });
  }

  // Reports the end once, whichever of read, write or close saw it first.
  void Finish() {
    if (_finished) return;
    _finished = true;
    // Done before `closed` is called, so a handler that sends to this number from there finds no
    // link.
    _table.open.erase(_id);
    try {
      if (_table.handlers.closed) _table.handlers.closed(_id);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "server: a link's end failed: %s\n", failure.what());
    }
    beast::error_code ignored;
    // Closing the socket makes the operations still pending on it return with an error, which
    // releases their hold on the link.
    beast::get_lowest_layer(_ws).socket().close(ignored);
  }

  websocket::stream<beast::tcp_stream> _ws;
  beast::flat_buffer _buffer;
  std::deque<std::string> _queue;
  std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> _lagged;
  asio::steady_timer _lagTimer;
  LinkTable& _table;
  std::uint64_t _id;
  bool _accepted = false;
  bool _closing = false;
  bool _finished = false;
};

// One HTTP connection. It lives as long as a callback is pending; when none starts another step,
// the session is destroyed and its socket closes.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const HttpHandler& handler, LinkTable& links)
      : _stream(std::move(socket)), _handler(handler), _links(links) {}

  void ReadNext() {
    // A parser reads a single message, so each request needs a new one. `_buffer` is kept, since
    // it may already hold the start of the next request.
    _parser.emplace();
    _parser->body_limit(kBodyLimit);
    // The deadline covers the whole request, headers and body, and is set anew for each.
    _stream.expires_after(kIdleLimit);
    http::async_read(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

 private:
  // Tells a connection that is gone, where no answer is due, from a request that could not be
  // read, which still gets one.
  static bool IsHangUp(const beast::error_code& error) {
    return error == http::error::end_of_stream || error == beast::error::timeout ||
           error == asio::error::connection_reset || error == asio::error::eof ||
           error == asio::error::operation_aborted;
  }

  void OnRead(const beast::error_code& error) {
    if (IsHangUp(error)) return Close();
    if (!error && websocket::is_upgrade(_parser->get())) return Upgrade();
    // A request that cannot be read goes to the handler with no method, so that
    // it is answered in the same form as every other refusal.
    const HttpRequestIn in = error ? HttpRequestIn{} : Convert(_parser->get());
    // After an unreadable request the start of the next one is unknown, so the connection ends
    // with the answer. Version 11 stands for HTTP/1.1.
    const bool keepAlive = !error && _parser->get().keep_alive();
    Answer(Handle(in), keepAlive, error ? 11 : _parser->get().version());
  }

  HttpResponseOut Handle(const HttpRequestIn& in) {
    try {
      return _handler(in);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "server: request failed: %s\n", failure.what());
      return {.status = 500, .contentType = "text/plain", .body = "internal error"};
    }
  }

  // The response is a member because the write needs it until its callback runs.
  void Answer(const HttpResponseOut& out, bool keepAlive, unsigned version) {
    _response = {};
    _response.version(version);
    _response.result(static_cast<http::status>(out.status));
    _response.set(http::field::content_type, out.contentType);
    _response.body() = out.body;
    _response.keep_alive(keepAlive);
    // Sets the content length from the body, so it must follow the body's assignment.
    _response.prepare_payload();
    _stream.expires_after(kIdleLimit);
    http::async_write(_stream, _response,
                      [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                        if (error || !keepAlive) return self->Close();
                        self->ReadNext();
                      });
  }

  // The number is used up even when the upgrade is refused. The link enters the table only after
  // `open` returns, so anything sent to it from inside `open` is dropped.
  void Upgrade() {
    const HttpRequestIn in = Convert(_parser->get());
    const std::uint64_t id = ++_links.next;
    bool taken = false;
    try {
      taken = _links.handlers.open && _links.handlers.open(id, in);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "server: a link was refused: %s\n", failure.what());
    }
    if (!taken)
      return Answer({.status = 403, .contentType = "text/plain", .body = "no such link"}, false, 11);
    // The socket moves to the link, and this session ends as its callback returns.
    std::make_shared<Link>(std::move(_stream), _links, id)->Accept(_parser->release());
  }

  // Ends the sending side only; the socket itself closes with the session.
  void Close() {
    beast::error_code ignored;
    _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream _stream;
  beast::flat_buffer _buffer;
  std::optional<http::request_parser<http::string_body>> _parser;
  http::response<http::string_body> _response;
  const HttpHandler& _handler;
  LinkTable& _links;
};

}  // namespace

struct HttpListener::Impl {
  // Declared first and so destroyed last, as the acceptor and the timer are built on it.
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  HttpHandler handler;
  LinkTable links;
  asio::steady_timer ticker{io};

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      // A cancelled accept ends the loop; after other errors the next connection is still awaited.
      if (error == asio::error::operation_aborted) return;
      if (!error) std::make_shared<Session>(std::move(socket), handler, links)->ReadNext();
      Accept();
    });
  }

  void Tick() {
    if (!links.handlers.tick) return;
    // Counted from the end of the last tick: with 200 ms and a tick that takes 30 ms, ticks start
    // about 230 ms apart.
    ticker.expires_after(std::chrono::milliseconds(links.handlers.tickMs));
    ticker.async_wait([this](beast::error_code error) {
      if (error) return;
      try {
        links.handlers.tick();
      } catch (const std::exception& failure) {
        std::fprintf(stderr, "server: link tick failed: %s\n", failure.what());
      }
      Tick();
    });
  }
};

HttpListener::HttpListener(const std::string& address, std::uint16_t port, HttpHandler handler,
                           LinkHandlers links)
    : _impl(std::make_unique<Impl>()) {
  _impl->handler = std::move(handler);
  _impl->links.handlers = std::move(links);
  beast::error_code error;
  const auto ip = asio::ip::make_address(address, error);
  if (error) throw std::runtime_error("not an IP address: " + address);
  const tcp::endpoint endpoint(ip, port);
  _impl->acceptor.open(endpoint.protocol());
  _impl->acceptor.set_option(asio::socket_base::reuse_address(true));
  _impl->acceptor.bind(endpoint, error);
  if (error)
    throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port) + ": " +
                             error.message());
  // Connections made from here on wait in the system's queue until `Run` accepts them.
  _impl->acceptor.listen();
}

HttpListener::~HttpListener() = default;

std::uint16_t HttpListener::Port() const { return _impl->acceptor.local_endpoint().port(); }

void HttpListener::SetLinkLag(std::chrono::milliseconds lag) { _impl->links.lag = lag; }

// The returned functions refer to this listener's table and must not be used after it is
// destroyed. Numbers of closed or unknown links are ignored.
LinkActions HttpListener::Links() {
  auto& table = _impl->links;
  auto find = [&table](std::uint64_t id) {
    auto it = table.open.find(id);
    return it == table.open.end() ? nullptr : it->second.lock();
  };
  return {.send =
              [find](std::uint64_t id, std::string message) {
                if (auto link = find(id)) link->Send(std::move(message));
              },
          .close =
              [find](std::uint64_t id) {
                if (auto link = find(id)) link->Close();
              }};
}

void HttpListener::Run() {
  _impl->Accept();
  _impl->Tick();
  _impl->io.run();
}

// Pending operations are left where they are, so open links get no `closed` call. The context is
// not restarted, so a later `Run` would return at once.
void HttpListener::Stop() { _impl->io.stop(); }

}  // namespace zintaro::server
