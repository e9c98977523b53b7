/*
 * Runs test servers on real loopback sockets with blocking Asio calls, so clients meet true
 * connects, handshakes, resets and stalls. The HTTP and WebSocket server has one accepting thread
 * and one thread per connection; the SMTP server accepts and serves on a single thread, one
 * session after another. Both bind a port chosen by the system and start their thread last, once
 * socket and certificate are ready. Both stop by setting a flag, shutting down sockets to wake
 * blocked calls, then joining. Tests may query while a server runs: counters are atomic and the
 * SMTP record sits behind a lock.
 */
#include "loopback_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstdio>
#include <istream>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine::testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// A fresh P-256 key and a certificate for localhost and 127.0.0.1 signed by itself.
void MakeSelfSigned(EVP_PKEY*& key, X509*& cert) {
  // The caller owns both objects and frees them.
  key = EVP_EC_gen("P-256");
  cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago until a day ahead, so a small clock difference does not reject it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600 * 24);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                             -1, -1, 0);
  // The issuer is copied from the subject, so the name must be complete by now. Equal names are
  // what make the certificate self-issued.
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  // Clients match the host against the alternative names, so both the name and the address are
  // listed. CA:TRUE lets the same certificate serve as the trusted root when a test adds its PEM
  // file.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    // X509_add_ext stores a copy, so the extension is freed here on each round.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers the fields and extensions set above.
  X509_sign(cert, key, EVP_sha256());
}

// Puts a fresh certificate into `ssl` and writes it to a PEM file, whose path it returns.
std::filesystem::path UseSelfSigned(asio::ssl::context& ssl, std::uint16_t port) {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  MakeSelfSigned(key, cert);
  // The context takes its own references to certificate and key, which is why both can be freed
  // below.
  SSL_CTX_use_certificate(ssl.native_handle(), cert);
  SSL_CTX_use_PrivateKey(ssl.native_handle(), key);
  // Process id and port in the name keep servers that run at the same time from overwriting each
  // other's file.
  auto file = std::filesystem::temp_directory_path() /
              ("loopback-" + std::to_string(::getpid()) + "-" + std::to_string(port) + ".pem");
  if (FILE* f = std::fopen(file.c_str(), "w")) {
    PEM_write_X509(f, cert);
    std::fclose(f);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return file;
}

// Each four characters decode to three bytes, so a buffer as long as the text is large enough.
// "TWE=" gives n = 3 with one padding character, which leaves the two bytes "Ma". Malformed text
// gives n = -1, and the result is empty.
std::string DecodeBase64(const std::string& text) {
  std::string out(text.size(), '\0');
  const int n =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  const int padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;  // decoded as zero bytes
  out.resize(n < padding ? 0 : static_cast<std::size_t>(n - padding));
  return out;
}

}  // namespace

// Shared by the accept thread, the connection threads and the test's thread. Members are destroyed
// in reverse order, so `io` outlives the acceptor and the sockets built on it.
struct LoopbackServer::Impl {
  Tls tls;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::ssl::context ssl{asio::ssl::context::tls_server};
  std::filesystem::path certFile;
  // Checked by the accept loop, by Idle and by the /slow loop, so that none of them outlasts the
  // destructor for long.
  std::atomic<bool> stopping{false};
  std::atomic<int> requests{0};
  std::atomic<int> wsMessages{0};
  std::thread acceptThread;
  // A connection's socket is closed under its own lock, so the destructor never
  // shuts down a descriptor number that has since been reused.
  struct Connection {
    explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    std::mutex lock;
    std::thread thread;
  };
  // Guards additions to the list. The destructor walks the list without it, since the accept
  // thread has been joined by then.
  std::mutex lock;
  // A list, because each connection thread keeps a reference to its element and later additions
  // must not move it. Finished connections stay here until the destructor joins them.
  std::list<Connection> connections;

  explicit Impl(Tls t) : tls(t) {
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    // Port 0 asks the system for a free port, which Port() reads back from the socket.
    acceptor.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor.listen();
    // Needs the bound port for the file name, and must be done before the thread can accept a
    // client.
    if (tls == Tls::SelfSigned) SetUpTls();
    acceptThread = std::thread([this] { AcceptLoop(); });
  }

  // The accept thread is joined first, so no connection can be added while the loops below run.
  // Shutting down a socket makes its thread's blocked read or write return, and without that the
  // join could wait for the client.
  ~Impl() {
    stopping = true;
    ::shutdown(acceptor.native_handle(), SHUT_RDWR);  // wakes the blocking accept
    acceptThread.join();
    for (auto& c : connections) {
      std::lock_guard g(c.lock);
      if (c.socket.is_open()) ::shutdown(c.socket.native_handle(), SHUT_RDWR);
    }
    // A second pass with no `c.lock` held, because each thread takes its own lock to close its
    // socket before it ends. Since all sockets are shut down by now, the threads finish side by
    // side.
    for (auto& c : connections) c.thread.join();
    if (!certFile.empty()) std::filesystem::remove(certFile);
  }

