// A loopback HTTP server that misbehaves on cue, for testing the client's request
// path against real sockets: each request takes the next act of the script (the
// last one repeats), and every request is recorded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Pelorin::Tools::testing {

struct Act {
  enum class Kind { Answer, Silent, Reset, Garbage, Truncated };
  Kind kind = Kind::Answer;
  int status = 200;
  std::string body;

  static Act Answer(int status, std::string body) { return {Kind::Answer, status, std::move(body)}; }
  static Act Silent() { return {Kind::Silent, 0, {}}; }
  static Act Reset() { return {Kind::Reset, 0, {}}; }
  static Act Garbage() { return {Kind::Garbage, 0, {}}; }
  /// The status line and headers, then the connection ends halfway through `body`.
  static Act Truncated(int status, std::string body) { return {Kind::Truncated, status, std::move(body)}; }
};

struct RecordedRequest {
  std::string head;  // request line and headers
  std::string body;
  /// The value of a header, or empty.
  std::string Header(const std::string& name) const;
};

class ScriptedHttpServer {
 public:
  explicit ScriptedHttpServer(std::vector<Act> script);
  ~ScriptedHttpServer();
  std::string Url(const std::string& path = "/Service/method") const;
  std::vector<RecordedRequest> Requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace Pelorin::Tools::testing
