/*
 * Checks the mailer in three stages: what Validate and Send refuse at once, what happens when TLS
 * verification fails, and what a local SMTP server receives from a successful send. Results arrive
 * through a callback that runs while PumpUntil turns the network and main-thread queues, so each
 * sending test stores the result in an optional and waits for it.
 */
#include "engine/net/mailer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/core/errors.h"
#include "engine/net/net_settings.h"
#include "loopback_server.h"
#include "net_test_support.h"

namespace engine {
namespace {

using testing::LoopbackServer;
using testing::PumpUntil;

// A valid message that each case changes in one place, so a refusal can be traced to that change.
MailMessage GoodMail() {
  MailMessage m;
  m.from = "logs@zintaro.test";
  m.to = {"support@zintaro.test"};
  m.subject = "Client log";
  m.body = "see attachment";
  return m;
}

SmtpAccount Account(std::string server, int port) {
  SmtpAccount a;
  a.server = std::move(server);
  a.port = port;
  a.user = "logs";
  a.password = "secret";
  return a;
}

TEST(Mailer, FieldsThatCouldInjectHeadersAreRefusedAtOnce) {
  EXPECT_NO_THROW(Mailer::Validate(GoodMail()));
  // Each entry spoils one field. Line breaks matter because the fields end up in header lines and
  // SMTP commands, where a break would begin a new one.
  const std::pair<std::function<void(MailMessage&)>, const char*> cases[] = {
      {[](MailMessage& m) { m.subject = "hi\r\nBcc: victim@example.com"; }, "line break in the subject"},
      {[](MailMessage& m) { m.subject = "hi\nthere"; }, "bare line feed in the subject"},
      {[](MailMessage& m) { m.from = "a@b.c\r\nBcc: x@y.z"; }, "line break in the sender"},
      {[](MailMessage& m) { m.to.push_back("x@y.z>\r\nRCPT TO:<z@w.v"); }, "line break in a recipient"},
      {[](MailMessage& m) { m.to.push_back("two@@at.signs"); }, "malformed recipient"},
      {[](MailMessage& m) { m.to.push_back("a@b.c, d@e.f"); }, "two recipients in one"},
      {[](MailMessage& m) { m.from = ""; }, "no sender"},
      {[](MailMessage& m) { m.to.clear(); }, "no recipient"},
      {[](MailMessage& m) { m.attachments = {"/nonexistent/zintaro.log"}; }, "missing attachment"},
  };
  for (const auto& [spoil, what] : cases) {
    MailMessage m = GoodMail();
    spoil(m);
    EXPECT_THROW(Mailer::Validate(m), ArgumentError) << what;
    // The refusal has to be thrown by the call itself; the callback fails the test if it runs.
    EXPECT_THROW(Mailer::Send(m, Account("127.0.0.1", 1), [](bool, const std::string&) { FAIL(); }),
                 ArgumentError)
        << what;
  }
  // A refused mail must not leave a transfer behind.
  EXPECT_EQ(Mailer::InFlightCount(), 0u);
  // The message is fine here; the server name is refused because it carries a path.
  EXPECT_THROW(Mailer::Send(GoodMail(), Account("smtp.example.com/evil", 25), {}), ArgumentError);
}

TEST(Mailer, AServerWhoseCertificateDoesNotValidateFailsTheSend) {
  // This server speaks HTTP, not SMTP, which is enough because the send should already fail in the
  // TLS handshake.
  LoopbackServer tls(LoopbackServer::Tls::SelfSigned);
  std::optional<std::pair<bool, std::string>> result;
  Mailer::Send(
      GoodMail(),
      {.server = "localhost", .port = tls.Port(), .user = "logs", .password = "secret", .implicitTls = true},
      [&](bool sent, const std::string& error) { result.emplace(sent, error); });
  EXPECT_FALSE(result);  // never inside the call
  ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(result->first);
  EXPECT_FALSE(result->second.empty());
  // The error text may reach a log, so it must not contain the password.
  EXPECT_EQ(result->second.find("secret"), std::string::npos);
}

TEST(Mailer, SendsToEveryRecipientWithLoginSubjectAndAttachments) {
  testing::SmtpTestServer smtp;
  // Makes the server's self-signed certificate trusted for this send; the setting is shared, so it
  // is undone below.
  NetSettings::SetExtraCaFile(smtp.CertificateFile());
  const auto attachment =
      std::filesystem::temp_directory_path() / ("mail-" + std::to_string(::getpid()) + ".log");
  std::ofstream(attachment) << "line one\n";

  MailMessage mail = GoodMail();
  mail.to.push_back("second@zintaro.test");
  // The three bytes are one non-ASCII character in UTF-8, which forces the subject into an encoded
  // word.
  mail.subject = "Log \xE4\xB8\xAD";
  mail.attachments = {attachment};
  auto account = Account("localhost", smtp.Port());
  account.implicitTls = true;
  std::optional<std::pair<bool, std::string>> result;
  Mailer::Send(mail, account, [&](bool sent, const std::string& error) { result.emplace(sent, error); });
  const bool done = PumpUntil([&] { return result.has_value(); });
  // Setting and file are cleaned up before the first ASSERT, which would leave the function and
  // skip them.
  NetSettings::SetExtraCaFile({});
  std::filesystem::remove(attachment);
  ASSERT_TRUE(done);
  EXPECT_TRUE(result->first) << result->second;

  const auto commands = smtp.Commands();
  for (const char* expected : {"AUTH PLAIN", "MAIL FROM:<logs@zintaro.test>",
                               "RCPT TO:<support@zintaro.test>", "RCPT TO:<second@zintaro.test>", "DATA"})
    EXPECT_NE(std::find(commands.begin(), commands.end(), expected), commands.end()) << expected;
  // The length is explicit because the text begins with a zero byte: 1 + 4 + 1 + 6 = 12.
  EXPECT_EQ(smtp.Login(), std::string("\0logs\0secret", 12));
  const auto text = smtp.Message();
  // Subject and attachment are looked for in their Base64 form, the body as plain text.
  for (const char* expected : {"From: logs@zintaro.test", "To: support@zintaro.test, second@zintaro.test",
                               "Subject: =?UTF-8?B?TG9nIOS4rQ==?=", "Content-Type: application/octet-stream",
                               "attachment; filename=\"", "creation-date=\"", "modification-date=\"",
                               "read-date=\"", "bGluZSBvbmUK", "see attachment"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace engine