  // Fills `certFile`, which stays empty when TLS is off; the destructor goes by that to decide
  // whether there is a file to remove.
  void SetUpTls() {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    MakeSelfSigned(key, cert);
    SSL_CTX_use_certificate(ssl.native_handle(), cert);
    SSL_CTX_use_PrivateKey(ssl.native_handle(), key);
    certFile =
        std::filesystem::temp_directory_path() / ("loopback-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(acceptor.local_endpoint().port()) + ".pem");
    if (FILE* f = std::fopen(certFile.c_str(), "w")) {
      PEM_write_X509(f, cert);
      std::fclose(f);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
  }

  void AcceptLoop() {
    while (!stopping) {
      beast::error_code ec;
      tcp::socket socket(io);
      acceptor.accept(socket, ec);
      // The destructor's shutdown ends the wait with an error. A client that gets in at that same
      // moment is dropped as `socket` goes out of scope.
      if (ec || stopping) return;
      std::lock_guard g(lock);
      auto& c = connections.emplace_back(std::move(socket));
      // The thread starts while `lock` is held and works on the list element, not on the
      // moved-from local socket.
      c.thread = std::thread([this, &c] {
        Serve(c.socket);
        std::lock_guard closing(c.lock);
        beast::error_code ignored;
        c.socket.close(ignored);
      });
    }
  }

  // The plain socket is passed along with the stream, so that Answer can set socket options
  // beneath TLS. A failed handshake ends the connection before a request is read, so RequestCount
  // stays unchanged.
  void Serve(tcp::socket& socket) {
    if (tls == Tls::Off) return Handle(socket, socket);
    asio::ssl::stream<tcp::socket&> stream(socket, ssl);
    beast::error_code ec;
    stream.handshake(asio::ssl::stream_base::server, ec);
    if (!ec) Handle(stream, socket);
  }

  // Sleeps in slices of 20 ms, so a stop during the 30 seconds of /silent is noticed after about
  // one slice.
  void Idle(std::chrono::milliseconds total) {
    for (auto waited = std::chrono::milliseconds(0); waited < total && !stopping;
         waited += std::chrono::milliseconds(20))
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  template <class Stream>
  void Handle(Stream& stream, tcp::socket& raw) {
    // Kept across requests: a read may already take in the start of the next request on the same
    // connection.
    beast::flat_buffer buffer;
    for (;;) {
      http::request<http::string_body> req;
      beast::error_code ec;
      http::read(stream, buffer, req, ec);
      // Also the normal end, when the client closes a kept-alive connection.
      if (ec) return;
      ++requests;
      // An upgrade request for another path falls through to Answer and gets a plain HTTP reply,
      // which is how a test provokes a refused upgrade.
      if (websocket::is_upgrade(req) && req.target() == "/ws") return Echo(stream, req);
      if (!Answer(stream, raw, req)) return;
    }
  }

  template <class Stream>
  void Write(Stream& stream, unsigned status, std::string body, bool keepAlive) {
    // 11 is Beast's notation for HTTP/1.1.
    http::response<http::string_body> res{static_cast<http::status>(status), 11};
    res.set(http::field::content_type, "text/plain");
    res.body() = std::move(body);
    res.keep_alive(keepAlive);
    // Sets Content-Length from the body, so it has to follow the body assignment.
    res.prepare_payload();
    beast::error_code ec;
    // The error is dropped here; on a broken connection the next read in Handle fails and ends the
    // loop.
    http::write(stream, res, ec);
  }

  // False when the connection is finished.
  template <class Stream>
  bool Answer(Stream& stream, tcp::socket& raw, const http::request<http::string_body>& req) {
    const std::string target(req.target());
    const bool keep = req.keep_alive();
    if (target == "/ok") {
      Write(stream, 200, "hello", keep);
    } else if (target == "/empty") {
      Write(stream, 200, "", keep);
    } else if (target.starts_with("/status/")) {
      // "/status/" has 8 characters, so "/status/503" yields 503.
      const auto status = static_cast<unsigned>(std::stoi(target.substr(8)));
      Write(stream, status, "status " + std::to_string(status), keep);
    } else if (target.starts_with("/redirect?to=")) {
      // Built by hand because Write has no way to add the Location header. "/redirect?to=" has 13
      // characters, and what follows is sent without percent-decoding.
      http::response<http::string_body> res{http::status::found, 11};
      res.set(http::field::location, target.substr(13));
      res.body() = "moved";
      res.keep_alive(keep);
      res.prepare_payload();
      beast::error_code ec;
      http::write(stream, res, ec);
    } else if (target == "/echo") {
      std::string text = std::string(req.method_string()) + "\n";
      for (const auto& field : req)
        text += std::string(field.name_string()) + ": " + std::string(field.value()) + "\n";
      // A blank line separates the headers from the body, as in the request itself.
      Write(stream, 200, text + "\n" + req.body(), keep);
    } else if (target == "/silent") {
      Idle(std::chrono::seconds(30));
      return false;
    } else if (target == "/slow") {
      // Written as raw bytes, since the promised length must not match what has been sent. At 100
      // ms a byte the full body would take about 100 seconds; a client that leaves or a stopping
      // server ends it sooner.
      const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
      beast::error_code ec;
      asio::write(stream, asio::buffer(head), ec);
      for (int i = 0; i < 1000 && !ec && !stopping; ++i) {
        // The explicit length of 1 keeps the literal's closing zero byte out of the body.
        asio::write(stream, asio::buffer("x", 1), ec);
        Idle(std::chrono::milliseconds(100));
      }
      return false;
    } else if (target == "/reset") {
      raw.set_option(asio::socket_base::linger(true, 0));  // the close that follows sends a reset
      return false;
    } else if (target == "/garbage") {
      beast::error_code ec;
      asio::write(stream, asio::buffer(std::string("\x01\x02 not a reply at all\r\n\r\n")), ec);
      return false;
    } else {
      Write(stream, 404, "no such path", keep);
    }
    return keep;
  }

  template <class Stream>
  void Echo(Stream& stream, const http::request<http::string_body>& req) {
    // Wraps the connection's stream by reference. Handle has already read the upgrade request, so
    // it is passed to accept instead of being read again.
    websocket::stream<Stream&> ws(stream);
    beast::error_code ec;
    ws.accept(req, ec);
    if (ec) return;
    beast::flat_buffer buffer;
    for (;;) {
      ws.read(buffer, ec);
      if (ec) return;
      ++wsMessages;
      const std::string text = beast::buffers_to_string(buffer.data());
      if (ws.got_text() && text == "close-me") {
        // Codes from 4000 to 4999 are left to applications, so a client can tell this close from
        // one made by the protocol.
        ws.close(websocket::close_reason(static_cast<websocket::close_code>(4000), "bye"), ec);
        while (!ec) ws.read(buffer, ec);  // until the client's answer to the close
        return;
      }
      // Leaves without a close frame, so the client sees the connection break. Only a text message
      // does this; a binary one with the same bytes is echoed.
      if (ws.got_text() && text == "drop") return;
      // The echo keeps the kind of the message just read, text or binary.
      ws.text(ws.got_text());
      ws.write(buffer.data(), ec);
      // read appends to the buffer, so without this the next echo would repeat the earlier
      // messages.
      buffer.consume(buffer.size());
      if (ec) return;
    }
  }
};

LoopbackServer::LoopbackServer(Tls tls) : _impl(std::make_unique<Impl>(tls)) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
LoopbackServer::~LoopbackServer() = default;

std::uint16_t LoopbackServer::Port() const { return _impl->acceptor.local_endpoint().port(); }
std::string LoopbackServer::HttpBase() const {
  // Both hosts are covered by the certificate's names; the TLS form uses the host name, the plain
  // form the address.
  return (_impl->tls == Tls::Off ? "http://127.0.0.1:" : "https://localhost:") + std::to_string(Port());
}
std::string LoopbackServer::WsBase() const {
  return (_impl->tls == Tls::Off ? "ws://127.0.0.1:" : "wss://localhost:") + std::to_string(Port());
}
const std::filesystem::path& LoopbackServer::CertificateFile() const { return _impl->certFile; }
int LoopbackServer::RequestCount() const { return _impl->requests; }
int LoopbackServer::WsMessageCount() const { return _impl->wsMessages; }

// One thread does all the serving. `lock` guards the commands, login, message and active socket,
// which the test's thread reads or shuts down meanwhile.
struct SmtpTestServer::Impl {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::ssl::context ssl{asio::ssl::context::tls_server};
  std::filesystem::path certFile;
  std::atomic<bool> stopping{false};
  mutable std::mutex lock;
  std::vector<std::string> commands;
  std::string login, message;
  // Descriptor of the running session, or -1 between sessions; the destructor uses it to wake a
  // blocked read.
  int activeSocket = -1;
  std::thread thread;

  Impl() {
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor.listen();
    certFile = UseSelfSigned(ssl, acceptor.local_endpoint().port());
    thread = std::thread([this] { AcceptLoop(); });
  }

  ~Impl() {
    stopping = true;
    ::shutdown(acceptor.native_handle(), SHUT_RDWR);
    {
      // Held across check and shutdown, so the session cannot close the descriptor in between.
      std::lock_guard g(lock);
      if (activeSocket >= 0) ::shutdown(activeSocket, SHUT_RDWR);
    }
    thread.join();
    std::filesystem::remove(certFile);
  }

  // One session at a time is all the tests need.
  void AcceptLoop() {
    while (!stopping) {
      tcp::socket socket(io);
      beast::error_code ec;
      acceptor.accept(socket, ec);
      if (ec || stopping) return;
      {
        std::lock_guard g(lock);
        activeSocket = socket.native_handle();
        // Only the commands start afresh with each connection; login and message stay until a
        // later session replaces them.
        commands.clear();
      }
      asio::ssl::stream<tcp::socket&> stream(socket, ssl);
      stream.handshake(asio::ssl::stream_base::server, ec);
      if (!ec) Session(stream);
      // Resetting and closing under one lock means the destructor finds either an open descriptor
      // or -1.
      std::lock_guard g(lock);
      activeSocket = -1;
      socket.close(ec);
    }
  }

  template <class Stream>
  void Session(Stream& stream) {
    // read_until may take in more than one line; the surplus waits here for the next readLine.
    asio::streambuf buffer;
    beast::error_code ec;
    const auto say = [&](const std::string& text) { asio::write(stream, asio::buffer(text), ec); };
    const auto readLine = [&]() -> std::optional<std::string> {
      asio::read_until(stream, buffer, "\r\n", ec);
      if (ec) return std::nullopt;
      std::string line;
      std::istream in(&buffer);
      // getline stops at the line feed and drops it, which leaves the carriage return to be
      // removed below.
      std::getline(in, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    };
    say("220 localhost ESMTP ready\r\n");
    while (auto line = readLine()) {
      const std::string& command = *line;
      if (command.starts_with("EHLO")) {
        // A dash after the code announces another line, a space marks the last one. EHLO is
        // answered but not recorded.
        say("250-localhost\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
      } else if (command.starts_with("AUTH PLAIN")) {
        // "AUTH PLAIN " has 11 characters, and the login may follow on the same line. If it does
        // not, an empty 334 challenge asks for it on the next line.
        std::string secret = command.size() > 11 ? command.substr(11) : "";
        if (secret.empty()) {
          say("334 \r\n");
          secret = readLine().value_or("");
        }
        // Recorded without the login data. Record takes the same non-recursive lock, so it must
        // return before the guard below is made.
        Record("AUTH PLAIN");
        std::lock_guard g(lock);
        login = DecodeBase64(secret);
        say("235 2.7.0 accepted\r\n");
      } else if (command == "DATA") {
        Record(command);
        say("354 end with a lone dot\r\n");
        std::string text;
        while (auto body = readLine()) {
          if (*body == ".") break;
          // Lines are joined with a bare line feed, so the stored message has no carriage returns.
          text += *body + "\n";
        }
        {
          std::lock_guard g(lock);
          message = text;
        }
        say("250 2.0.0 queued\r\n");
      } else if (command == "QUIT") {
        Record(command);
        say("221 bye\r\n");
        return;
      } else {
        // MAIL FROM and RCPT TO end up here, kept as whole lines so a test can compare the
        // addresses.
        Record(command);
        say("250 ok\r\n");
      }
      if (ec) return;
    }
  }

  void Record(const std::string& command) {
    std::lock_guard g(lock);
    commands.push_back(command);
  }
};

SmtpTestServer::SmtpTestServer() : _impl(std::make_unique<Impl>()) {}
SmtpTestServer::~SmtpTestServer() = default;
std::uint16_t SmtpTestServer::Port() const { return _impl->acceptor.local_endpoint().port(); }
const std::filesystem::path& SmtpTestServer::CertificateFile() const { return _impl->certFile; }
std::vector<std::string> SmtpTestServer::Commands() const {
  // The copy is made under the lock, so a running session cannot change the list halfway.
  std::lock_guard g(_impl->lock);
  return _impl->commands;
}
std::string SmtpTestServer::Login() const {
  std::lock_guard g(_impl->lock);
  return _impl->login;
}
std::string SmtpTestServer::Message() const {
  std::lock_guard g(_impl->lock);
  return _impl->message;
}

UnansweredPort::UnansweredPort() {
  _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(_listener, 0);
  // The address was bound with port 0, so the port the system chose is read back here.
  socklen_t len = sizeof addr;
  ::getsockname(_listener, reinterpret_cast<sockaddr*>(&addr), &len);
  _port = ntohs(addr.sin_port);
  // Connections that are never accepted fill the queue; later attempts get no answer.
  for (int& fd : _fillers) {
    // Non-blocking, because a connect that finds the queue full would otherwise hold up this
    // constructor.
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  }
  // Gives the pending connects time to settle in the queue before a test tries the port.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

UnansweredPort::~UnansweredPort() {
  for (int fd : _fillers)
    if (fd >= 0) ::close(fd);
  if (_listener >= 0) ::close(_listener);
}

}  // namespace engine::testing
