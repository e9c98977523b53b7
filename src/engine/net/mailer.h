// Sends e-mail over SMTP with TLS (implicit on port 465, else upgraded with
// STARTTLS and required), with credentials and file attachments, without blocking
// the frame. The message is checked as it is built: an address or header field with
// a line break or other control character, or a missing attachment, is refused at
// once with an `ArgumentError`, so nothing can inject further headers or recipients.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/script_marks.h"

namespace engine {

struct MailMessage {
  std::string from;
  std::vector<std::string> to;  // the first is the main recipient
  std::string subject;
  std::string body;  // plain UTF-8 text
  ZIN_HIDDEN std::vector<std::filesystem::path> attachments;
};

struct SmtpAccount {
  std::string server;  // host name or address
  int port = 587;
  std::string user;
  std::string password;  // never logged
  /// TLS from the first byte (port 465) instead of STARTTLS.
  bool implicitTls = false;
  int timeoutMs = 60000;
};

class Mailer {
 public:
  /// true and an empty text when the server accepted the mail, else false and the reason.
  using Completion = std::function<void(bool sent, const std::string& error)>;

  /// Builds the mail (throws `ArgumentError` on a bad field or attachment) and
  /// starts sending; `done` runs on the main thread from a later `Poll`.
  static void Send(const MailMessage& message, const SmtpAccount& account, Completion done);
  static void Poll();
  static std::size_t InFlightCount();
  static void Shutdown();

  /// The checks of `Send` alone: throws `ArgumentError` naming the first bad field.
  static void Validate(const MailMessage& message);
};

}  // namespace engine
