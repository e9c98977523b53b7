#include "http_listener.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace zintaro::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// A connection that sends nothing this long is closed; no client waits that long.
constexpr auto kIdleLimit = std::chrono::seconds(30);
// Larger bodies are refused: no request of the game comes near it.
constexpr std::size_t kBodyLimit = 1 << 20;

HttpRequestIn Convert(const http::request<http::string_body>& request) {
  HttpRequestIn in{.method = std::string(request.method_string()),
                   .target = std::string(request.target()),
                   .headers = {},
                   .body = request.body()};
  for (const auto& field : request) in.headers.emplace_back(field.name_string(), field.value());
  return in;
}

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, const HttpHandler& handler) : _stream(std::move(socket)), _handler(handler) {}

  void ReadNext() {
    _parser.emplace();
    _parser->body_limit(kBodyLimit);
    _stream.expires_after(kIdleLimit);
    http::async_read(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
  }

 private:
  static bool IsHangUp(const beast::error_code& error) {
    return error == http::error::end_of_stream || error == beast::error::timeout ||
           error == asio::error::connection_reset || error == asio::error::eof ||
           error == asio::error::operation_aborted;
  }

  void OnRead(const beast::error_code& error) {
    if (IsHangUp(error)) return Close();
    // A request that cannot be read goes to the handler with no method, so that
    // it is answered in the same form as every other refusal.
    const HttpRequestIn in = error ? HttpRequestIn{} : Convert(_parser->get());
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

  void Answer(const HttpResponseOut& out, bool keepAlive, unsigned version) {
    _response = {};
    _response.version(version);
    _response.result(static_cast<http::status>(out.status));
    _response.set(http::field::content_type, out.contentType);
    _response.body() = out.body;
    _response.keep_alive(keepAlive);
    _response.prepare_payload();
    _stream.expires_after(kIdleLimit);
    http::async_write(_stream, _response,
                      [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                        if (error || !keepAlive) return self->Close();
                        self->ReadNext();
                      });
  }

  void Close() {
    beast::error_code ignored;
    _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream _stream;
  beast::flat_buffer _buffer;
  std::optional<http::request_parser<http::string_body>> _parser;
  http::response<http::string_body> _response;
  const HttpHandler& _handler;
};

}  // namespace

struct HttpListener::Impl {
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  HttpHandler handler;

  void Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (!error) std::make_shared<Session>(std::move(socket), handler)->ReadNext();
      Accept();
    });
  }
};

HttpListener::HttpListener(const std::string& address, std::uint16_t port, HttpHandler handler)
    : _impl(std::make_unique<Impl>()) {
  _impl->handler = std::move(handler);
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
  _impl->acceptor.listen();
}

HttpListener::~HttpListener() = default;

std::uint16_t HttpListener::Port() const { return _impl->acceptor.local_endpoint().port(); }

void HttpListener::Run() {
  _impl->Accept();
  _impl->io.run();
}

void HttpListener::Stop() { _impl->io.stop(); }

}  // namespace zintaro::server
