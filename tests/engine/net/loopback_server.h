// A small HTTP and WebSocket server on the loopback interface for testing the
// network clients against real sockets. Each path behaves badly in its own way:
//   /ok            200 "hello"
//   /echo          200, the method, the request headers and the body as text
//   /status/N      status N with the body "status N"
//   /redirect?to=U 302 to the address U, as written
//   /empty         200 with no body
//   /silent        reads the request and never answers
//   /slow          promises 1000 bytes and sends one every 100 ms
//   /reset         drops the connection with a reset
//   /garbage       answers bytes that are not HTTP
//   /ws            WebSocket echo; "close-me" closes with 4000 "bye", "drop" drops
// With TLS on, it presents a freshly made self-signed certificate for localhost.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

class LoopbackServer {
 public:
  enum class Tls { Off, SelfSigned };
  explicit LoopbackServer(Tls tls = Tls::Off);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t Port() const;
  /// "http://127.0.0.1:PORT" or "https://localhost:PORT", and the ws/wss form.
  std::string HttpBase() const;
  std::string WsBase() const;
  /// The PEM file of the self-signed certificate (TLS only), to trust it deliberately.
  const std::filesystem::path& CertificateFile() const;
  /// Requests read so far (WebSocket upgrades included).
  int RequestCount() const;
  /// Messages the WebSocket echo has read so far, over all its connections.
  int WsMessageCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

/// A mail server on the loopback interface speaking SMTP over TLS from the first
/// byte, with a self-signed certificate for localhost. It accepts any login and
/// keeps what it was told.
class SmtpTestServer {
 public:
  SmtpTestServer();
  ~SmtpTestServer();
  SmtpTestServer(const SmtpTestServer&) = delete;
  SmtpTestServer& operator=(const SmtpTestServer&) = delete;

  std::uint16_t Port() const;
  const std::filesystem::path& CertificateFile() const;
  /// The commands of the last session (the login's secret decoded into `Login`).
  std::vector<std::string> Commands() const;
  /// The decoded PLAIN login: "\0user\0password".
  std::string Login() const;
  /// The message text sent after DATA.
  std::string Message() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

/// A loopback port that accepts no connection: its listen queue is full, so a
/// connection attempt hangs until the client's connect time-out.
class UnansweredPort {
 public:
  UnansweredPort();
  ~UnansweredPort();
  std::uint16_t Port() const { return _port; }

 private:
  int _listener = -1;
  int _fillers[4] = {-1, -1, -1, -1};
  std::uint16_t _port = 0;
};

}  // namespace engine::testing
